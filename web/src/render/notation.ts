// Large numbers as the player chose to read them. The game writes them with
// suffix letters ("12.5K", "3AA"); in scientific notation the same shown
// value reads "1.25e4". Display only: the texts the game holds never change.

export type Notation = 'letters' | 'scientific';

// A mantissa right after a non-word character, then a suffix of the game's
// table: K, M, B, T, or one capital letter 2 to 10 times ("AA" … "ZZZZZZZZZZ").
const SUFFIXED = /(^|[^0-9A-Za-z.])(\d+(?:\.\d*)?|\.\d+)(K|M|B|T|([A-Z])\4{1,9})(?![A-Za-z])/g;
const SHORT_RANKS: Record<string, number> = { K: 1, M: 2, B: 3, T: 4 };
const FIRST_LETTERED_RANK = 5;

/** The power-of-1000 rank of a suffix: K is 1, AA is 5, ZZ is 30, AAA is 31, … */
export function suffixRank(suffix: string): number {
  const short = SHORT_RANKS[suffix];
  if (short !== undefined) return short;
  return FIRST_LETTERED_RANK + (suffix.length - 2) * 26 + (suffix.charCodeAt(0) - 65);
}

function scientific(mantissa: string, rank: number): string {
  const m = Number(mantissa);
  if (!(m > 0) || !Number.isFinite(m)) return mantissa;
  let exponent = Math.floor(Math.log10(m));
  let digits = (m / 10 ** exponent).toFixed(2);
  // 9.996 rounds up to the next power of ten.
  if (Number(digits) >= 10) {
    exponent += 1;
    digits = (m / 10 ** exponent).toFixed(2);
  }
  return `${digits.replace(/\.?0+$/, '')}e${exponent + 3 * rank}`;
}

/** The text as shown in `notation`; the letters notation is the game's own. */
export function shownText(text: string, notation: Notation): string {
  if (notation === 'letters') return text;
  return text.replace(SUFFIXED, (_, before: string, mantissa: string, suffix: string) => before + scientific(mantissa, suffixRank(suffix)));
}
