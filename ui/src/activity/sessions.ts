import { execute } from "./db";
import { nowIso } from "./clock";

let session: Promise<number> | null = null;

// One sessions row per launch; later calls resolve to the same id.
export function getOrStartSession(): Promise<number> {
  session ??= execute("INSERT INTO sessions (started_at, active_seconds, idle_seconds) VALUES ($1, 0, 0)", [nowIso()]).then(
    (r) => r.lastInsertId,
  );
  return session;
}

export function forgetSessionForTests(): void {
  session = null;
}

export async function updateSessionTotals(sessionId: number, activeSeconds: number, idleSeconds: number): Promise<void> {
  await execute("UPDATE sessions SET active_seconds = $2, idle_seconds = $3 WHERE id = $1", [sessionId, activeSeconds, idleSeconds]);
}
