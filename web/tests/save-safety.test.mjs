// What the saves keep through the worst cases: a tab killed right after an
// autosave, a game saved before saves carried a version, a game from a newer
// build, and damaged saves that cannot be kept aside because storage is full.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { phone } from '../scripts/lib/chromium.mjs';
import { amount, baseUrl, origin, phoneContext, runToGame, startBrowser, waitForGameScene } from './helpers.mjs';

const SLOTS = ['tuber.snapshot.a', 'tuber.snapshot.b'];
const FIXTURE = readFileSync(new URL('../../tests/saves/unversioned-e911f5a.snapshot', import.meta.url), 'utf8');
const FIXTURE_V1 = readFileSync(new URL('../../tests/saves/v1-9c97b0b.snapshot', import.meta.url), 'utf8');

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const generation = (text) => Number(/^save (\d+)$/m.exec(text ?? '')?.[1] ?? -1);
const entry = (text, kind, key) => new RegExp(`^${kind}\\t${key}\\t(.*)$`, 'm').exec(text ?? '')?.[1];
const newest = (texts) => (generation(texts[0]) > generation(texts[1]) ? texts[0] : texts[1]);
const slotsOf = (page) => page.evaluate((keys) => keys.map((k) => localStorage.getItem(k)), SLOTS);
const label = (page, path) =>
  page
    .locator(path.split('/').map((name) => `[data-name="${name}"]`).join(' '))
    .first()
    .evaluate((el) => el.textContent);

/** A tap as the page's input sees it (the faked clock holds Playwright's own waits). */
const press = (page, selector) =>
  page.evaluate((sel) => {
    const button = document.querySelector(sel)?.closest('button');
    if (!button) throw new Error(`no button at ${sel}`);
    if (button.disabled) throw new Error(`${sel} is disabled`);
    button.click();
  }, selector);

/** Puts texts into the slots before the game of the next load reads them (once). */
async function seedSlots(context, texts) {
  await context.addInitScript(
    ([keys, values, at]) => {
      if (location.origin !== at || sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      keys.forEach((k, i) => (values[i] === null ? localStorage.removeItem(k) : localStorage.setItem(k, values[i])));
    },
    [SLOTS, texts, origin],
  );
}

// The snapshot's CRC-32, to seal a text the test changed.
function crc32(text) {
  let crc = ~0;
  for (const byte of new TextEncoder().encode(text)) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (~crc >>> 0).toString(16).padStart(8, '0');
}

/** The snapshot with one more int entry, sealed again. */
function withInt(text, key, value) {
  const lines = text.split('\n');
  const end = /^end (\d+) [0-9a-f]{8}$/.exec(lines.at(-2));
  const body = [lines[0], lines[1], `i\t${key}\t${value}`, ...lines.slice(2, -2)].join('\n') + '\n';
  return `${body}end ${Number(end[1]) + 1} ${crc32(body)}\n`;
}

/** The snapshot with `key` holding `value` (its line replaced, or one more line), sealed again. */
function withEntry(text, kind, key, value) {
  const lines = text.split('\n');
  const end = /^end (\d+) [0-9a-f]{8}$/.exec(lines.at(-2));
  const entries = lines.slice(2, -2);
  const at = entries.findIndex((line) => line.startsWith(`${kind}\t${key}\t`));
  if (at >= 0) entries[at] = `${kind}\t${key}\t${value}`;
  else entries.unshift(`${kind}\t${key}\t${value}`);
  const body = [lines[0], lines[1], ...entries].join('\n') + '\n';
  return `${body}end ${Number(end[1]) + (at >= 0 ? 0 : 1)} ${crc32(body)}\n`;
}

test('a tab killed right after an autosave comes back to what that autosave saw', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.clock.install();
  await page.goto(baseUrl);
  await runToGame(page);
  // Some potato and comrades, then play: a unit bought and a cycle run by hand.
  await page.evaluate(() => {
    window.__tuber.storeSet('string', 'CurrentPotato_All_potato_1', '50');
    window.__tuber.storeSet('string', 'CurrentComrades', '40');
    window.__tuber.save();
    window.__tuber.halt();
  });
  await page.reload();
  await runToGame(page);
  await page.clock.runFor(600); // the buy check
  await press(page, '[data-name="Card_1"] [data-name="Buy_button"]');
  await press(page, '[data-name="Card_1"] [data-name="Panel"]');
  await page.clock.runFor(1500); // the cycle ends, and the buy check has run
  const potato = await label(page, 'All_potato_1');
  const count = await label(page, 'Card_1/All_count_object');
  assert.notEqual(amount(potato), 50, 'the purchase and the cycle changed the potato');
  assert.equal(count.trim(), '2');

  // Up to the next autosave and no further.
  const saves = await page.evaluate(() => window.__tuber.state.saves);
  for (let i = 0; i < 400 && (await page.evaluate(() => window.__tuber.state.saves)) === saves; i++)
    await page.clock.runFor(100);
  const comrades = amount(await label(page, 'All_comrades'));
  const saved = newest(await slotsOf(page));
  assert.equal(entry(saved, 's', 'CurrentPotato_All_potato_1'), potato, 'the autosave wrote the potato label');
  assert.equal(entry(saved, 's', 'Card_1_allCount'), count);
  assert.ok(Math.abs(amount(entry(saved, 's', 'CurrentComrades')) - comrades) <= 2, 'and the comrade total');

  // Killed: no pagehide, no visibilitychange, no quit save.
  const cdp = await context.newCDPSession(page);
  const crashed = page.waitForEvent('crash');
  void cdp.send('Page.crash').catch(() => {}); // answered by no one: the page is gone
  await crashed;
  const state = await context.storageState();
  const kept = state.origins.find((o) => o.origin === origin).localStorage;
  const keptNewest = newest(SLOTS.map((k) => kept.find((e) => e.name === k)?.value));
  assert.equal(generation(keptNewest), generation(saved), 'nothing was saved after the autosave');

  // Reopened with what the storage kept (a context of its own, on the real clock).
  const reopened = await browser.newContext({ ...phone, storageState: state });
  const next = await reopened.newPage();
  await next.goto(baseUrl);
  await waitForGameScene(next);
  assert.equal(await label(next, 'All_potato_1'), potato);
  assert.equal(await label(next, 'Card_1/All_count_object'), count);
  assert.ok(amount(await label(next, 'All_comrades')) >= amount(entry(saved, 's', 'CurrentComrades')));
  assert.deepEqual(log.errors, []);
  await reopened.close();
  await context.close();
});

test('a game the page saved before saves carried a version opens and plays on', async () => {
  const { context, log } = await phoneContext(browser);
  await seedSlots(context, [FIXTURE, null]);
  const page = await context.newPage();
  // Just after that game's close time (1:21:06 PM): no time away to credit.
  await page.clock.install({ time: new Date(2024, 0, 1, 13, 21, 16) });
  await page.goto(baseUrl);
  await runToGame(page);
  const expected = {
    'All_potato_1': '228.496AA',
    'All_comrades': '362 ',
    'Card_1/All_count_object': '1.318AA',
    'Card_5/All_count_object': '45.775K',
  };
  for (const [path, text] of Object.entries(expected)) assert.equal(await label(page, path), text, path);
  assert.equal(await page.locator('[data-name="Buy_biom_2"]').first().isVisible(), false, 'biome 2 stays bought');
  // The second biome's page is made as it first opens: frames of no time take the taps there and back.
  const tabOver = async (n) => {
    await press(page, `[data-name="Button_tab_${n}"]`);
    await page.evaluate(() => window.__tuber.step(0));
  };
  await tabOver(2);
  const secondBiome = { 'All_potato_2': '146.548B', 'Card_11/All_count_object': '1.5M', 'Card_14/All_count_object': '1' };
  for (const [path, text] of Object.entries(secondBiome)) assert.equal(await label(page, path), text, path);
  await tabOver(1);

  // Play on: a cycle by hand, a unit of Card_5 (13 comrades), then close and reopen.
  await press(page, '[data-name="Card_1"] [data-name="Panel"]');
  await page.clock.runFor(1500);
  const potato = await label(page, 'All_potato_1');
  assert.ok(amount(potato.replace('AA', '')) > 228.496 && potato.endsWith('AA'), potato);
  await press(page, '[data-name="Card_5"] [data-name="Buy_button"]');
  await page.clock.runFor(100); // the frame that draws it
  assert.equal(await label(page, 'Card_5/All_count_object'), '45.776K');
  const comrades = await label(page, 'All_comrades');
  await page.reload(); // pagehide: the quit save
  await runToGame(page);
  assert.equal(await label(page, 'All_potato_1'), potato);
  assert.equal(await label(page, 'Card_5/All_count_object'), '45.776K');
  assert.ok(amount(await label(page, 'All_comrades')) >= amount(comrades));
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'SaveVersion')), '1');
  assert.equal(entry(newest(await slotsOf(page)), 'i', 'SaveVersion'), '1', 'the version is in the snapshot');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a saved game holding values the game never writes opens with each repaired, logged and saved so', async () => {
  const { context, log } = await phoneContext(browser);
  let damaged = withEntry(FIXTURE, 's', 'AllGold', '-5000');
  damaged = withEntry(damaged, 's', 'AllOI', '9'.repeat(400));
  damaged = withEntry(damaged, 'i', 'LevelPlayer', '2147483647');
  damaged = withEntry(damaged, 'f', 'Card_1Time', '1e+38');
  await seedSlots(context, [damaged, null]);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  const stored = (kind, key) => page.evaluate(([k, n]) => window.__tuber.storeGet(k, n), [kind, key]);
  assert.equal(await stored('string', 'AllGold'), '0');
  assert.equal(await stored('string', 'AllOI'), '9223372036854775807');
  assert.equal(await stored('int', 'LevelPlayer'), '2457');
  assert.equal(await stored('float', 'Card_1Time'), '1');
  assert.equal(await label(page, 'All_gold'), '0');
  for (const key of ['AllGold', 'AllOI', 'LevelPlayer', 'Card_1Time'])
    assert.ok(log.warnings.some((w) => w.includes(`"${key}"`) && w.includes('repaired')), `the repair of ${key} is logged`);
  await page.evaluate(() => window.__tuber.save());
  const saved = newest(await slotsOf(page));
  assert.equal(entry(saved, 's', 'AllGold'), '0');
  assert.equal(entry(saved, 'i', 'LevelPlayer'), '2457');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a game the page saved at version 1 opens with its level, currencies, potato and comrades, and plays on', async () => {
  const { context, log } = await phoneContext(browser);
  await seedSlots(context, [FIXTURE_V1, null]);
  const page = await context.newPage();
  // At that game's close time (1:20:56 PM): no time away to credit.
  await page.clock.install({ time: new Date(2024, 0, 1, 13, 20, 56) });
  await page.goto(baseUrl);
  await runToGame(page);
  const expected = {
    All_OI: '1096',
    All_gold: '58',
    'Card_1/All_count_object': entry(FIXTURE_V1, 's', 'Card_1_allCount'),
  };
  for (const [path, text] of Object.entries(expected)) assert.equal(await label(page, path), text, path);
  // Its producers run on their own: the first frames add a little to what it held.
  const held = {
    All_potato_1: entry(FIXTURE_V1, 's', 'CurrentPotato_All_potato_1'),
    All_comrades: entry(FIXTURE_V1, 's', 'CurrentComrades'),
  };
  for (const [path, text] of Object.entries(held)) {
    const shown = amount(await label(page, path));
    assert.ok(shown >= amount(text) && shown <= amount(text) * 1.05, `${path}: ${shown} from ${text}`);
  }
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'LevelPlayer')), '6');
  assert.equal(await page.locator('[data-name="Buy_biom_2"]').first().isVisible(), false, 'biome 2 stays bought');
  assert.ok(!log.warnings.some((w) => w.includes('never writes')), 'nothing in it needed repair');

  // Play on: a cycle by hand, then close and reopen.
  await press(page, '[data-name="Card_1"] [data-name="Panel"]');
  await page.clock.runFor(1500);
  const potato = await label(page, 'All_potato_1');
  await page.reload(); // pagehide: the quit save
  await runToGame(page);
  assert.ok(amount(await label(page, 'All_potato_1')) >= amount(potato));
  assert.equal(await label(page, 'All_OI'), '1096');
  assert.equal(entry(newest(await slotsOf(page)), 'i', 'SaveVersion'), '1');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a game from a newer build is kept as it is and the player is told, not handed a fresh game', async () => {
  const { context } = await phoneContext(browser);
  const newer = withInt(FIXTURE, 'SaveVersion', 99);
  await seedSlots(context, [newer, FIXTURE]);
  const page = await context.newPage();
  await page.goto(baseUrl);
  const notice = page.locator('.saved-game-notice[data-trouble="newer-version"]');
  await notice.waitFor();
  assert.match(await notice.textContent(), /newer version/);
  assert.equal(await page.evaluate(() => window.__tuber.state.scene), '', 'no game started');
  await page.evaluate(() => window.__tuber.save());
  await page.reload(); // pagehide of the page that showed the notice
  await notice.waitFor();
  assert.deepEqual(await slotsOf(page), [newer, FIXTURE], 'both slots untouched');
  await context.close();
});

test('damaged saves that cannot be kept aside for want of room are never saved over', async () => {
  const { context, log } = await phoneContext(browser);
  const cut = (text) => text.slice(0, Math.floor(text.length / 2));
  const damaged = [cut(FIXTURE), cut(withInt(FIXTURE, 'Kept', 1))];
  await seedSlots(context, damaged);
  // Storage too full for the copy: the copy's setItem fails as a full storage does.
  await context.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (String(key).startsWith('tuber.snapshot.damaged')) throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  const page = await context.newPage();
  await page.goto(baseUrl);
  await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null && window.__tuber.state.scene === 'Game');
  const notice = page.locator('.saved-game-notice[data-trouble="damaged-not-kept"]');
  assert.match(await notice.textContent(), /not being saved/);
  await page.evaluate(() => window.__tuber.save());
  await page.reload();
  await page.waitForFunction(() => window.__tuber?.state.scene === 'Game');
  assert.deepEqual(await slotsOf(page), damaged, 'the damaged saves are still there');
  assert.ok(log.warnings.some((w) => w.includes('could not be kept aside')));
  // The notice goes away with its button, and takes no taps once gone.
  await page.locator('.saved-game-notice button').click();
  assert.equal(await notice.count(), 0);
  await context.close();
});

test('damaged saves kept aside earlier stay: a new copy takes the next free key', async () => {
  const { context } = await phoneContext(browser);
  const cut = (text) => text.slice(0, Math.floor(text.length / 2));
  const damaged = [cut(FIXTURE), cut(withInt(FIXTURE, 'Kept', 1))];
  await seedSlots(context, damaged);
  await context.addInitScript((at) => {
    if (location.origin === at && !localStorage.getItem('tuber.snapshot.damaged'))
      localStorage.setItem('tuber.snapshot.damaged', 'kept from an earlier start');
  }, origin);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  const [earlier, copy] = await page.evaluate(() => [
    localStorage.getItem('tuber.snapshot.damaged'),
    localStorage.getItem('tuber.snapshot.damaged.2'),
  ]);
  assert.equal(earlier, 'kept from an earlier start');
  assert.deepEqual(JSON.parse(copy).snapshots, damaged);
  assert.equal(await page.locator('.saved-game-notice').count(), 0, 'nothing to tell: the copy was kept');
  await context.close();
});
