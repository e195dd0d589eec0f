// The page starts at a phone viewport: the loading scene's bar shrinks, the
// game scene follows, and nothing is fetched from another origin.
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
