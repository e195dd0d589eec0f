// Draws a picture by resource name into a picture layer: an icon of the
// bundled set, an inline SVG (both as data URLs, never parsed into the page)
// or a CSS shape. Nothing is drawn with a font, so every device shows the same.

import type { Rgba } from '../bridge/protocol';
import type { Icons } from './iconSprite';

export interface CssShape {
  background?: string;
  radius?: string;
  border?: string;
  shadow?: string;
}

export interface PictureResource {
  /** An icon id ("set:name"); the build puts its SVG into the icon sprite. */
  icon?: string;
  svg?: string;
  css?: CssShape;
  /** How a partial fill cuts the picture: left to right (default), bottom to top, or clockwise. */
  fillMethod?: 'horizontal' | 'vertical' | 'radial';
}

export interface ResourceMap {
  pictures: Record<string, PictureResource>;
}

const PLACEHOLDER: PictureResource = {
  css: { background: 'repeating-linear-gradient(45deg, #c9c2b4 0 6px, #ddd6c8 6px 12px)', radius: '6px' },
};

export class Pictures {
  private readonly warned = new Set<string>();
  private readonly svgUrls = new Map<string, string>();

  constructor(
    private readonly resources: ResourceMap,
    private readonly icons: Icons,
  ) {}

  has(name: string): boolean {
    return Object.prototype.hasOwnProperty.call(this.resources.pictures, name);
  }

  resolve(name: string): PictureResource | null {
    if (name === '') return null;
    const picture = this.has(name) ? this.resources.pictures[name] : undefined;
    if (picture && (!picture.icon || this.icons.has(picture.icon))) return picture;
    if (!this.warned.has(name)) {
      this.warned.add(name);
      // The build puts every icon resources.json names into the sprite: a miss
      // there means the sprite could not be loaded (said once, as it was read).
      if (!picture) console.warn(`No picture named "${name}" in resources.json; drawing a placeholder.`);
    }
    return PLACEHOLDER;
  }

  /** Paints `name` into `layer`, tinted by `colour`. */
  paint(layer: HTMLElement, name: string, colour: Rgba): void {
    const picture = this.resolve(name);
    const style = layer.style;
    style.backgroundImage = '';
    style.background = '';
    style.borderRadius = '';
    style.border = '';
    style.boxShadow = '';
    style.filter = '';
    layer.dataset.picture = name;
    if (!picture) {
      layer.dataset.kind = 'none';
      return;
    }
    const [r, g, b, a] = colour;
    style.opacity = a >= 1 ? '' : String(Math.max(0, a));
    const white = r >= 1 && g >= 1 && b >= 1;
    if (picture.css) {
      layer.dataset.kind = 'css';
      const css = picture.css;
      style.background = css.background && !white ? tintBackground(css.background, colour) : css.background ?? '';
      if (css.radius) style.borderRadius = css.radius;
      if (css.border) style.border = css.border;
      if (css.shadow) style.boxShadow = css.shadow;
    } else if (picture.icon) {
      layer.dataset.kind = 'icon';
      style.backgroundImage = `url("${this.icons.url(picture.icon) ?? ''}")`;
    } else if (picture.svg) {
      layer.dataset.kind = 'svg';
      style.backgroundImage = `url("${this.svgUrl(name, picture.svg)}")`;
    }
    // Pictures cannot be multiplied by a colour in CSS; darken them by the tint's brightness instead.
    if (!picture.css && !white) {
      const brightness = 0.2126 * r + 0.7152 * g + 0.0722 * b;
      style.filter = `brightness(${brightness.toFixed(3)})`;
    }
  }

  fillMethod(name: string): PictureResource['fillMethod'] {
    return this.resolve(name)?.fillMethod ?? 'horizontal';
  }

  private svgUrl(name: string, svg: string): string {
    let url = this.svgUrls.get(name);
    if (!url) {
      url = `data:image/svg+xml,${encodeURIComponent(svg)}`;
      this.svgUrls.set(name, url);
    }
    return url;
  }
}

/** A solid colour multiplied by the tint; gradients keep their colours under a tint overlay. */
function tintBackground(background: string, [r, g, b]: Rgba): string {
  const hex = /^#([0-9a-f]{6})$/i.exec(background.trim());
  if (hex) {
    const n = parseInt(hex[1], 16);
    const mul = (channel: number, tint: number) => Math.round(channel * Math.min(1, Math.max(0, tint)));
    return `rgb(${mul((n >> 16) & 255, r)}, ${mul((n >> 8) & 255, g)}, ${mul(n & 255, b)})`;
  }
  const overlay = `rgba(${Math.round(r * 255)}, ${Math.round(g * 255)}, ${Math.round(b * 255)}, 0.5)`;
  return `linear-gradient(${overlay}, ${overlay}), ${background}`;
}

/** CSS clip that shows the first `fill` of a picture. */
export function fillClip(method: PictureResource['fillMethod'], fill: number): string {
  const f = Math.min(1, Math.max(0, fill));
  if (f >= 1) return '';
  const hidden = ((1 - f) * 100).toFixed(2);
  if (method === 'vertical') return `inset(${hidden}% 0 0 0)`;
  if (method === 'radial') {
    if (f <= 0) return 'inset(50%)';
    // A pie wedge from 12 o'clock, clockwise, as a polygon through the box corners it passes.
    const points = ['50% 50%', '50% 0%'];
    const corners: Array<[number, string]> = [
      [0.125, '100% 0%'],
      [0.375, '100% 100%'],
      [0.625, '0% 100%'],
      [0.875, '0% 0%'],
    ];
    for (const [at, point] of corners) if (f > at) points.push(point);
    // The wedge's edge meets the box where the ray from the centre leaves it.
    const angle = f * 2 * Math.PI;
    const dx = Math.sin(angle);
    const dy = -Math.cos(angle);
    const k = 50 / Math.max(Math.abs(dx), Math.abs(dy));
    points.push(`${clampPct(50 + dx * k)}% ${clampPct(50 + dy * k)}%`);
    return `polygon(${points.join(', ')})`;
  }
  return `inset(0 ${hidden}% 0 0)`;
}

function clampPct(v: number): string {
  return Math.min(100, Math.max(0, v)).toFixed(2);
}
