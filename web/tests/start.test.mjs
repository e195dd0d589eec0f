// The page starts at a phone viewport: the cover's bar fills, the loading
// scene's bar shrinks, the game scene follows in parts, the page drawing
// between the steps, and nothing is fetched from another origin.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, foreignRequests, LOADING_FILL, LOADING_SCENE, phoneContext, startBrowser, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

test('a slow load shows the bar shrinking, then the game scene, without console errors', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  // Hold the loading scene for 2.5 s of frames so its bar has time to move.
  await page.goto(`${baseUrl}?loadingHold=2.5`);
  const fill = page.locator(`[data-name="${LOADING_FILL}"]`);
  await fill.waitFor({ state: 'attached', timeout: 20_000 });
  assert.equal(await page.evaluate(() => window.__tuber.state.scene), LOADING_SCENE);
  const first = Number(await fill.getAttribute('data-fill') ?? 1);
  await page.waitForFunction(
    (name) => Number(document.querySelector(`[data-name="${name}"]`)?.getAttribute('data-fill') ?? 1) < 0.95,
    LOADING_FILL,
    { timeout: 10_000 },
  );
  const later = Number(await fill.getAttribute('data-fill'));
  assert.ok(later < first, `fill went from ${first} to ${later}`);
  // The picture layer shrinks to the fill from its left end, so the bar really draws shorter.
  const drawn = await fill.locator('.pic').evaluate((el) => {
    const pic = el.getBoundingClientRect();
    const bar = el.parentElement.getBoundingClientRect();
    return { left: pic.left - bar.left, share: pic.width / (bar.width - 4) };
  });
  assert.ok(drawn.left <= 5 && drawn.share < 0.96, `the bar draws ${JSON.stringify(drawn)}`);

  await waitForGameScene(page);
  assert.equal(await page.locator(`[data-name="${LOADING_FILL}"]`).count(), 0, 'the loading scene is gone');
  assert.deepEqual(log.errors, []);
  assert.deepEqual(foreignRequests(log.requests), []);
  await context.close();
});

test('an ordinary start reaches the game scene with a phone layout', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  // The first producer's card is on the table, with a real button to buy it.
  await page.locator('[data-style~="producer"][data-name="Card_1"]').waitFor({ state: 'visible' });
  assert.equal(await page.locator('[data-style~="producer"][data-name="Card_1"] [data-name="Buy_button"]').evaluate((el) => el.tagName), 'BUTTON');
  const stage = await page.locator('#stage').boundingBox();
  assert.ok(stage && stage.width === 390 && stage.height === 844, `stage fills the phone: ${JSON.stringify(stage)}`);
  // Every rendered node names itself; every button is a real button of touch size.
  const unnamed = await page.locator('#stage [data-id]:not([data-name])').count();
  assert.equal(unnamed, 0);
  const small = await page.$$eval('#stage button[data-id]', (buttons) =>
    buttons
      .filter((b) => b.offsetParent !== null)
      .map((b) => b.getBoundingClientRect())
      .filter((r) => r.width > 0 && (r.width < 44 || r.height < 44)).length,
  );
  assert.equal(small, 0, 'visible buttons are at least 44 px');
  await page.screenshot({ path: 'test-results/start.png' });
  assert.deepEqual(log.errors, []);
  assert.deepEqual(foreignRequests(log.requests), []);
  await context.close();
});

test('the start yields to the page between its steps, the cover filling and the game scene coming in parts', async () => {
  const { context } = await phoneContext(browser);
  // Every time the page hands the main thread back, note where the start
  // stands: the cover's progress while it shows, then the scene.
  await context.addInitScript(() => {
    const seen = [];
    window.__yields = seen;
    const own = globalThis.scheduler?.yield?.bind(globalThis.scheduler);
    const fallback = () =>
      new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(null);
      });
    const note = () => {
      const cover = document.querySelector('.boot-cover');
      const stage = document.getElementById('stage');
      if (cover) seen.push(Number(cover.getAttribute('aria-valuenow')));
      else if (stage?.dataset.building !== undefined)
        seen.push(stage.querySelector(':scope > [data-leaving] [data-name="ProgressBar"]') ? 'building under the loading scene' : 'building bare');
      else seen.push(`scene ${document.documentElement.dataset.scene ?? ''}`);
    };
    globalThis.scheduler = Object.assign(Object.create(globalThis.scheduler ?? null), {
      yield: () => {
        note();
        return own ? own() : fallback();
      },
    });
  });
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  const yields = await page.evaluate(() => window.__yields);
  const cover = yields.filter((y) => typeof y === 'number');
  // One yield at least after each step of the content: the download, then a file each.
  assert.ok(new Set(cover).size >= 8, `the cover showed ${JSON.stringify(cover)}`);
  for (let i = 1; i < cover.length; i++) assert.ok(cover[i] >= cover[i - 1], `the cover went back: ${JSON.stringify(cover)}`);
  assert.equal(cover.at(-1), 100, 'the cover is full when the game takes over');
  // The cover comes first, then the game's own loading scene.
  const firstScene = yields.findIndex((y) => typeof y === 'string');
  assert.ok(firstScene > 0 && yields.slice(firstScene).every((y) => typeof y === 'string'), JSON.stringify(yields));
  assert.ok(yields.includes(`scene ${LOADING_SCENE}`), JSON.stringify(yields));
  // The game scene is built over several tasks, hidden under the loading scene until whole.
  const building = yields.filter((y) => typeof y === 'string' && y.startsWith('building'));
  assert.ok(building.length >= 2, `the game scene came in ${building.length + 1} parts: ${JSON.stringify(yields)}`);
  assert.ok(building.every((y) => y === 'building under the loading scene'), JSON.stringify(building));
  assert.equal(await page.locator('#stage [data-leaving]').count(), 0, 'the loading scene is gone');
  assert.equal(await page.locator('#stage[data-building]').count(), 0);
  await context.close();
});
