// The bar at the top of the shell: back, the four views, and at the right the
// Focus timer strip, the update notice, find in project and settings.

import { VIEWS, viewLabel, type Navigation, type ViewId } from "../views";
import type { UpdateOffer } from "../updateCheck";
import { UpdateNotice } from "./UpdateNotice";
import { Icon } from "./Icon";

interface Props {
  nav: Navigation;
  onView(view: ViewId): void;
  onBack(): void;
  onSettings(): void;
  offer: UpdateOffer | null;
  onOpenOffer(url: string): void;
  onDismissOffer(): void;
}

export function TopBar({ nav, onView, onBack, onSettings, offer, onOpenOffer, onDismissOffer }: Props) {
  const previous = nav.previous;
  return (
    <header className="lorvane-topbar">
      <div className="lorvane-topbar-inner">
        <button
          type="button"
          className="lorvane-back"
          onClick={onBack}
          disabled={previous === null}
          style={{ visibility: previous === null ? "hidden" : "visible" }}
          title={previous === null ? undefined : `back to ${viewLabel(previous)}`}
        >
          <Icon name="back" />
        </button>
        <nav className="lorvane-view-buttons">
          {VIEWS.map((v) => (
            <button
              key={v.id}
              type="button"
              className="lorvane-view-button"
              data-view={v.id}
              aria-current={nav.current === v.id ? "page" : undefined}
              onClick={() => onView(v.id)}
            >
              {v.label}
            </button>
          ))}
        </nav>
        <div className="lorvane-topbar-right">
          {/* The Focus timer strip and the find-in-project button take their places here. */}
          <div className="lorvane-focus-strip-slot" />
          {offer && <UpdateNotice offer={offer} onOpen={onOpenOffer} onDismiss={onDismissOffer} />}
          <div className="lorvane-find-slot" />
          <button type="button" className="lorvane-icon-button lorvane-settings-button" title="settings (⌘,)" onClick={onSettings}>
            <Icon name="gear" />
          </button>
        </div>
      </div>
    </header>
  );
}
