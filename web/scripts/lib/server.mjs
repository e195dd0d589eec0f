// Serves a build (web/dist) on 127.0.0.1: the Brotli or gzip form the browser
// accepts when the build wrote one beside the file, and cache headers that let
// a phone keep the content-hashed assets for good while it asks again for the
// page, the service worker and the files whose names do not change.
import { createReadStream, existsSync } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { distDir } from './paths.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.wav': 'audio/wav',
};

/** The encodings the build writes, best first, with the suffix of their file. */
const ENCODINGS = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

/**
 * The codings an Accept-Encoding header allows: a name with q=0 is refused,
 * `*` stands for every name the header does not list.
 */
export function acceptedEncodings(header) {
  const listed = new Map();
  for (const part of String(header ?? '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    let q = 1;
    for (const param of params) {
      const [key, value] = param.trim().split('=');
      if (key === 'q') q = Number(value);
    }
    listed.set(name, Number.isFinite(q) ? q : 0);
  }
  const star = listed.get('*');
  return new Set(
    ENCODINGS.map(([name]) => name).filter((name) => (listed.has(name) ? listed.get(name) > 0 : star !== undefined && star > 0)),
  );
}

/** Vite names a bundled file with a hash of its content: it never changes under that name. */
function cacheControl(relative) {
  return relative.startsWith('assets/') ? 'public, max-age=31536000, immutable' : 'no-cache';
}

/**
 * The file a request path names inside `root`, or null when it names none
 * (outside the folder, a folder without index.html, nothing there).
 */
async function resolveFile(root, pathname) {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  let file = path.join(root, path.normalize(`/${decoded}`));
  try {
    if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
    // A link inside the folder must not lead out of it either.
    const real = await realpath(file);
    const relative = path.relative(root, real);
    if (relative.startsWith('..') || path.isAbsolute(relative)) return null;
    const info = await stat(real);
    return info.isFile() ? { file: real, relative: relative.split(path.sep).join('/'), info } : null;
  } catch {
    return null;
  }
}

async function respond(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const { pathname } = new URL(request.url ?? '/', 'http://localhost');
  const found = await resolveFile(root, pathname);
  if (!found) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found');
    return;
  }
  let { file, info } = found;
  const headers = {
    'Content-Type': TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
    'Cache-Control': cacheControl(found.relative),
    'X-Content-Type-Options': 'nosniff',
  };
  let coding = 'identity';
  const variants = [];
  for (const [name, suffix] of ENCODINGS) {
    const candidate = `${file}${suffix}`;
    if (existsSync(candidate)) variants.push([name, candidate]);
  }
  if (variants.length) {
    headers.Vary = 'Accept-Encoding';
    const accepted = acceptedEncodings(request.headers['accept-encoding']);
    const chosen = variants.find(([name]) => accepted.has(name));
    if (chosen) {
      coding = chosen[0];
      file = chosen[1];
      info = await stat(file);
      headers['Content-Encoding'] = coding;
    }
  }
  // One validator per form sent, so a cache never takes one coding for another.
  const etag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}-${coding}"`;
  headers.ETag = etag;
  const match = request.headers['if-none-match'];
  if (match && match.split(',').some((tag) => tag.trim().replace(/^W\//, '') === etag)) {
    response.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = info.size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(file).on('error', () => response.destroy()).pipe(response);
}

/**
 * Starts the server; `port` 0 picks a free one, otherwise the next free one
 * upward. `dir` serves another build than web/dist (an older one, to compare).
 */
export async function serveDist({ port = 8080, strictPort = false, dir = distDir } = {}) {
  if (!existsSync(path.join(dir, 'index.html'))) {
    throw new Error('web/dist has no build: run `npm run build` first (or `make frontend`).');
  }
  const root = await realpath(dir);
  const server = createServer((request, response) => {
    respond(root, request, response).catch(() => {
      if (!response.headersSent) response.writeHead(500).end();
      else response.destroy();
    });
  });
  let chosen = port;
  for (;;) {
    try {
      await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(chosen, '127.0.0.1', () => {
          server.off('error', reject);
          resolve();
        });
      });
      break;
    } catch (error) {
      if (error.code !== 'EADDRINUSE' || strictPort || chosen === 0 || chosen >= 65535) throw error;
      chosen += 1;
    }
  }
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    close: () =>
      new Promise((resolve) => {
        server.close(() => resolve());
        server.closeAllConnections?.();
      }),
  };
}
