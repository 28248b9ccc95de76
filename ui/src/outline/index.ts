export * from "./types";
export * from "./model";
export * from "./columns";
export * from "./book";
export * from "./template";
export * from "./outlineYaml";
