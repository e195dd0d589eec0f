// Build step for pictures: every picture in data/resources.json that names an
// icon ("fluent-emoji-flat:potato") is looked up in the installed icon set
// (@iconify-json/<set>) and becomes a <symbol> of one SVG sprite file beside
// the bundle, so the build carries exactly the icons the content names, the
// page needs no emoji font, and the script stays small (the sprite downloads
// beside the wasm and is cached on its own). The module "virtual:tuber-icons"
// gives the sprite's address. A set needs its licence notice in
// public/licenses/<set>.txt, which ships with the build and is linked from
// the page. Each icon's markup goes through svgo on the way in, at the set's
// own three decimals: the pictures draw pixel for pixel as before (two
// decimals would be a fifth smaller, but rounding an arc's radius reshapes
// round parts such as a helmet's rim).
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { getIconData, iconToSVG } from '@iconify/utils';
import { optimize } from 'svgo';
import { repoDir, webDir } from './paths.mjs';

const MODULE_ID = 'virtual:tuber-icons';
const RESOLVED_ID = `\0${MODULE_ID}`;
const resourcesFile = path.join(repoDir, 'data/resources.json');
const requireFromWeb = createRequire(path.join(webDir, 'package.json'));

/** Where a set's licence notice must be (it is copied to dist/licenses/). */
export const noticeFile = (set) => path.join(webDir, 'public/licenses', `${set}.txt`);

function loadSet(set, sets) {
  if (!sets.has(set)) {
    let data;
    try {
      data = requireFromWeb(`@iconify-json/${set}/icons.json`);
    } catch {
      throw new Error(`icon set "${set}" is not installed: npm install --save-dev @iconify-json/${set}`);
    }
    if (!existsSync(noticeFile(set))) {
      throw new Error(`icon set "${set}" has no licence notice: add ${path.relative(webDir, noticeFile(set))}`);
    }
    sets.set(set, data);
  }
  return sets.get(set);
}

const escapeAttribute = (text) => String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

const SVGO = {
  multipass: true,
  floatPrecision: 3,
  // Ids stay as the set made them: they are unique across the whole sprite.
  plugins: [{ name: 'preset-default', params: { overrides: { cleanupIds: false } } }],
};

/** The icon's body made smaller without changing what it draws. */
function optimizeBody({ viewBox }, body) {
  const svg = optimize(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="${escapeAttribute(viewBox)}">${body}</svg>`, SVGO).data;
  const inner = svg.match(/^<svg[^>]*>([\s\S]*)<\/svg>$/);
  if (!inner) throw new Error(`svgo gave no <svg> back: ${svg.slice(0, 80)}`);
  return inner[1];
}

/**
 * The icons data/resources.json names, as { "set:name": { attributes, body } }.
 * Throws with the picture's name on an unknown icon or a picture of no known kind.
 */
export function buildIcons(resources) {
  const sets = new Map();
  const icons = {};
  for (const [name, picture] of Object.entries(resources.pictures ?? {})) {
    const where = `data/resources.json: pictures.${name}`;
    if (!picture.icon) {
      if (!picture.css && !picture.svg) throw new Error(`${where}: needs "icon", "css" or "svg"`);
      continue;
    }
    const id = picture.icon;
    if (icons[id]) continue;
    const [set, icon, extra] = id.split(':');
    if (!set || !icon || extra !== undefined) throw new Error(`${where}: icon "${id}" is not "set:name"`);
    const data = getIconData(loadSet(set, sets), icon);
    if (!data) throw new Error(`${where}: no icon "${icon}" in @iconify-json/${set}`);
    const { attributes, body } = iconToSVG(data, { height: 'auto' });
    icons[id] = { attributes, body: optimizeBody(attributes, body) };
  }
  return icons;
}

/**
 * One SVG file of the icons, a <symbol> each, one to a line: its icon id in
 * data-icon, its box in viewBox, width and height (src/render/iconSprite.ts
 * reads it back).
 */
export function iconSprite(icons) {
  const xlink = Object.values(icons).some((icon) => icon.body.includes('xlink:'));
  const lines = Object.entries(icons).map(([id, { attributes: a, body }], i) => {
    const attrs = [`id="icon-${i}"`, `data-icon="${escapeAttribute(id)}"`, `viewBox="${escapeAttribute(a.viewBox)}"`];
    attrs.push(`width="${escapeAttribute(a.width)}"`, `height="${escapeAttribute(a.height)}"`);
    return `<symbol ${attrs.join(' ')}>${body.replace(/\n/g, ' ')}</symbol>`;
  });
  const ns = `xmlns="http://www.w3.org/2000/svg"${xlink ? ' xmlns:xlink="http://www.w3.org/1999/xlink"' : ''}`;
  return `<svg ${ns}>\n${lines.join('\n')}\n</svg>\n`;
}

// Where the development server answers with the sprite.
const DEV_SPRITE_PATH = '/@tuber-icons.svg';

/** The icon sets data/resources.json takes pictures from. */
function setsNamed(resources) {
  const sets = new Set();
  for (const picture of Object.values(resources.pictures ?? {})) if (picture.icon) sets.add(picture.icon.split(':')[0]);
  return [...sets].sort();
}

const readResources = () => JSON.parse(readFileSync(resourcesFile, 'utf8'));

export function iconsPlugin() {
  let serving = false;
  return {
    name: 'tuber-icons',
    transformIndexHtml() {
      return setsNamed(readResources()).map((set) => ({
        tag: 'link',
        attrs: { rel: 'license', href: `./licenses/${set}.txt` },
        injectTo: 'head',
      }));
    },
    configResolved(config) {
      serving = config.command === 'serve';
    },
    configureServer(server) {
      server.middlewares.use(DEV_SPRITE_PATH, (request, response) => {
        response.setHeader('Content-Type', 'image/svg+xml');
        response.end(iconSprite(buildIcons(readResources())));
      });
    },
    resolveId(id) {
      return id === MODULE_ID ? RESOLVED_ID : null;
    },
    load(id) {
      if (id !== RESOLVED_ID) return null;
      this.addWatchFile(resourcesFile);
      if (serving) return `export default ${JSON.stringify(DEV_SPRITE_PATH)};\n`;
      let sprite;
      try {
        sprite = iconSprite(buildIcons(readResources()));
      } catch (error) {
        this.error(error.message);
      }
      const ref = this.emitFile({ type: 'asset', name: 'icons.svg', source: sprite });
      return `export default import.meta.ROLLUP_FILE_URL_${ref};\n`;
    },
  };
}
