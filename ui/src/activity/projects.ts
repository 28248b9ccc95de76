import { execute } from "./db";
import { deleteProjectFiles } from "../shell/commands";

// Removes the project's tasks, then its pomodoros (open ones have no project
// yet and stay), then its folder. Each step waits for the one before; the
// first failure stops the rest.
export async function deleteProject(name: string): Promise<void> {
  await execute("DELETE FROM tasks WHERE project = $1", [name]);
  await execute("DELETE FROM pomodoros WHERE project = $1", [name]);
  await deleteProjectFiles(name);
}
