export const DOC_TYPES = ["journal", "backstory", "freewrite", "manuscript"] as const;
export type DocType = (typeof DOC_TYPES)[number];

export const COMPENDIUM_KINDS = ["characters", "places", "things", "backstory", "freewrite"] as const;
export type CompendiumKind = (typeof COMPENDIUM_KINDS)[number];
