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
