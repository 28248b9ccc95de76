// Local date and time texts the UI sends to the Host.

const pad = (n: number, width = 2) => String(n).padStart(width, "0");

// YYYY-MM-DD of the machine's time zone.
export function localDay(date: Date = new Date()): string {
  return `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

// YYYYMMDD-HHMMSS, the suffix of an archived project's folder.
export function archiveSuffix(date: Date = new Date()): string {
  return (
    `${pad(date.getFullYear(), 4)}${pad(date.getMonth() + 1)}${pad(date.getDate())}-` +
    `${pad(date.getHours())}${pad(date.getMinutes())}${pad(date.getSeconds())}`
  );
}

// YYYY-MM-DD_HH-MM-SS: a snapshot's key, whose byte order is time order.
export function snapshotTimestamp(date: Date = new Date()): string {
  return `${localDay(date)}_${pad(date.getHours())}-${pad(date.getMinutes())}-${pad(date.getSeconds())}`;
}

const SNAPSHOT_STAMP = /^(\d{4})-(\d{2})-(\d{2})_(\d{2})-(\d{2})-(\d{2})/;

export function parseSnapshotTimestamp(timestamp: string): Date {
  if (timestamp.includes("_")) {
    const m = SNAPSHOT_STAMP.exec(timestamp);
    if (!m) return new Date(NaN);
    const [y, mo, d, h, mi, s] = m.slice(1).map(Number) as [number, number, number, number, number, number];
    return new Date(y, mo - 1, d, h, mi, s);
  }
  return new Date(timestamp.replace(/T(\d{2})-(\d{2})-(\d{2})/, "T$1:$2:$3"));
}
