// A dialog over the shell: a dimmed backdrop whose click closes it (when it
// may be closed), and the focus moved into the dialog when it opens.

import { useEffect, useRef, type ReactNode } from "react";

interface Props {
  label: string;
  className?: string;
  onClose?: () => void;
  // Quick open sits high on the screen, near where the eye already is.
  placement?: "centre" | "top";
  children: ReactNode;
}

export function Modal({ label, className, onClose, placement = "centre", children }: Props) {
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const el = box.current;
    if (!el || el.contains(document.activeElement)) return;
    const first = el.querySelector<HTMLElement>("[autofocus], input, textarea, select, button:not([disabled])");
    (first ?? el).focus();
  }, []);
  return (
    <div
      className={`lorvane-backdrop ${placement === "top" ? "top" : ""}`}
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onClose?.();
      }}
    >
      <div ref={box} role="dialog" aria-modal="true" aria-label={label} tabIndex={-1} className={`lorvane-dialog ${className ?? ""}`}>
        {children}
      </div>
    </div>
  );
}
