// Reproducible novel-like text for the benchmarks: prose paragraphs with
// dialogue, emphasis, editorial marks and scene breaks.

const WORDS = `house door window road river hill field forest morning evening night letter hand face voice eye
heart coat table chair lamp fire kitchen garden wall gate stair room street town harbour ship sea wind rain snow
storm light shadow silence moment year sister brother mother father friend stranger doctor captain child woman
man horse bird tree stone bridge church market station key box book page word name question answer story secret
walked looked turned said thought waited opened closed remembered carried followed watched listened whispered
slowly quietly suddenly again always never perhaps almost still already beautiful narrow heavy bright old cold`.split(/\s+/);

export function random(seed: number) {
  let x = seed >>> 0 || 1;
  return () => {
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    return (x >>> 0) / 4294967296;
  };
}

function sentence(next: () => number): string {
  const n = 5 + Math.floor(next() * 18);
  const words: string[] = [];
  for (let i = 0; i < n; i++) words.push(WORDS[Math.floor(next() * WORDS.length)]!);
  words[0] = words[0]![0]!.toUpperCase() + words[0]!.slice(1);
  const r = next();
  if (r < 0.05) words[2] = `*${words[2]}*`;
  else if (r < 0.08) words[3] = `**${words[3]}**`;
  else if (r < 0.1) words[1] = `{==${words[1]}==}{>>check "this" & more<<}`;
  else if (r < 0.11) words[2] = `~~${words[2]}~~`;
  const text = words.join(" ");
  return next() < 0.2 ? `“${text},” she said.` : `${text}.`;
}

export function sceneText(words: number, seed = 1): string {
  const next = random(seed);
  const paragraphs: string[] = [];
  let count = 0;
  while (count < words) {
    const sentences: string[] = [];
    const n = 2 + Math.floor(next() * 5);
    for (let i = 0; i < n; i++) sentences.push(sentence(next));
    const paragraph = sentences.join(" ");
    count += paragraph.split(/\s+/).length;
    paragraphs.push(paragraph);
    if (next() < 0.02) paragraphs.push("---");
  }
  return paragraphs.join("\n\n");
}
