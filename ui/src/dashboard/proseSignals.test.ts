import { describe, expect, test } from "vitest";
import { computeGrade, computeProseSignals, dialogueBand, dialoguePercent, gradeBand, narration, plainText, splitSentences, syllables } from "./proseSignals";

describe("sentences", () => {
  test.each([
    ["She left. He stayed.", ["She left.", "He stayed."]],
    ["Dr. Smith arrived.", ["Dr.", "Smith arrived."]],
    ["Wait... what", ["Wait... what"]],
    ["Wait... What", ["Wait...", "What"]],
    ['He said "Stop." Then "Why?" she asked.', ['He said "Stop."', 'Then "Why?" she asked.']],
    ["e.g. this and 3.5 that", ["e.g. this and 3.5 that"]],
    ["Done!\n\n(Later) it rained.", ["Done!", "(Later) it rained."]],
    ["", []],
  ])("%j", (text, sentences) => {
    expect(splitSentences(text)).toEqual(sentences);
  });

  test.each([
    ["“Go,” she said.", null],
    ["“Go,” she said, turning towards the long dark window.", "she said, turning towards the long dark window."],
    ['"Hi."', null],
    ["Plain narration.", "Plain narration."],
  ])("narration of %j", (sentence, rest) => {
    expect(narration(sentence)).toBe(rest);
  });
});

describe("signals", () => {
  test("two short sentences", () => {
    const s = computeProseSignals("She left. He stayed.");
    expect(s.sentenceCount).toBe(2);
    expect(s.averageSentenceLength).toBe(2);
    expect(s.distribution[0]).toEqual({ label: "1–3", count: 2 });
    expect(s.distribution.map((b) => b.label).at(-1)).toBe("43+");
  });

  test("a body of only notes has no sentences and grade 0", () => {
    const s = computeProseSignals("{>>a note. Another one.<<}\n\n{>>More.<<}");
    expect([s.sentenceCount, s.fleschKincaidGrade, s.fleschKincaidLabel]).toEqual([0, 0, "middle grade"]);
    expect(computeGrade("   ")).toBe(0);
  });

  test("plain text keeps marked text and drops notes and tags", () => {
    expect(plainText("{==[red] a==}{>>n<<} {==b==} {>>c<<}~~d~~ <u>e</u>")).toBe("[red] a b d e");
  });

  test("long sentences land in their buckets", () => {
    const sentence = (n: number) => Array.from({ length: n }, () => "word").join(" ") + ".";
    const s = computeProseSignals([4, 6, 42, 43, 100].map(sentence).join(" ").replace(/\. word/g, ". Word"));
    const counts = Object.fromEntries(s.distribution.filter((b) => b.count).map((b) => [b.label, b.count]));
    expect(counts).toEqual({ "4–6": 2, "40–42": 1, "43+": 2 });
  });

  test("grade follows Flesch–Kincaid over narration", () => {
    // 2 sentences, 6 words, 8 syllables.
    const g = computeGrade("The cat sat. Beautiful dogs barked.");
    expect(g).toBeCloseTo(0.39 * 3 + 11.8 * (8 / 6) - 15.59, 10);
  });
});

describe("dialogue share", () => {
  test.each([
    ["“abc”", 60],
    ["", 0],
    ['a "bc" d', (2 / 8) * 100],
    ["'Go,' she said", (3 / 14) * 100],
    ["don't stop", 0],
    ["‘hi’ x", (2 / 6) * 100],
  ])("%j", (text, percent) => {
    expect(dialoguePercent(text)).toBeCloseTo(percent, 10);
  });

  test.each([
    [14.9, "prose-heavy"],
    [15, "mostly prose"],
    [49.9, "balanced"],
    [50, "dialogue-forward"],
  ])("dialogue band %d", (p, band) => expect(dialogueBand(p)).toBe(band));

  test.each([
    [5.9, "middle grade"],
    [6, "YA-friendly"],
    [11.99, "general fiction"],
    [12, "literary"],
    [15, "dense / archaic"],
  ])("grade band %d", (g, band) => expect(gradeBand(g)).toBe(band));
});

describe("syllables", () => {
  test.each([
    ["table", 1],
    ["named", 1],
    ["beautiful", 3],
    ["the", 1],
    ["Hello!", 2],
    ["42", 0],
    ["boxes", 1],
    ["rhythm", 1],
  ])("%s has %i", (word, n) => expect(syllables(word)).toBe(n));
});
