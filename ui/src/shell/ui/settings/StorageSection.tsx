// Where the projects live, and choosing another folder (such as a synced one).

import { useEffect, useState } from "react";
import { getStoragePath, openStorageFolder, setStoragePath, type StorageInfo } from "../../commands";
import type { ShellPlatform } from "../../shellPlatform";

export function StorageSection({ platform }: { platform: ShellPlatform }) {
  const [info, setInfo] = useState<StorageInfo | null>(null);
  const [busy, setBusy] = useState(false);
  const [updated, setUpdated] = useState(false);

  useEffect(() => {
    let current = true;
    getStoragePath().then(
      (i) => current && setInfo(i),
      (e: unknown) => console.error("getStoragePath failed:", e),
    );
    return () => {
      current = false;
    };
  }, []);

  const change = async (newPath: string | null) => {
    setBusy(true);
    try {
      setInfo(await setStoragePath(newPath));
      setUpdated(true);
    } catch (e) {
      console.error("setStoragePath failed:", e);
    } finally {
      setBusy(false);
    }
  };

  const pick = async () => {
    let chosen: string | string[] | null;
    try {
      chosen = await platform.openDialog({ directory: true, multiple: false, defaultPath: info?.path, title: "Lorvane storage folder" });
    } catch (e) {
      console.error("setStoragePath failed:", e);
      return;
    }
    if (typeof chosen === "string" && chosen !== "") await change(chosen);
  };

  return (
    <section className="lorvane-storage">
      <h3 className="lorvane-section-heading">Storage</h3>
      <div className="lorvane-settings-row">
        <code className="lorvane-storage-path">{info?.path ?? "…"}</code>
        {info?.isCustom && <span className="lorvane-badge">Custom</span>}
      </div>
      <div className="lorvane-settings-row">
        <button type="button" className="lorvane-secondary" title="Reveal in Finder" onClick={() => openStorageFolder().catch((e: unknown) => console.error("openStorageFolder failed:", e))}>
          {" Open"}
        </button>
        <button
          type="button"
          className="lorvane-secondary"
          disabled={busy}
          title="Pick a different storage folder, such as one synced by Dropbox, iCloud, or Drive"
          onClick={() => void pick()}
        >
          {" Change…"}
        </button>
        {info?.isCustom && (
          <button type="button" className="lorvane-secondary" disabled={busy} title="Reset to the default ~/Lorvane location" onClick={() => void change(null)}>
            Reset
          </button>
        )}
      </div>
      {info?.projectsPath && <p className="lorvane-muted lorvane-small">Projects are read from {info.projectsPath}</p>}
      {updated ? (
        <p className="lorvane-accent lorvane-small">
          {"Storage folder updated. "}
          <b>Quit and reopen Lorvane</b>
          {" for the change to take effect. Existing files at the new folder will be used as-is. Old data stays at the previous location, untouched."}
        </p>
      ) : (
        <p className="lorvane-muted lorvane-small">
          Choose any folder already synced by Dropbox, iCloud, Drive, or another service. Lorvane will read and write there. Switching folders does not move existing data.
        </p>
      )}
    </section>
  );
}
