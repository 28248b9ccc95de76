// The update notice's offer: checked once, a few seconds after start.

import { useCallback, useEffect, useState } from "react";
import { checkForUpdate, type UpdateOffer } from "../updateCheck";
import { dismissUpdate, isUpdateDismissed } from "../persisted";
import type { ShellPlatform } from "../shellPlatform";

export const UPDATE_CHECK_DELAY_MS = 3000;

export function useUpdateOffer(platform: ShellPlatform): [UpdateOffer | null, () => void] {
  const [offer, setOffer] = useState<UpdateOffer | null>(null);

  useEffect(() => {
    const timer = setTimeout(() => {
      void checkForUpdate({ currentVersion: platform.appVersion, isDismissed: isUpdateDismissed }).then(setOffer);
    }, UPDATE_CHECK_DELAY_MS);
    return () => clearTimeout(timer);
  }, [platform]);

  const dismiss = useCallback(() => {
    setOffer((current) => {
      if (current) dismissUpdate(current.latest);
      return null;
    });
  }, []);

  return [offer, dismiss];
}
