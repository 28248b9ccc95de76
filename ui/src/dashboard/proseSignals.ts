// Prose signals over scene text: readability grade, dialogue share and
// narration sentence lengths. Dialogue is left out of the sentence figures so
// they describe the narrator's voice.

export interface SentenceBucket {
  label: string;
  count: number;
}

export interface ProseSignals {
  sentenceCount: number;
  averageSentenceLength: number;
  dialoguePercent: number;
  fleschKincaidGrade: number;
  fleschKincaidLabel: string;
  distribution: SentenceBucket[];
}

export const BUCKET_LABELS = [
  "1–3", "4–6", "7–9", "10–12", "13–15", "16–18", "19–21", "22–24",
  "25–27", "28–30", "31–33", "34–36", "37–39", "40–42", "43+",
] as const;

// Scene text without editorial markup or tags.
export function plainText(source: string): string {
  return source
    .replace(/\{==([\s\S]*?)==\}\{>>[\s\S]*?<<\}/g, "$1")
    .replace(/\{==([\s\S]*?)==\}/g, "$1")
    .replace(/\{>>[\s\S]*?<<\}/g, "")
    .replace(/~~([\s\S]*?)~~/g, "$1")
    .replace(/<[^>]+>/g, "");
}

const TERMINATOR = /[.!?\u2026]["'\u201D\u2019)\]]?/g;
const SENTENCE_GAP = /\s+(?=[A-Z0-9"'\u201C\u2018([])/y;

export function splitSentences(text: string): string[] {
  const sentences: string[] = [];
  let start = 0;
  TERMINATOR.lastIndex = 0;
  for (let m = TERMINATOR.exec(text); m; m = TERMINATOR.exec(text)) {
    const end = m.index + m[0].length;
    SENTENCE_GAP.lastIndex = end;
    const gap = SENTENCE_GAP.exec(text);
    if (!gap) continue;
    const sentence = text.slice(start, end).trim();
    if (sentence) sentences.push(sentence);
    start = end + gap[0].length;
    TERMINATOR.lastIndex = start;
  }
  const rest = text.slice(start).trim();
  if (rest) sentences.push(rest);
  return sentences;
}

const words = (text: string): string[] => {
  const trimmed = text.trim();
  return trimmed ? trimmed.split(/\s+/) : [];
};

// A sentence without its quoted speech, or null when nothing of the
// narrator's is left (a remainder of three words or fewer around a quotation
// is a speech tag, not narration).
export function narration(sentence: string): string | null {
  let removed = false;
  const rest = sentence
    .replace(/"[^"]*"/g, () => {
      removed = true;
      return " ";
    })
    .replace(/\u201C[^\u201D]*\u201D/g, () => {
      removed = true;
      return " ";
    })
    .trim();
  if (!rest) return null;
  if (removed && words(rest).length <= 3) return null;
  return rest;
}

const CLOSING_MARKS = new Set([".", ",", "!", "?", ";", ":"]);
const isSpace = (ch: string) => /\s/.test(ch);

export function dialoguePercent(text: string): number {
  const chars = Array.from(text);
  if (chars.length === 0) return 0;
  let curlyDouble = false;
  let curlySingle = false;
  let straightDouble = false;
  let straightSingle = false;
  let counted = 0;
  for (let i = 0; i < chars.length; i++) {
    const ch = chars[i]!;
    if (ch === "\u201C") curlyDouble = true;
    else if (ch === "\u201D") curlyDouble = false;
    else if (ch === "\u2018") curlySingle = true;
    else if (ch === "\u2019") curlySingle = false;
    else if (ch === '"') straightDouble = !straightDouble;
    else {
      if (ch === "'") {
        const before = chars[i - 1] ?? " ";
        const after = chars[i + 1] ?? " ";
        if (straightSingle && (isSpace(after) || CLOSING_MARKS.has(after))) {
          straightSingle = false;
          continue;
        }
        if (!straightSingle && isSpace(before)) {
          straightSingle = true;
          continue;
        }
      }
      if (curlyDouble || curlySingle || straightDouble || straightSingle) counted++;
    }
  }
  return (counted / chars.length) * 100;
}

export function syllables(word: string): number {
  let w = word.toLowerCase().replace(/[^a-z]/g, "");
  if (!w) return 0;
  if (w.length <= 3) return 1;
  if (w.endsWith("es") || w.endsWith("ed")) w = w.slice(0, -2);
  else if (w.endsWith("e")) w = w.slice(0, -1);
  if (w.endsWith("le")) w = w.slice(0, -1);
  const runs = w.match(/[aeiouy]+/g)?.length ?? 0;
  return Math.max(1, runs);
}

export function gradeBand(grade: number): string {
  if (grade < 6) return "middle grade";
  if (grade < 9) return "YA-friendly";
  if (grade < 12) return "general fiction";
  if (grade < 15) return "literary";
  return "dense / archaic";
}

export function dialogueBand(percent: number): string {
  if (percent < 15) return "prose-heavy";
  if (percent < 30) return "mostly prose";
  if (percent < 50) return "balanced";
  return "dialogue-forward";
}

function narrationSentences(plain: string): string[][] {
  const out: string[][] = [];
  for (const sentence of splitSentences(plain)) {
    const rest = narration(sentence);
    if (rest !== null) out.push(words(rest));
  }
  return out;
}

function grade(sentences: string[][]): number {
  const wordCount = sentences.reduce((n, s) => n + s.length, 0);
  if (sentences.length === 0 || wordCount === 0) return 0;
  let syllableCount = 0;
  for (const s of sentences) for (const w of s) syllableCount += syllables(w);
  const g = 0.39 * (wordCount / sentences.length) + 11.8 * (syllableCount / wordCount) - 15.59;
  return g < 0 ? 0 : g;
}

export function computeGrade(text: string): number {
  return grade(narrationSentences(plainText(text)));
}

export function computeProseSignals(text: string): ProseSignals {
  const plain = plainText(text);
  const sentences = narrationSentences(plain);
  const distribution = BUCKET_LABELS.map((label) => ({ label, count: 0 }));
  let total = 0;
  for (const s of sentences) {
    total += s.length;
    if (s.length > 0) distribution[Math.min(14, Math.floor((s.length - 1) / 3))]!.count++;
  }
  const g = grade(sentences);
  return {
    sentenceCount: sentences.length,
    averageSentenceLength: sentences.length ? total / sentences.length : 0,
    dialoguePercent: dialoguePercent(plain),
    fleschKincaidGrade: g,
    fleschKincaidLabel: gradeBand(g),
    distribution,
  };
}
