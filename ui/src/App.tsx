// A plain first screen until the shell lands: it asks the Host for the profile
// and the version, so a broken bridge shows at once, and closes the window when
// the Host asks.
import { useEffect, useState } from "react";
import { invoke } from "./shell/request";
import { appVersion, CLOSE_REQUESTED, destroyWindow, listen } from "./shell/platform";

interface HostFacts {
  profile: string;
  version: string;
}

export function App() {
  const [facts, setFacts] = useState<HostFacts | null>(null);
  const [failure, setFailure] = useState<string | null>(null);

  useEffect(() => {
    Promise.all([invoke<string>("get_profile"), appVersion()])
      .then(([profile, version]) => {
        setFacts({ profile, version });
        // The start-up benchmark measures process start to this mark.
        performance.mark("lorvane-ready");
      })
      .catch((e: unknown) => {
        console.error("getProfile failed:", e);
        setFailure(String(e instanceof Error ? e.message : e));
      });
  }, []);

  useEffect(() => {
    let closing = false;
    const pending = listen<null>(CLOSE_REQUESTED, () => {
      // A second close request while the first is being answered changes nothing.
      if (closing) return;
      closing = true;
      destroyWindow().catch((e: unknown) => {
        closing = false;
        console.error("destroyWindow failed:", e);
      });
    });
    pending.catch((e: unknown) => console.error("listen failed:", e));
    return () => {
      pending.then((unlisten) => unlisten()).catch(() => {});
    };
  }, []);

  return (
    <main
      className="lorvane-first-screen"
      data-ready={facts || failure ? "true" : "false"}
      style={{ color: "#D8D6D1", fontFamily: "sans-serif", padding: "48px" }}
    >
      <h1>Lorvane</h1>
      {facts && (
        <p>
          Profile <span id="profile">{facts.profile}</span> · version{" "}
          <span id="version">{facts.version}</span>
        </p>
      )}
      {failure && <p id="failure">{failure}</p>}
    </main>
  );
}
