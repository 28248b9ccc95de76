// Time values of the activity queries, from the machine clock at the moment
// of the call. Stored instants are UTC texts of one fixed form, so they
// compare correctly as strings; days are local.

import { localDay } from "../shell/localTime";

export function nowIso(): string {
  return new Date().toISOString();
}

export function today(): string {
  return localDay(new Date());
}

function localMidnight(offsetDays: number): Date {
  const now = new Date();
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + offsetDays);
}

export function startOfTodayIso(): string {
  return localMidnight(0).toISOString();
}

export function yesterdayBounds(): { dayKey: string; startIso: string; endIso: string } {
  const start = localMidnight(-1);
  return { dayKey: localDay(start), startIso: start.toISOString(), endIso: localMidnight(0).toISOString() };
}
