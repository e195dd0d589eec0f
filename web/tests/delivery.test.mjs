// How the build reaches the phone: compressed with cache headers that fit
// each file, and, once installed, from a service worker that a new build's
// worker replaces without losing the saved game.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { distDir } from '../scripts/lib/paths.mjs';
import { acceptedEncodings, serveDist } from '../scripts/lib/server.mjs';
import { baseUrl, phoneContext, startBrowser, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

test('the game starts from compressed files, each with the cache header its name allows', async () => {
  const { context, log } = await phoneContext(browser, { serviceWorkers: 'block' });
  const page = await context.newPage();
  const responses = new Map();
  page.on('response', (response) => responses.set(new URL(response.url()).pathname, response.headers()));
  await page.goto(baseUrl);
  await waitForGameScene(page);
  assert.deepEqual(log.errors, []);

  const wasm = [...responses].find(([name]) => name.endsWith('/wasm/tuber_web.wasm'));
  assert.ok(wasm, 'the wasm was fetched');
  const script = [...responses].find(([name]) => /\/assets\/index-[^/]+\.js$/.test(name));
  assert.ok(script, 'the bundled script was fetched');
  const page0 = responses.get(new URL(baseUrl).pathname);
  for (const [name, headers] of [wasm, script, [new URL(baseUrl).pathname, page0]]) {
    assert.match(headers['content-encoding'] ?? '', /^(br|gzip)$/, `${name} arrives compressed`);
    assert.equal(headers.vary, 'Accept-Encoding', name);
  }
  assert.match(script[1]['cache-control'], /immutable/);
  assert.equal(page0['cache-control'], 'no-cache');
  assert.equal(wasm[1]['cache-control'], 'no-cache', 'a file whose name does not change is asked for again');
  await context.close();
});

test('the server sends the form a request accepts and nothing outside the build', async () => {
  const get = (file, headers = {}) => fetch(new URL(file, baseUrl), { headers });
  const cases = [
    ['gzip, br', 'br'],
    ['br;q=0, gzip', 'gzip'],
    ['identity', null],
    ['*', 'br'],
    ['*, br;q=0', 'gzip'],
  ];
  const raw = await readFile(path.join(distDir, 'index.html'));
  for (const [accept, coding] of cases) {
    // Node's fetch decodes what it is sent: the body is the page whichever form came.
    const response = await get('./index.html', { 'accept-encoding': accept });
    assert.equal(response.status, 200, accept);
    assert.equal(response.headers.get('content-encoding'), coding, accept);
    assert.deepEqual(Buffer.from(await response.arrayBuffer()), raw, accept);
  }
  assert.deepEqual([...acceptedEncodings('gzip;q=0.5, br;q=0.0')], ['gzip']);

  // Paths that climb out of the served folder, however spelled, find nothing.
  const { port } = new URL(baseUrl);
  for (const escape of ['/../package.json', '/%2e%2e/package.json', '/assets/..%2f..%2fpackage.json', '/%00index.html']) {
    const response = await rawGet(port, escape);
    assert.equal(response, 404, escape);
  }
  assert.equal((await get('./sw.js')).headers.get('cache-control'), 'no-cache');
});

/** A request whose path goes to the server exactly as written (fetch would tidy it). */
async function rawGet(port, requestPath) {
  const http = await import('node:http');
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: requestPath }, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on('error', reject);
  });
}

test("a new build's service worker takes over and the game starts again with its save", async () => {
  const site = await mkdtemp(path.join(tmpdir(), 'tuber-update-'));
  await cp(distDir, site, { recursive: true });
  const server = await serveDist({ port: 0, dir: site });
  const { context, log } = await phoneContext(browser);
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await waitForGameScene(page);
    const controlled = () =>
      page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
        }
        return (await caches.keys()).filter((name) => name.startsWith('tuber-'));
      });
    const [first] = await controlled();
    await page.evaluate(() => {
      window.__tuber.storeSet('string', 'DeliveryMark', 'kept');
      window.__tuber.save();
    });

    // The next build: another page and a worker with another cache name. Its
    // compressed forms are dropped so the server sends the changed files.
    const indexFile = path.join(site, 'index.html');
    await writeFile(indexFile, (await readFile(indexFile, 'utf8')).replace('<head>', '<head><meta name="build" content="next" />'));
    const workerFile = path.join(site, 'sw.js');
    await writeFile(workerFile, (await readFile(workerFile, 'utf8')).replace(first, `${first}-next`));
    for (const file of ['index.html', 'sw.js']) for (const suffix of ['.br', '.gz']) await rm(path.join(site, file + suffix), { force: true });

    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const changed = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
      await registration.update();
      await changed;
    });
    // The worker controls the page as it activates; it drops the old cache just after.
    await page.waitForFunction(
      async (name) => (await caches.keys()).filter((n) => n.startsWith('tuber-')).join() === name,
      `${first}-next`,
      { polling: 100, timeout: 10_000 },
    );

    await page.reload();
    await waitForGameScene(page);
    assert.equal(await page.locator('meta[name="build"]').getAttribute('content'), 'next', 'the new build is shown');
    assert.equal(await page.evaluate(() => window.__tuber.storeGet('string', 'DeliveryMark')), 'kept');
    assert.deepEqual(log.errors, []);
  } finally {
    await context.close();
    await server.close();
    await rm(site, { recursive: true, force: true });
  }
});

test('a content file that cannot be read or is broken stops the start with its name', async () => {
  const cases = [
    ['a missing file', 'data/cards.json', (route) => route.fulfill({ status: 404, body: 'Not found' }), /^data\/cards\.json: cannot be read \(HTTP 404\)$/],
    ['no connection', 'data/i18n/ru.json', (route) => route.abort('internetdisconnected'), /^data\/i18n\/ru\.json: cannot be read/],
    ['broken JSON', 'data/cards.json', (route) => route.fulfill({ status: 200, body: '{"cards": [' }), /^data\/cards\.json\b/],
  ];
  for (const [label, file, answer, message] of cases) {
    const { context } = await phoneContext(browser, { serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.route(`**/${file}`, answer);
    await page.goto(baseUrl);
    await page.locator('.boot-failure').waitFor({ timeout: 30_000 });
    assert.match(await page.locator('.boot-failure-detail').textContent(), message, label);
    await context.close();
  }
});
