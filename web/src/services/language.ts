// The device language as the game names languages ("English", "Russian", …).
const NAMES: Record<string, string> = {
  en: 'English',
  ru: 'Russian',
  uk: 'Ukrainian',
  be: 'Belarusian',
  de: 'German',
  fr: 'French',
  es: 'Spanish',
  it: 'Italian',
  pt: 'Portuguese',
  pl: 'Polish',
  tr: 'Turkish',
  zh: 'Chinese',
  ja: 'Japanese',
  ko: 'Korean',
};

export function systemLanguage(tag: string | undefined = navigator.language): string {
  const primary = (tag ?? '').toLowerCase().split(/[-_]/)[0];
  return NAMES[primary] ?? 'English';
}

/** The page's language tag for a language the game names ("Russian" → "ru"). */
export function languageTag(name: string): string {
  for (const [tag, named] of Object.entries(NAMES)) if (named === name) return tag;
  return 'en';
}

/** Marks the page with the game's language, so a reader speaks its texts in it. */
export function markPageLanguage(name: string): void {
  const tag = languageTag(name);
  if (document.documentElement.lang !== tag) document.documentElement.lang = tag;
}
