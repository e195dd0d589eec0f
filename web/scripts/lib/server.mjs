// Serves web/dist on 127.0.0.1 with Vite's static preview server.
import { preview } from 'vite';
import { distDir, webDir } from './paths.mjs';
import { existsSync } from 'node:fs';
import path from 'node:path';

/**
 * Starts the server; `port` 0 picks a free one, otherwise the next free one
 * upward. `dir` serves another build than web/dist (an older one, to compare).
 */
export async function serveDist({ port = 8080, strictPort = false, dir = distDir } = {}) {
  if (!existsSync(path.join(dir, 'index.html'))) {
    throw new Error('web/dist has no build: run `npm run build` first (or `make frontend`).');
  }
  const server = await preview({
    root: webDir,
    logLevel: 'silent',
    build: { outDir: dir },
    preview: { host: '127.0.0.1', port, strictPort, open: false },
  });
  const address = server.httpServer.address();
  const url = `http://127.0.0.1:${address.port}/`;
  return {
    url,
    close: () => new Promise((resolve) => server.httpServer.close(() => resolve())),
  };
}
