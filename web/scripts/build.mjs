// Production build: the Vite bundle, the wasm build beside it, a service
// worker that precaches every file under a cache name derived from them, and
// the Brotli and gzip form of each file for the server to send.
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readdir, readFile, writeFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { brotliCompress, constants as zlib, gzip } from 'node:zlib';
import { build, transformWithEsbuild } from 'vite';
import { distDir, repoDir, wasmBuildDir, wasmFiles, webDir } from './lib/paths.mjs';

async function exists(file) {
  try {
    await stat(file);
    return true;
  } catch {
    return false;
  }
}

async function listFiles(dir, base = dir) {
  const out = [];
  for (const entry of await readdir(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...(await listFiles(full, base)));
    else out.push(path.relative(base, full).split(path.sep).join('/'));
  }
  return out.sort();
}

const missing = [];
for (const file of wasmFiles) if (!(await exists(path.join(wasmBuildDir, file)))) missing.push(file);
if (missing.length) {
  console.error(
    `The wasm build is missing (${missing.join(', ')} in ${path.relative(repoDir, wasmBuildDir)}/).\n` +
      'Build it first: cmake --preset web && cmake --build --preset web   (or: make web)',
  );
  process.exit(1);
}

// The game's content goes beside the page, where the module asks for it. The
// data folder's notes stay behind, and resources.json is the page's own
// (bundled). The page is told the names so it can fetch them while the wasm
// is still on its way.
const dataDir = path.join(repoDir, 'data');
const contentFiles = (await listFiles(dataDir)).filter((file) => file !== 'README.md' && file !== 'resources.json');

await build({
  root: webDir,
  logLevel: 'warn',
  define: { __TUBER_CONTENT_FILES__: JSON.stringify(contentFiles.map((file) => `data/${file}`)) },
});

await mkdir(path.join(distDir, 'wasm'), { recursive: true });
// emscripten only strips the glue's whitespace (its closure step is not in
// Debian's package); the bundler's minifier renames its locals too, a quarter
// off its download. The glue runs no eval, so no name is looked up at run time.
for (const file of wasmFiles) {
  const from = path.join(wasmBuildDir, file);
  const to = path.join(distDir, 'wasm', file);
  if (!file.endsWith('.js')) {
    await copyFile(from, to);
    continue;
  }
  const { code } = await transformWithEsbuild(await readFile(from, 'utf8'), file, { format: 'esm', minify: true });
  await writeFile(to, code);
}
for (const file of contentFiles) {
  await mkdir(path.dirname(path.join(distDir, 'data', file)), { recursive: true });
  await copyFile(path.join(dataDir, file), path.join(distDir, 'data', file));
}

// The page asks for the module and its content only once its own script has
// run; hinted in the page's head, they come down beside the script instead.
// The hints match the requests as made (a fetch in cors mode).
{
  const index = path.join(distDir, 'index.html');
  const hints = [
    ...wasmFiles.map((file) =>
      file.endsWith('.js')
        ? `<link rel="modulepreload" href="./wasm/${file}">`
        : `<link rel="preload" href="./wasm/${file}" as="fetch" type="application/wasm" crossorigin>`,
    ),
    ...contentFiles.map((file) => `<link rel="preload" href="./data/${file}" as="fetch" crossorigin>`),
  ];
  const page = await readFile(index, 'utf8');
  if (!page.includes('</head>')) throw new Error('web/dist/index.html has no </head> for the preload hints');
  await writeFile(index, page.replace('</head>', `  ${hints.join('\n    ')}\n  </head>`));
}

const files = (await listFiles(distDir)).filter((file) => file !== 'sw.js');
const template = await readFile(path.join(webDir, 'sw/sw.template.js'), 'utf8');
const hash = createHash('sha256');
hash.update(template);
for (const file of files) {
  hash.update(file);
  hash.update(await readFile(path.join(distDir, file)));
}
const cacheName = `tuber-${hash.digest('hex').slice(0, 16)}`;
// "./" is not fetched apart: the worker answers every navigation with the
// cached index.html, so the page would only download twice.
const precache = files.map((file) => `./${file}`);
await writeFile(
  path.join(distDir, 'sw.js'),
  template.replace('__TUBER_CACHE__', cacheName).replace('__TUBER_FILES__', JSON.stringify(precache, null, 2)),
);
// Pictures already compressed (png) gain nothing; everything else is text or wasm.
const COMPRESSIBLE = /\.(html|js|mjs|css|json|webmanifest|svg|wasm|txt)$/;
const brotli = promisify(brotliCompress);
const gzipped = promisify(gzip);
const run = promisify(execFile);
// Debian's zopfli writes gzip that any browser reads, a twentieth smaller than
// zlib's best; zlib stands in where it is missing (the build still works).
async function gzipForm(file, raw) {
  try {
    const { stdout } = await run('zopfli', ['--gzip', '-c', file], { encoding: 'buffer', maxBuffer: 64 << 20 });
    return stdout;
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
    if (!gzipForm.warned) console.warn('zopfli not found (make deps installs it): gzip forms from zlib');
    gzipForm.warned = true;
    return gzipped(raw, { level: zlib.Z_BEST_COMPRESSION });
  }
}
let written = 0;
for (const file of [...files, 'sw.js'].filter((name) => COMPRESSIBLE.test(name))) {
  const full = path.join(distDir, file);
  const raw = await readFile(full);
  const forms = [
    [
      '.br',
      await brotli(raw, {
        params: {
          [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
          [zlib.BROTLI_PARAM_MODE]: file.endsWith('.wasm') ? zlib.BROTLI_MODE_GENERIC : zlib.BROTLI_MODE_TEXT,
          [zlib.BROTLI_PARAM_SIZE_HINT]: raw.length,
        },
      }),
    ],
    ['.gz', await gzipForm(full, raw)],
  ];
  // A form no smaller than the file would only cost the phone a decode.
  for (const [suffix, data] of forms) {
    if (data.length >= raw.length) continue;
    await writeFile(`${full}${suffix}`, data);
    written += 1;
  }
}
console.log(`web/dist built: ${files.length + 1} files (${written} compressed forms), service worker cache ${cacheName}`);
