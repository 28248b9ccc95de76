import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";

// The built UI is carried inside the Host binary and served from lorvane://app/,
// so every asset path is relative and nothing is loaded from the network.
export default defineConfig({
  base: "./",
  plugins: [react()],
  build: {
    outDir: "dist",
    assetsInlineLimit: 0,
    sourcemap: false,
  },
});
