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

// Share of characters inside dialogue, over code points. A straight
// apostrophe opens a quotation after white space and closes one before white
// space or a closing mark; anywhere else it is part of a word.
export function dialoguePercent(text: string): number {
  let curlyDouble = false;
  let curlySingle = false;
  let straightDouble = false;
  let straightSingle = false;
  let length = 0;
  let counted = 0;
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    // The second half of a surrogate pair is the same character.
    if (code >= 0xdc00 && code <= 0xdfff && i > 0 && (text.charCodeAt(i - 1) & 0xfc00) === 0xd800) continue;
    length++;
    switch (code) {
      case 0x201c:
        curlyDouble = true;
        continue;
      case 0x201d:
        curlyDouble = false;
        continue;
      case 0x2018:
        curlySingle = true;
        continue;
      case 0x2019:
        curlySingle = false;
        continue;
      case 0x22:
        straightDouble = !straightDouble;
        continue;
      case 0x27: {
        const before = i > 0 ? text[i - 1]! : " ";
        const after = i + 1 < text.length ? text[i + 1]! : " ";
        if (straightSingle && (isSpace(after) || CLOSING_MARKS.has(after))) {
          straightSingle = false;
          continue;
        }
        if (!straightSingle && isSpace(before)) {
          straightSingle = true;
          continue;
        }
        break;
      }
    }
    if (curlyDouble || curlySingle || straightDouble || straightSingle) counted++;
  }
  return length === 0 ? 0 : (counted / length) * 100;
}

function asciiLetters(word: string): string {
  // Lower-casing outside ASCII can produce ASCII letters (the Kelvin sign
  // gives "k"), so only pure ASCII words take the fast path.
  if (/[^\x00-\x7f]/.test(word)) return word.toLowerCase().replace(/[^a-z]/g, "");
  let out = "";
  for (let i = 0; i < word.length; i++) {
    const c = word.charCodeAt(i);
    if (c >= 97 && c <= 122) out += word[i];
    else if (c >= 65 && c <= 90) out += String.fromCharCode(c + 32);
  }
  return out;
}

const isVowel = (c: string) => c === "a" || c === "e" || c === "i" || c === "o" || c === "u" || c === "y";

export function syllables(word: string): number {
  let w = asciiLetters(word);
  if (!w) return 0;
  if (w.length <= 3) return 1;
  if (w.endsWith("es") || w.endsWith("ed")) w = w.slice(0, -2);
  else if (w.endsWith("e")) w = w.slice(0, -1);
  if (w.endsWith("le")) w = w.slice(0, -1);
  let runs = 0;
  for (let i = 0; i < w.length; i++) if (isVowel(w[i]!) && (i === 0 || !isVowel(w[i - 1]!))) runs++;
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
