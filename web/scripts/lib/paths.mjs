// Folders the web scripts work with.
import { fileURLToPath } from 'node:url';
import path from 'node:path';

export const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const repoDir = path.resolve(webDir, '..');
export const distDir = path.join(webDir, 'dist');
export const wasmBuildDir = path.join(repoDir, 'build/web/src/app/web');
export const wasmFiles = ['tuber_web.js', 'tuber_web.wasm'];
