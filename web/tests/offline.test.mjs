// Installed once, the game starts again with the network off: the service
// worker serves every file of the build from its cache.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, phoneContext, startBrowser, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

test('a reload with the network off still starts the game', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  // The worker has precached the build and controls the page.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('tuber-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  assert.ok(cached.some((p) => p.endsWith('/wasm/tuber_web.wasm')), 'the wasm is precached');
  assert.ok(cached.some((p) => p.endsWith('/index.html')), 'the page is precached');

  await context.setOffline(true);
  const failed = [];
  page.on('requestfailed', (request) => failed.push(request.url()));
  await page.reload();
  await waitForGameScene(page);
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  assert.deepEqual(failed, []);
  assert.deepEqual(log.errors, []);
  await context.close();
});
