// The reminder permission: never asked on the first taps; the game says why
// when the player comes back after first leaving, or switches reminders on,
// and the browser is asked only from the player's "Allow".
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, phoneContext, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const PROMPT = '.reminder-offer';

/** A phone context whose browser has not been asked yet and counts the asks. */
async function undecidedContext() {
  const { context, log } = await phoneContext(browser);
  await context.addInitScript(() => {
    window.__permissionAsks = 0;
    Object.defineProperty(Notification, 'permission', { configurable: true, get: () => 'default' });
    Notification.requestPermission = () => {
      window.__permissionAsks++;
      return Promise.resolve('default');
    };
  });
  return { context, log };
}

const asks = (page) => page.evaluate(() => window.__permissionAsks);

async function setVisibility(page, state) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => value });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value === 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

test('first taps ask nothing; coming back after leaving explains, and only Allow asks the browser', async () => {
  const { context, log } = await undecidedContext();
  const page = await openGame(context);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  for (let i = 0; i < 3; i++) await page.locator('[data-name="Card_1"] [data-name="Panel"]').tap();
  assert.equal(await asks(page), 0);
  assert.equal(await page.locator(PROMPT).count(), 0);

  await setVisibility(page, 'hidden');
  await setVisibility(page, 'visible');
  await page.locator(PROMPT).waitFor();
  assert.match(await page.locator(PROMPT).textContent(), /remind/i);
  assert.equal(await asks(page), 0, 'the sentence comes first');
  await page.locator('.reminder-offer-accept').tap();
  assert.equal(await asks(page), 1);
  assert.equal(await page.locator(PROMPT).count(), 0);

  // Told once: leaving again does not bring it back, not even after a reload.
  await page.reload();
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  await setVisibility(page, 'hidden');
  await setVisibility(page, 'visible');
  await page.waitForTimeout(200);
  assert.equal(await page.locator(PROMPT).count(), 0);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('switching reminders on in the settings explains first; Not now asks nothing', async () => {
  const { context, log } = await undecidedContext();
  const page = await openGame(context);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  await page.locator('[data-name="Top_bar"] > [data-name="Level"]').tap();
  await page.waitForTimeout(400);
  await page.locator('[data-name="Button_settings"]').tap();
  await page.waitForTimeout(400);
  await page.locator('[data-name="Notif_on"]').tap();
  await page.locator(PROMPT).waitFor();
  await page.locator('.reminder-offer-later').tap();
  assert.equal(await page.locator(PROMPT).count(), 0);
  assert.equal(await asks(page), 0);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the reason is given in the game language', async () => {
  const { context, log } = await undecidedContext();
  await context.addInitScript(() => Object.defineProperty(navigator, 'language', { get: () => 'ru-RU' }));
  const page = await openGame(context);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  await setVisibility(page, 'hidden');
  await setVisibility(page, 'visible');
  await page.locator(PROMPT).waitFor();
  const text = await page.locator(PROMPT).textContent();
  assert.match(text, /напомина/i);
  assert.doesNotMatch(text, /Localization\./);
  assert.equal((await page.locator('.reminder-offer-later').textContent()).trim(), 'Не сейчас');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the worker shows the latest due reminder once and keeps the later ones', async () => {
  const { context, log } = await phoneContext(browser);
  await context.grantPermissions(['notifications']);
  const page = await openGame(context);
  const result = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    const now = Date.now();
    const schedule = [
      { at: now - 7_200_000, title: 'older', text: 'a', icon: 'clock' },
      { at: now - 3_600_000, title: 'latest due', text: 'b', icon: 'clock' },
      { at: now + 86_400_000, title: 'tomorrow', text: 'c', icon: 'clock' },
    ];
    const cache = await caches.open('tt-reminders');
    await cache.put('./reminders.json', new Response(JSON.stringify(schedule)));
    const shownTitles = async () => (await reg.getNotifications()).map((n) => n.title);
    const waitFor = async (test) => {
      for (let i = 0; i < 100; i++) {
        const titles = await shownTitles();
        if (test(titles)) return titles;
        await new Promise((r) => setTimeout(r, 50));
      }
      return shownTitles();
    };
    reg.active.postMessage({ type: 'tuber-reminders-due' });
    const first = await waitFor((t) => t.length > 0);
    // Asked again: nothing more is due.
    reg.active.postMessage({ type: 'tuber-reminders-due' });
    await new Promise((r) => setTimeout(r, 300));
    const second = await shownTitles();
    const left = await (await cache.match('./reminders.json')).json();
    return { first, second, left: left.map((r) => r.title) };
  });
  assert.deepEqual(result.first, ['latest due']);
  assert.deepEqual(result.second, ['latest due']);
  assert.deepEqual(result.left, ['tomorrow']);
  assert.deepEqual(log.errors, []);
  await context.close();
});
