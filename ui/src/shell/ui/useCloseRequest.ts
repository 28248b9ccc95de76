// Answers the Host's close request: finish what must be saved, then destroy
// the window. A second request while the first is being answered is ignored.

import { useEffect, useRef } from "react";
import type { ShellPlatform } from "../shellPlatform";

export function useCloseRequest(platform: ShellPlatform, beforeClose: () => void): void {
  const finish = useRef(beforeClose);
  finish.current = beforeClose;

  useEffect(() => {
    let closing = false;
    const subscribed = platform.onCloseRequested(() => {
      if (closing) return;
      closing = true;
      try {
        finish.current();
      } catch (e) {
        console.error("close preparation failed:", e);
      }
      platform.destroyWindow().catch((e: unknown) => {
        closing = false;
        console.error("window.destroy failed:", e);
      });
    });
    subscribed.catch((e: unknown) => console.error("close listener failed:", e));
    return () => {
      subscribed.then((unlisten) => unlisten()).catch(() => {});
    };
  }, [platform]);
}
