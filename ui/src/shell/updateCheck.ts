// The once-per-launch update check: read the manifest, compare versions and
// decide whether to offer the release. Every failure means no offer.

export const UPDATE_MANIFEST_URL = "https://updates.lorvane.app/updates/latest.json";
export const UPDATE_DISMISSED_PREFIX = "lorvane.update.dismissed.";

export interface UpdateOffer {
  latest: string;
  downloadUrl: string;
  notes?: string;
}

// "1.10.0" → [1, 10, 0]; "3rc1" counts as 3; a part without leading digits,
// or a value that is not a non-blank string, is minus infinity.
export function parseVersion(version: unknown): number[] {
  if (typeof version !== "string" || version.trim() === "") return [-Infinity];
  return version
    .trim()
    .split(".")
    .map((part) => {
      const digits = /^\d+/.exec(part);
      return digits ? Number(digits[0]) : -Infinity;
    });
}

export function compareVersions(a: unknown, b: unknown): number {
  const x = parseVersion(a);
  const y = parseVersion(b);
  for (let i = 0; i < Math.max(x.length, y.length); i++) {
    const d = (x[i] ?? 0) - (y[i] ?? 0);
    if (d !== 0 && !Number.isNaN(d)) return d < 0 ? -1 : 1;
  }
  return 0;
}

export function readManifest(json: unknown): UpdateOffer | null {
  if (typeof json !== "object" || json === null || Array.isArray(json)) return null;
  const { latest, downloadUrl, notes } = json as Record<string, unknown>;
  if (typeof latest !== "string" || typeof downloadUrl !== "string") return null;
  return typeof notes === "string" ? { latest, downloadUrl, notes } : { latest, downloadUrl };
}

// The download address comes from the network and is handed to the desktop's
// opener, so only a web page over https is ever offered: a file:, javascript:
// or custom-scheme address could start a local program.
export function isHttpsAddress(address: string): boolean {
  try {
    return new URL(address).protocol === "https:";
  } catch {
    return false;
  }
}

export function offerFor(manifest: unknown, currentVersion: string, isDismissed: (version: string) => boolean): UpdateOffer | null {
  const offer = readManifest(manifest);
  if (!offer || compareVersions(offer.latest, currentVersion) <= 0) return null;
  if (!isHttpsAddress(offer.downloadUrl)) return null;
  return isDismissed(offer.latest) ? null : offer;
}

export interface UpdateCheckDeps {
  currentVersion: () => Promise<string>;
  fetch?: typeof fetch;
  storage?: Pick<Storage, "getItem">;
  // Replaces `storage` when given.
  isDismissed?: (version: string) => boolean;
}

export async function checkForUpdate(deps: UpdateCheckDeps): Promise<UpdateOffer | null> {
  try {
    const current = await deps.currentVersion();
    const response = await (deps.fetch ?? fetch)(UPDATE_MANIFEST_URL, { cache: "no-store" });
    if (!response.ok) return null;
    const manifest: unknown = await response.json();
    return offerFor(manifest, current, deps.isDismissed ?? ((version) => {
      try {
        return deps.storage?.getItem(UPDATE_DISMISSED_PREFIX + version) === "1";
      } catch {
        return false;
      }
    }));
  } catch {
    return null;
  }
}
