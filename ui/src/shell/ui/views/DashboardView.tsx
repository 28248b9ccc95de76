// The Dashboard. Its figures come with the Dashboard work; the sub-tabs and
// the prompts shown without a project are in place.

import { useEffect, useState } from "react";
import { KEYS, readDashboardSubTab } from "../../persisted";
import { writeStored } from "../../storage";

const SECTIONS = [
  { heading: "Writing rhythm", prompt: "Pick a project to see recent word production." },
  { heading: "Draft and revision", prompt: "Pick a project to see draft and revision activity." },
  { heading: "Prose signals", prompt: "Pick a project to see prose signals." },
  { heading: "Contributions", prompt: null },
];

export function DashboardView({ project }: { project: string | null; contribVersion: number }) {
  const [tab, setTab] = useState(readDashboardSubTab);
  useEffect(() => writeStored(KEYS.dashboardSubTab, tab), [tab]);
  return (
    <div className="lorvane-panel lorvane-dashboard">
      <div className="lorvane-subtabs">
        {[
          ["overview", "Overview"],
          ["activity", "Activity"],
        ].map(([id, label]) => (
          <button key={id} type="button" aria-pressed={tab === id} onClick={() => setTab(id!)}>
            {label}
          </button>
        ))}
      </div>
      {tab === "activity" ? (
        !project && <p className="lorvane-empty">Pick a project above to see its activity history.</p>
      ) : (
        SECTIONS.map((s) => (
          <section key={s.heading} className="lorvane-dashboard-section">
            <h3 className="lorvane-section-heading">{s.heading}</h3>
            {!project && s.prompt && <p className="lorvane-muted">{s.prompt}</p>}
          </section>
        ))
      )}
    </div>
  );
}
