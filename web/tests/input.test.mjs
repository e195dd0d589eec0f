// Taps reach the game through the bridge and come back as scene changes.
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

const closed = (page, name) =>
  page.locator(`[data-name="${name}"]`).evaluate((el) => /scale3d\(0, 0, 0\)/.test(el.style.transform));

test('tapping the level opens the main menu and its close button shuts it', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  assert.equal(await closed(page, 'MainMenu'), true);
  // The front cover turns away over the first seconds; taps land once it has.
  await page.locator('[data-name="Top_bar"] > [data-name="Level"]').tap({ timeout: 10_000 });
  await page.waitForFunction(() => !/scale3d\(0, 0, 0\)/.test(document.querySelector('[data-name="MainMenu"]').style.transform));
  await page.locator('[data-name="MainMenu_close"]').tap();
  await page.waitForFunction(() => /scale3d\(0, 0, 0\)/.test(document.querySelector('[data-name="MainMenu"]').style.transform), null, {
    timeout: 5_000,
  });
  assert.deepEqual(log.errors, []);
  await context.close();
});
