// The application's root: the shell.
import { Shell } from "./shell/ui/Shell";

export function App() {
  return <Shell />;
}
