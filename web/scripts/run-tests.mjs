// npm test: serves web/dist on a free port, runs tests/*.test.mjs with Node's
// test runner against it, stops the server, and ends with "N passed, N failed".
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { run } from 'node:test';
import { spec } from 'node:test/reporters';
import { serveDist } from './lib/server.mjs';
import { webDir } from './lib/paths.mjs';

const testsDir = path.join(webDir, 'tests');
const only = process.argv.slice(2);
const files = readdirSync(testsDir)
  .filter((f) => f.endsWith('.test.mjs'))
  .filter((f) => only.length === 0 || only.some((o) => f.includes(o)))
  .map((f) => path.join(testsDir, f));

let server;
try {
  server = await serveDist({ port: 0 });
} catch (error) {
  console.error(error.message ?? error);
  console.log('0 passed, 1 failed');
  process.exit(1);
}
process.env.TUBER_URL = server.url;
console.log(`serving web/dist at ${server.url}`);

let passed = 0;
let failed = 0;
const stream = run({ files, concurrency: 1, timeout: 180_000 });
stream.on('test:pass', (event) => {
  if (event.details?.type !== 'suite' && !event.skip && !event.todo) passed++;
});
stream.on('test:fail', (event) => {
  if (event.details?.type !== 'suite') failed++;
});
stream.compose(spec).pipe(process.stdout);
await new Promise((resolve) => stream.on('end', resolve));
await server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed > 0 || passed === 0 ? 1 : 0);
