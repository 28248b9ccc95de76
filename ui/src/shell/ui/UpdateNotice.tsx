// "<version> available": opens the download page; the small × hides it for
// that version only.

import type { UpdateOffer } from "../updateCheck";

interface Props {
  offer: UpdateOffer;
  onOpen(url: string): void;
  onDismiss(): void;
}

export function UpdateNotice({ offer, onOpen, onDismiss }: Props) {
  const tooltip = `Lorvane ${offer.latest} available.` + (offer.notes ? ` ${offer.notes}` : "");
  return (
    <div
      className="lorvane-update-notice"
      role="button"
      tabIndex={0}
      title={tooltip}
      onClick={() => onOpen(offer.downloadUrl)}
      onKeyDown={(e) => {
        if (e.key === "Enter" || e.key === " ") {
          e.preventDefault();
          onOpen(offer.downloadUrl);
        }
      }}
    >
      <span className="lorvane-accent">{offer.latest}</span> available
      <button
        type="button"
        className="lorvane-update-dismiss"
        title="not right now"
        aria-label={`dismiss update notice for ${offer.latest}`}
        onClick={(e) => {
          e.stopPropagation();
          onDismiss();
        }}
        onKeyDown={(e) => e.stopPropagation()}
      >
        ×
      </button>
    </div>
  );
}
