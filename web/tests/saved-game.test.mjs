// The saved game: written to localStorage with one setItem per save beside
// the previous one, restored after a reload, and a damaged snapshot never
// stops the game.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, phoneContext, startBrowser, waitForGameScene } from './helpers.mjs';

const SLOTS = ['tuber.snapshot.a', 'tuber.snapshot.b'];

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

async function open(context) {
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  return page;
}

const storeGet = (page, kind, key) => page.evaluate(([k, n]) => window.__tuber.storeGet(k, n), [kind, key]);
const storeSet = (page, kind, key, value) =>
  page.evaluate(([k, n, v]) => window.__tuber.storeSet(k, n, v), [kind, key, value]);
const slots = (page) => page.evaluate((keys) => keys.map((k) => localStorage.getItem(k)), SLOTS);
const generation = (text) => Number(/^save (\d+)$/m.exec(text ?? '')?.[1] ?? -1);

test('values written before a reload are there after it (saved on pagehide)', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await open(context);
  assert.equal(await storeSet(page, 'string', 'web_test_text', 'Картофель 🥔'), true);
  assert.equal(await storeSet(page, 'int', 'web_test_count', '41'), true);
  assert.equal(await storeSet(page, 'float', 'web_test_rate', '0.25'), true);
  await page.reload();
  await waitForGameScene(page);
  assert.equal(await storeGet(page, 'string', 'web_test_text'), 'Картофель 🥔');
  assert.equal(await storeGet(page, 'int', 'web_test_count'), '41');
  assert.equal(await storeGet(page, 'float', 'web_test_rate'), '0.25');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the game counts its starts across reloads', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await open(context);
  const first = Number(await storeGet(page, 'int', 'Start_time_count'));
  assert.ok(first >= 1, `a start was counted: ${first}`);
  await page.reload();
  await waitForGameScene(page);
  assert.equal(Number(await storeGet(page, 'int', 'Start_time_count')), first + 1);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('each save goes to the other slot, so the previous snapshot stays as a backup', async () => {
  const { context } = await phoneContext(browser);
  const page = await open(context);
  await storeSet(page, 'int', 'web_test_step', '1');
  await page.evaluate(() => window.__tuber.save());
  const [a1, b1] = await slots(page);
  await storeSet(page, 'int', 'web_test_step', '2');
  await page.evaluate(() => window.__tuber.save());
  const [a2, b2] = await slots(page);
  const written1 = a1 !== null && generation(a1) > generation(b1) ? 'a' : 'b';
  const written2 = generation(a2) > generation(b2) ? 'a' : 'b';
  assert.notEqual(written1, written2, 'consecutive saves alternate slots');
  assert.equal(Math.abs(generation(a2) - generation(b2)), 1, 'the backup is one save older');
  await context.close();
});

// Damage to apply to the saved slots before the game reads them at the next start.
const damages = [
  {
    name: 'the newest snapshot cut short: the backup wins',
    damage: 'cut-newest',
  },
  {
    name: 'the newest snapshot with a flipped character: the backup wins',
    damage: 'flip-newest',
  },
  {
    name: 'both snapshots unreadable: a fresh game starts and the damaged ones are kept aside',
    damage: 'both',
  },
];

for (const { name, damage } of damages) {
  test(`damaged saved game: ${name}`, async () => {
    const { context, log } = await phoneContext(browser);
    const page = await open(context);
    await storeSet(page, 'int', 'web_test_step', '1');
    await page.evaluate(() => window.__tuber.save());
    await storeSet(page, 'int', 'web_test_step', '2');
    await page.evaluate(() => window.__tuber.save());
    // Damage the slots as the next page starts, before the game reads them.
    await context.addInitScript(
      ([keys, how, origin]) => {
        if (location.origin !== origin || sessionStorage.getItem('damaged')) return;
        sessionStorage.setItem('damaged', '1');
        const texts = keys.map((k) => localStorage.getItem(k) ?? '');
        const gen = (t) => Number(/^save (\d+)$/m.exec(t)?.[1] ?? -1);
        const newest = gen(texts[0]) > gen(texts[1]) ? 0 : 1;
        const cut = (t) => t.slice(0, Math.floor(t.length / 2));
        const flip = (t) => {
          const i = t.indexOf('web_test_step');
          return t.slice(0, i) + 'X' + t.slice(i + 1);
        };
        // What the game must read: the backup's value, or nothing at all.
        const backup = /^i\tweb_test_step\t(\d+)$/m.exec(texts[1 - newest])?.[1];
        sessionStorage.setItem('expected', how === 'both' ? '0' : backup ?? 'missing');
        if (how === 'cut-newest') localStorage.setItem(keys[newest], cut(texts[newest]));
        if (how === 'flip-newest') localStorage.setItem(keys[newest], flip(texts[newest]));
        if (how === 'both') keys.forEach((k, i) => localStorage.setItem(k, cut(texts[i])));
      },
      [SLOTS, damage, new URL(baseUrl).origin],
    );
    const next = await context.newPage();
    await page.close();
    await next.goto(baseUrl);
    await waitForGameScene(next);
    const expected = await next.evaluate(() => sessionStorage.getItem('expected'));
    assert.notEqual(expected, 'missing', 'the backup holds the test value');
    assert.equal(await storeGet(next, 'int', 'web_test_step'), expected);
    assert.ok(log.warnings.some((w) => w.includes('Saved game skipped')), 'the damage is reported on the console');
    if (damage === 'both') {
      const kept = await next.evaluate(() => localStorage.getItem('tuber.snapshot.damaged'));
      assert.ok(kept && JSON.parse(kept).snapshots.length === 2);
    }
    assert.deepEqual(log.errors, []);
    await context.close();
  });
}
