// The active project: the project and template lists, which project is
// active, its outline (loaded, parsed, autosaved) and its compendium list.

import { useCallback, useEffect, useRef, useState } from "react";
import { parseOutline, writeOutline, type Outline } from "../../outline";
import { listCompendium, listProjects, listTemplates, loadOutline, saveOutline, type CompendiumSummary } from "../commands";
import { readActiveProject, writeActiveProject } from "../persisted";
import type { ShellPlatform } from "../shellPlatform";

export const OUTLINE_SAVE_DELAY_MS = 500;

// The outline always travels with the project it belongs to, so that an
// outline can never be written under another project's name. `loaded` says it
// came from this project's file (or was created with it): only then is it saved.
interface HeldOutline {
  project: string;
  outline: Outline;
  loaded: boolean;
}

export interface ProjectState {
  projects: string[];
  templates: string[];
  // The first project list has arrived (or failed).
  listed: boolean;
  active: string | null;
  outline: Outline | null;
  compendium: CompendiumSummary[];
  setActive(name: string | null, outline?: Outline): void;
  setOutline(next: Outline): void;
  reloadProjects(): Promise<string[]>;
  // Sends a pending outline save now (before the window closes).
  flushOutline(): void;
}

const log = (label: string) => (e: unknown) => console.error(`${label} failed:`, e);

export function useProject(platform: ShellPlatform): ProjectState {
  const [projects, setProjects] = useState<string[]>([]);
  const [templates, setTemplates] = useState<string[]>([]);
  const [listed, setListed] = useState(false);
  const [active, setActiveName] = useState<string | null>(readActiveProject);
  const [held, setHeld] = useState<HeldOutline | null>(null);
  const [compendium, setCompendium] = useState<CompendiumSummary[]>([]);
  // An outline handed over together with the project it belongs to (a new project).
  const handedOver = useRef<HeldOutline | null>(null);
  const pendingSave = useRef<{ project: string; outline: Outline; timer: ReturnType<typeof setTimeout> } | null>(null);

  const reloadProjects = useCallback(async () => {
    const names = await listProjects().catch((e: unknown) => (log("listProjects")(e), [] as string[]));
    setProjects(names);
    return names;
  }, []);

  // Start-up: the lists, and the first project when none was remembered.
  useEffect(() => {
    void reloadProjects().then((names) => {
      setActiveName((current) => current ?? names[0] ?? null);
      setListed(true);
    });
    listTemplates().then(setTemplates, (e: unknown) => (log("listTemplates")(e), setTemplates([])));
  }, [reloadProjects]);

  const flushOutline = useCallback(() => {
    const pending = pendingSave.current;
    if (!pending) return;
    clearTimeout(pending.timer);
    pendingSave.current = null;
    saveOutline(pending.project, writeOutline(pending.outline)).catch(log("saveOutline"));
  }, []);

  // A change of project: remember it, retitle the window, load its outline
  // and its compendium. A reply for a project that is no longer active is dropped.
  useEffect(() => {
    writeActiveProject(active);
    platform.setWindowTitle(active ? `Lorvane · ${active}` : "Lorvane").catch(() => {});
    // An edit of the previous project made just before the switch is still saved.
    if (pendingSave.current && pendingSave.current.project !== active) flushOutline();

    let current = true;
    const given = handedOver.current;
    handedOver.current = null;
    if (active === null) {
      setHeld(null);
      setCompendium([]);
      return;
    }
    if (given && given.project === active) {
      setHeld(given);
    } else {
      setHeld(null);
      loadOutline(active)
        .then(parseOutline)
        .then(
          (outline) => current && setHeld({ project: active, outline, loaded: true }),
          (e: unknown) => {
            if (!current) return;
            log("loadOutline")(e);
            setHeld(null);
          },
        );
    }
    listCompendium(active).then(
      (list) => current && setCompendium(list),
      (e: unknown) => {
        if (!current) return;
        log("listCompendium")(e);
        setCompendium([]);
      },
    );
    return () => {
      current = false;
    };
  }, [active, platform, flushOutline]);

  // Autosave. Loading counts as a change, so a loaded file is written back
  // once in its normalised form.
  useEffect(() => {
    if (!held?.loaded) return;
    if (pendingSave.current) clearTimeout(pendingSave.current.timer);
    const { project, outline } = held;
    const timer = setTimeout(() => {
      pendingSave.current = null;
      saveOutline(project, writeOutline(outline)).catch(log("saveOutline"));
    }, OUTLINE_SAVE_DELAY_MS);
    pendingSave.current = { project, outline, timer };
  }, [held]);

  const setActive = useCallback((name: string | null, outline?: Outline) => {
    handedOver.current = name !== null && outline ? { project: name, outline, loaded: true } : null;
    setActiveName(name);
  }, []);

  const setOutline = useCallback(
    (next: Outline) => setHeld((h) => (h && h.project === active ? { ...h, outline: next } : h)),
    [active],
  );

  return {
    projects,
    templates,
    listed,
    active,
    outline: held && held.project === active ? held.outline : null,
    compendium,
    setActive,
    setOutline,
    reloadProjects,
    flushOutline,
  };
}
