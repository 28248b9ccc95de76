// The web fonts of the UI, bundled from npm so nothing is fetched from the
// network. Each fontsource file declares its Unicode-range subsets (Latin,
// Latin extended, Vietnamese, and for Inter and JetBrains Mono Cyrillic,
// Cyrillic extended and Greek, with Greek extended for Inter); the browser
// downloads only the subsets a page uses.
import "@fontsource/inter/400.css";
import "@fontsource/inter/500.css";
import "@fontsource/inter/600.css";
import "@fontsource/crimson-pro/400.css";
import "@fontsource/crimson-pro/600.css";
import "@fontsource/crimson-pro/400-italic.css";
import "@fontsource/jetbrains-mono/400.css";
import "@fontsource/jetbrains-mono/600.css";
import "./et-book.css";
