// The icons of the bundled set, read from the build's SVG sprite (one
// <symbol> a line, see scripts/lib/icons.mjs). Each is drawn as an image of
// its own: its SVG as a data URL, made the first time it is painted.

import spriteUrl from 'virtual:tuber-icons';

interface IconSymbol {
  viewBox: string;
  width: string;
  height: string;
  body: string;
}

const SYMBOL =
  /<symbol id="[^"]*" data-icon="([^"]+)" viewBox="([^"]+)" width="([^"]+)" height="([^"]+)">(.*)<\/symbol>/g;

const unescapeAttribute = (text: string) => text.replace(/&lt;/g, '<').replace(/&quot;/g, '"').replace(/&amp;/g, '&');

export class Icons {
  private readonly urls = new Map<string, string>();

  constructor(private readonly symbols: ReadonlyMap<string, IconSymbol>) {}

  static parse(sprite: string): Icons {
    const symbols = new Map<string, IconSymbol>();
    for (const [, id, viewBox, width, height, body] of sprite.matchAll(SYMBOL)) {
      symbols.set(unescapeAttribute(id), { viewBox: unescapeAttribute(viewBox), width: unescapeAttribute(width), height: unescapeAttribute(height), body });
    }
    return new Icons(symbols);
  }

  has(id: string): boolean {
    return this.symbols.has(id);
  }

  /** The icon as an image URL; undefined for an icon the sprite lacks. */
  url(id: string): string | undefined {
    let url = this.urls.get(id);
    if (url !== undefined) return url;
    const symbol = this.symbols.get(id);
    if (!symbol) return undefined;
    const attr = (text: string) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
    const xlink = symbol.body.includes('xlink:') ? ' xmlns:xlink="http://www.w3.org/1999/xlink"' : '';
    const svg =
      `<svg xmlns="http://www.w3.org/2000/svg"${xlink} width="${attr(symbol.width)}" height="${attr(symbol.height)}" ` +
      `viewBox="${attr(symbol.viewBox)}">${symbol.body}</svg>`;
    url = `data:image/svg+xml,${encodeURIComponent(svg)}`;
    this.urls.set(id, url);
    return url;
  }
}

/** Fetches the sprite (from the service worker's cache when offline); with none, every icon draws its placeholder. */
export async function loadIcons(): Promise<Icons> {
  try {
    const response = await fetch(spriteUrl);
    if (!response.ok) throw new Error(`${spriteUrl}: HTTP ${response.status}`);
    return Icons.parse(await response.text());
  } catch (error) {
    console.warn('The icons could not be loaded; pictures draw as placeholders.', error);
    return new Icons(new Map());
  }
}
