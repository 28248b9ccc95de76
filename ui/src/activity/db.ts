// The activity database handle and the SQL bridge. One handle per run: the
// first call asks the Host for the database address and loads it (which
// applies pending migrations); every later call, concurrent first calls
// included, shares that one promise. A failed load is kept too, so every
// operation fails with the same error until the UI restarts.

import { invoke } from "../shell/request";
import { dbUrl } from "../shell/commands";

export type SqlValue = string | number | boolean | null;

let handle: Promise<string> | null = null;

export function getDb(): Promise<string> {
  handle ??= dbUrl().then((url) => invoke<string>("sql_load", { url }));
  return handle;
}

// Tests start each run afresh.
export function forgetDbForTests(): void {
  handle = null;
}

export interface ExecuteResult {
  rowsAffected: number;
  lastInsertId: number;
}

export async function execute(query: string, values: SqlValue[] = []): Promise<ExecuteResult> {
  const db = await getDb();
  const raw = await invoke<{ rows_affected: number; last_insert_id: number }>("sql_execute", { db, query, values });
  return { rowsAffected: Number(raw.rows_affected), lastInsertId: Number(raw.last_insert_id) };
}

export async function select<T>(query: string, values: SqlValue[] = []): Promise<T[]> {
  const db = await getDb();
  return invoke<T[]>("sql_select", { db, query, values });
}
