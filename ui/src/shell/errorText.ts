// The text a dialog shows for a failed action: a Host error is the Host's own
// text; any other error object reads as its name, a colon and its message.

import { HostError } from "./request";

export function errorText(error: unknown): string {
  if (error instanceof HostError) return error.message;
  if (error instanceof Error) return `${error.name}: ${error.message}`;
  return String(error);
}
