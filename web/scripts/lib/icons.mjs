// Build step for pictures: every picture in data/resources.json that names an
// icon ("fluent-emoji-flat:potato") is looked up in the installed icon set
// (@iconify-json/<set>) and becomes an SVG data URL in the module
// "virtual:tuber-icons", so the bundle carries exactly the icons the content
// names and the page needs no emoji font. A set needs its licence notice in
// public/licenses/<set>.txt, which ships with the build and is linked from
// the page.
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { getIconData, iconToHTML, iconToSVG, svgToData } from '@iconify/utils';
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

/**
 * The icons data/resources.json names, as { "set:name": data URL }. Throws
 * with the picture's name on an unknown icon or a picture of no known kind.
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
    const svg = iconToSVG(data, { height: 'auto' });
    icons[id] = svgToData(iconToHTML(svg.body, svg.attributes));
  }
  return icons;
}

/** The icon sets data/resources.json takes pictures from. */
function setsNamed(resources) {
  const sets = new Set();
  for (const picture of Object.values(resources.pictures ?? {})) if (picture.icon) sets.add(picture.icon.split(':')[0]);
  return [...sets].sort();
}

const readResources = () => JSON.parse(readFileSync(resourcesFile, 'utf8'));

export function iconsPlugin() {
  return {
    name: 'tuber-icons',
    transformIndexHtml() {
      return setsNamed(readResources()).map((set) => ({
        tag: 'link',
        attrs: { rel: 'license', href: `./licenses/${set}.txt` },
        injectTo: 'head',
      }));
    },
    resolveId(id) {
      return id === MODULE_ID ? RESOLVED_ID : null;
    },
    load(id) {
      if (id !== RESOLVED_ID) return null;
      this.addWatchFile(resourcesFile);
      let icons;
      try {
        icons = buildIcons(readResources());
      } catch (error) {
        this.error(error.message);
      }
      return `export default ${JSON.stringify(icons)};\n`;
    },
  };
}
