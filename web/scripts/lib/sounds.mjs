// Build step for sounds: each sound in data/resources.json is made by a synth
// library bundled from the npm registry ({"zzfx": …} and {"zzfxSong": …} by
// zzfx). A library needs its licence notice in public/licenses/<library>.txt,
// which ships with the build and is linked from the page, as the icons' is.
// The sounds reach the page as the module "virtual:tuber-sounds", which only
// the lazily loaded sound engine imports, so the start carries none of them.
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { repoDir, webDir } from './paths.mjs';

const resourcesFile = path.join(repoDir, 'data/resources.json');
const MODULE_ID = 'virtual:tuber-sounds';
const RESOLVED_ID = `\0${MODULE_ID}`;
const LIBRARY_OF = { zzfx: 'zzfx', zzfxSong: 'zzfx' };

/** The libraries the sounds are made with; throws naming a sound of no known kind or a library without its notice. */
export function soundLibraries(resources) {
  const libraries = new Set();
  for (const [name, sound] of Object.entries(resources.sounds ?? {})) {
    const kinds = Object.keys(sound).filter((key) => key in LIBRARY_OF);
    if (kinds.length !== 1) throw new Error(`data/resources.json: sounds.${name}: needs one of ${Object.keys(LIBRARY_OF).join(', ')}`);
    libraries.add(LIBRARY_OF[kinds[0]]);
  }
  for (const library of libraries) {
    const notice = path.join(webDir, 'public/licenses', `${library}.txt`);
    if (!existsSync(notice)) throw new Error(`sound library "${library}" has no licence notice: add ${path.relative(webDir, notice)}`);
  }
  return [...libraries].sort();
}

const readResources = () => JSON.parse(readFileSync(resourcesFile, 'utf8'));

export function soundsPlugin() {
  return {
    name: 'tuber-sounds',
    resolveId(id) {
      return id === MODULE_ID ? RESOLVED_ID : null;
    },
    load(id) {
      if (id !== RESOLVED_ID) return null;
      this.addWatchFile(resourcesFile);
      const resources = readResources();
      try {
        soundLibraries(resources);
      } catch (error) {
        this.error(error.message);
      }
      return `export default ${JSON.stringify(resources.sounds ?? {})};\n`;
    },
    transformIndexHtml() {
      const resources = readResources();
      return soundLibraries(resources).map((library) => ({
        tag: 'link',
        attrs: { rel: 'license', href: `./licenses/${library}.txt` },
        injectTo: 'head',
      }));
    },
  };
}
