// The web view's local key-value storage, wrapped so that a storage that
// cannot be reached (private mode, quota, a policy) never breaks the UI:
// reads report the failure to the caller, writes drop it silently.

export interface KeyValueStore {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

let override: KeyValueStore | null = null;

function store(): KeyValueStore {
  return override ?? globalThis.localStorage;
}

// Tests run in Node, where there is no localStorage; they install a map.
export function setStoreForTests(next: KeyValueStore | null): void {
  override = next;
}

export type StoredRead = { ok: true; value: string | null } | { ok: false };

export function readStored(key: string): StoredRead {
  try {
    return { ok: true, value: store().getItem(key) };
  } catch {
    return { ok: false };
  }
}

export function writeStored(key: string, value: string): void {
  try {
    store().setItem(key, value);
  } catch {
    // A preference that cannot be remembered is used for this run only.
  }
}

export function removeStored(key: string): void {
  try {
    store().removeItem(key);
  } catch {
    // as above
  }
}

// A plain in-memory store; `failing` makes every call throw, as a storage
// that the web view refuses does.
export function memoryStore(initial: Record<string, string> = {}, failing = false): KeyValueStore & { data: Map<string, string> } {
  const data = new Map(Object.entries(initial));
  const guard = () => {
    if (failing) throw new Error("storage unavailable");
  };
  return {
    data,
    getItem: (k) => (guard(), data.get(k) ?? null),
    setItem: (k, v) => (guard(), void data.set(k, v)),
    removeItem: (k) => (guard(), void data.delete(k)),
  };
}
