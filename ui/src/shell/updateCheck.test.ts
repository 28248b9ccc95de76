import { describe, expect, test } from "vitest";
import { checkForUpdate, compareVersions, offerFor, parseVersion, UPDATE_MANIFEST_URL } from "./updateCheck";

describe("versions", () => {
  test.each<[unknown, number[]]>([
    ["1.10.0", [1, 10, 0]],
    [" 2.3rc1 ", [2, 3]],
    ["1.x.2", [1, -Infinity, 2]],
    ["", [-Infinity]],
    [null, [-Infinity]],
  ])("parseVersion(%j)", (v, parts) => expect(parseVersion(v)).toEqual(parts));

  test.each<[string, string, number]>([
    ["1.10.0", "1.9.3", 1],
    ["1.2", "1.2.0", 0],
    ["1.2.0", "1.2", 0],
    ["0.9.9", "1.0", -1],
    ["2.0beta", "2.0.0", 0],
  ])("%s against %s", (a, b, sign) => expect(compareVersions(a, b)).toBe(sign));
});

describe("offers", () => {
  const none = () => false;
  test.each<[string, unknown, string | null]>([
    ["a newer version", { latest: "1.10.0", downloadUrl: "https://d" }, "1.10.0"],
    ["the same version", { latest: "1.9.3", downloadUrl: "https://d" }, null],
    ["a missing downloadUrl", { latest: "2.0" }, null],
    ["a numeric latest", { latest: 2, downloadUrl: "https://d" }, null],
    ["a list", ["1.10.0"], null],
    ["a plain http address", { latest: "2.0", downloadUrl: "http://example.com/d" }, null],
    ["a file address", { latest: "2.0", downloadUrl: "file:///usr/bin/xterm" }, null],
    ["a script address", { latest: "2.0", downloadUrl: "javascript:alert(1)" }, null],
    ["an address that is not one", { latest: "2.0", downloadUrl: "d" }, null],
  ])("%s", (_name, manifest, latest) => {
    expect(offerFor(manifest, "1.9.3", none)?.latest ?? null).toBe(latest);
  });

  test("notes are kept only as text, and a dismissed version is no offer", () => {
    expect(offerFor({ latest: "2", downloadUrl: "https://u", notes: 5 }, "1", none)).toEqual({ latest: "2", downloadUrl: "https://u" });
    expect(offerFor({ latest: "2", downloadUrl: "https://u", notes: "n" }, "1", (v) => v === "2")).toBeNull();
    expect(offerFor({ latest: "3", downloadUrl: "https://u" }, "1", (v) => v === "2")?.latest).toBe("3");
  });

  test("the check fetches without cache and swallows every failure", async () => {
    const calls: unknown[] = [];
    const fetchOk = (async (url: string, init: RequestInit) => {
      calls.push([url, init.cache]);
      return new Response(JSON.stringify({ latest: "9.0", downloadUrl: "https://d" }));
    }) as unknown as typeof fetch;
    const storage = { getItem: (key: string) => (key === "lorvane.update.dismissed.9.0" ? "1" : null) };
    expect(await checkForUpdate({ currentVersion: async () => "1.0", fetch: fetchOk })).toMatchObject({ latest: "9.0" });
    expect(calls).toEqual([[UPDATE_MANIFEST_URL, "no-store"]]);
    expect(await checkForUpdate({ currentVersion: async () => "1.0", fetch: fetchOk, storage })).toBeNull();
    const failing = [
      (async () => new Response("{}", { status: 500 })) as unknown as typeof fetch,
      (async () => new Response("not json")) as unknown as typeof fetch,
      (async () => {
        throw new TypeError("offline");
      }) as unknown as typeof fetch,
    ];
    for (const f of failing) expect(await checkForUpdate({ currentVersion: async () => "1.0", fetch: f })).toBeNull();
  });
});
