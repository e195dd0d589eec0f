// The offer to install the game: never on the first visit, once on a later
// one when the browser says the game can be installed, and the browser's
// prompt only from the player's "Install".
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, phoneContext, startBrowser, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const OFFER = '.install-offer';

/** The browser's event, as a page that can be installed receives it; counts the prompts. */
async function offerInstall(page) {
  await page.evaluate(() => {
    window.__installPrompts ??= 0;
    const event = new Event('beforeinstallprompt', { cancelable: true });
    event.prompt = () => {
      window.__installPrompts++;
      return Promise.resolve({ outcome: 'dismissed' });
    };
    window.dispatchEvent(event);
    window.__installDefaultPrevented = event.defaultPrevented;
  });
}

async function reload(page) {
  await page.reload();
  await waitForGameScene(page);
}

test('offered once, on a visit after the first; Install prompts from the tap', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await offerInstall(page);
  assert.equal(await page.evaluate(() => window.__installDefaultPrevented), true, "the browser's own bar waits");
  await page.waitForTimeout(200);
  assert.equal(await page.locator(OFFER).count(), 0, 'not on the first visit');

  await reload(page);
  await offerInstall(page);
  await page.locator(OFFER).waitFor();
  const texts = await page.evaluate(() => ({
    why: window.__tuber.bridge.text('Localization.install_why'),
    accept: window.__tuber.bridge.text('Localization.install_accept'),
  }));
  assert.match(await page.locator(OFFER).textContent(), new RegExp(texts.why.slice(0, 20)));
  assert.equal(await page.evaluate(() => window.__installPrompts), 0, 'the panel comes first');
  await page.locator('.install-offer-accept').tap();
  assert.equal(await page.evaluate(() => window.__installPrompts), 1);
  assert.equal(await page.locator(OFFER).count(), 0);

  await reload(page);
  await offerInstall(page);
  await page.waitForTimeout(200);
  assert.equal(await page.locator(OFFER).count(), 0, 'offered once only');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('Not now also ends the offer for good', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await reload(page);
  await offerInstall(page);
  await page.locator('.install-offer-later').tap();
  assert.equal(await page.locator(OFFER).count(), 0);
  await reload(page);
  await offerInstall(page);
  await page.waitForTimeout(200);
  assert.equal(await page.locator(OFFER).count(), 0);
  assert.equal(await page.evaluate(() => window.__installPrompts), 0);
  assert.deepEqual(log.errors, []);
  await context.close();
});
