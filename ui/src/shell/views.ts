// The four views and how the writer moves between them.

export const VIEWS = [
  { id: "focus", label: "Focus" },
  { id: "editor", label: "Editor" },
  { id: "outline", label: "Planner" },
  { id: "dashboard", label: "Dashboard" },
] as const;

export type ViewId = (typeof VIEWS)[number]["id"];

export const viewLabel = (id: ViewId) => VIEWS.find((v) => v.id === id)!.label;

export interface Navigation {
  current: ViewId;
  previous: ViewId | null;
}

export const START_NAVIGATION: Navigation = { current: "focus", previous: null };

export function switchView(nav: Navigation, to: ViewId): Navigation {
  return to === nav.current ? nav : { current: to, previous: nav.current };
}

// Back toggles between the last two views.
export function goBack(nav: Navigation): Navigation {
  return nav.previous === null ? nav : { current: nav.previous, previous: nav.current };
}
