// The game in Debian's firefox-esr, driven over WebDriver BiDi: it starts, a
// window opens by finger and closes by key, a classic scrollbar leaves the
// collection its columns, and the page logs no error.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchFirefox } from '../scripts/lib/firefox.mjs';
import { PAST_INTRODUCTION, baseUrl, brokenWords, origin } from './helpers.mjs';

let browser;
before(async () => {
  browser = await launchFirefox();
});
after(async () => {
  await browser?.close();
});

test('in firefox-esr the game starts, the collection opens by touch with all its columns and closes with Escape; the shop keeps words whole', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await page.evaluateOnNewDocument(
    (text, at) => {
      if (location.origin === at && localStorage.getItem('tuber.snapshot.a') === null) localStorage.setItem('tuber.snapshot.a', text);
    },
    PAST_INTRODUCTION,
    origin,
  );
  await page.goto(baseUrl);
  await page.waitForFunction(() => window.__tuber?.state.scene === 'Game' && window.__tuber.state.firstGameFrameMs !== null, {
    timeout: 30_000,
  });
  await page.waitForSelector('[data-name="Cover_Front"]', { hidden: true, timeout: 15_000 });

  const opener = await page.waitForSelector('[data-name="Button_all_cards"]', { visible: true });
  const spot = await opener.boundingBox();
  await page.touchscreen.tap(spot.x + spot.width / 2, spot.y + spot.height / 2);
  await page.waitForSelector('[data-name="AllCards"]:not([data-closed])', { timeout: 5_000 });
  await new Promise((resolve) => setTimeout(resolve, 700));
  const columns = await page.$eval('[data-style~="cards-grid"]', (grid) => getComputedStyle(grid).gridTemplateColumns.split(' ').length);
  const scrollbar = await page.$eval('[data-name="Cards_list"]', (list) => list.offsetWidth - list.clientWidth);
  assert.equal(columns, 4, `four columns of cards beside a ${scrollbar} px scrollbar`);

  await page.keyboard.press('Escape');
  await page.waitForSelector('[data-name="AllCards"][data-closed]', { timeout: 5_000 });

  // On the narrowest phone, the shop's rows beside a classic scrollbar keep their words whole.
  await page.setViewport({ width: 320, height: 568, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await new Promise((resolve) => setTimeout(resolve, 300));
  const plus = await (await page.waitForSelector('[data-name="Comrades_counter_shop"]', { visible: true })).boundingBox();
  await page.touchscreen.tap(plus.x + plus.width / 2, plus.y + plus.height / 2);
  await page.waitForSelector('[data-name="Shop"]:not([data-closed])', { timeout: 5_000 });
  await new Promise((resolve) => setTimeout(resolve, 700));
  assert.deepEqual(await page.evaluate(brokenWords, '[data-style~="shop-thief-text"]'), []);
  // Every scrollbar drawn beside a list is a thin one.
  const wide = await page.evaluate(() =>
    [...document.querySelectorAll('#stage *, #overlays *')]
      .map((el) => {
        const style = getComputedStyle(el);
        const bar = el.offsetWidth - el.clientWidth - parseFloat(style.borderLeftWidth) - parseFloat(style.borderRightWidth);
        return { name: el.dataset.name ?? el.className, bar };
      })
      .filter(({ bar }) => bar > 8),
  );
  assert.deepEqual(wide, []);
  assert.deepEqual(errors, []);
  await context.close();
});
