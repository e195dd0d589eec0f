// The missions panel on a phone: a new game's three missions, the first one
// completed by producing by hand, its reward button, the loot-box window
// that button opens with the chest's contents, and the claim: OI, gold and
// cards credited once, and the reward window revealing each of them; a tap on
// a mission opens its window with its full name, progress and chest odds.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { amount, fingerTap, openGame, phoneContext, seedAndReload, startBrowser, textOf } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const slot = (n) => `[data-name="Mission_${n}"]`;
const progressOf = (n) => `${slot(n)} [data-name="Mission_progress_text"]`;
const rewardOf = (n) => `${slot(n)} [data-name="Mission_reward"]`;
const LOOT_BOX = '[data-name="LootBox"]';
const s = (key, value) => ['string', key, value];

/** Waits until the element's text matches the pattern; returns the text. */
async function waitForText(page, selector, pattern, timeout = 10_000) {
  const handle = await page.waitForFunction(
    ([sel, source]) => {
      const text = document.querySelector(sel)?.textContent.trim() ?? '';
      return new RegExp(source).test(text) ? text : null;
    },
    [selector, pattern.source],
    { timeout },
  );
  return handle.jsonValue();
}

test('a new game completes its first mission by hand, its reward button shows the chest, and the claim credits it once and reveals each reward', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  for (const n of [1, 2, 3]) {
    await waitForText(page, progressOf(n), /^0\/\S+$/);
    assert.equal(await page.locator(rewardOf(n)).isVisible(), false, `mission ${n} is not done yet`);
    assert.notEqual(await textOf(page, `${slot(n)} [data-name="Mission_name"]`), '');
  }
  const price = amount((await textOf(page, progressOf(1))).split('/')[1]);
  assert.ok(price < 1e6, 'a price a few taps short is written in units or thousands');

  // The first mission measures the first biome's potato: bring it to a few
  // short of the price (as the game writes amounts), then produce the rest by hand.
  const short = price < 1000 ? String(price - 2) : `${((price - 2) / 1000).toFixed(3)}K`;
  await seedAndReload(page, [s('All_potato_1_allCount_start', '0'), s('All_potato_1_allCount', short)]);
  await waitForText(page, progressOf(1), /^[1-9]\S*\s*\//);
  assert.equal(await page.locator(rewardOf(1)).isVisible(), false, 'two short of the price');
  const produce = page.locator('[data-name="Card_1"] [data-name="Panel"]');
  const reward = page.locator(rewardOf(1));
  for (let i = 0; i < 20 && !(await reward.isVisible()); i++) {
    await produce.tap();
    await page.waitForTimeout(400);
  }
  await reward.waitFor({ state: 'visible' });
  assert.equal(await page.locator(`${slot(1)} [data-name="Mission_progress"]`).isVisible(), false);
  assert.equal(await page.locator(rewardOf(2)).isVisible(), false, 'only the finished mission turns');
  const box = await reward.boundingBox();
  assert.ok(box.width >= 44 && box.height >= 44, 'the reward button is a fingertip wide');

  await reward.tap();
  await page.locator(`${LOOT_BOX} [data-name="LootBox_claim_0"]`).waitFor({ state: 'visible' });
  assert.equal(await page.locator(`${LOOT_BOX}[data-closed]`).count(), 0);
  assert.notEqual(await textOf(page, '[data-name="LootBox_title"]'), '');
  assert.equal(await textOf(page, '[data-name="LootBox_subtitle"]'), 'Wooden Chest');
  assert.match(await textOf(page, '[data-name="LootBox_oi_text"]'), /^\d+-\d+$/);
  assert.match(await textOf(page, '[data-name="LootBox_cards_text"]'), /^[1-9]\d*$/);
  assert.equal(await textOf(page, '[data-name="LootBox_claim_text_0"]'), 'Claim');
  for (const v of [1, 2, 3, 4]) {
    assert.equal(await page.locator(`[data-name="LootBox_variant_${v}"]`).isVisible(), false, `variant ${v} is hidden`);
  }
  assert.equal(await page.locator('[data-name="LootBox_atleast"]').isVisible(), false, 'no guarantees at level one');
  // The window's parts lie inside the screen.
  const viewport = page.viewportSize();
  for (const part of ['LootBox_chest_back', 'LootBox_oi', 'LootBox_cards', 'LootBox_claim_0']) {
    const r = await page.locator(`[data-name="${part}"]`).boundingBox();
    assert.ok(r && r.x >= 0 && r.y >= 0 && r.x + r.width <= viewport.width && r.y + r.height <= viewport.height, part);
  }

  // The claim credits the chest at once, within the ranges the window showed.
  const [lowOI, highOI] = (await textOf(page, '[data-name="LootBox_oi_text"]')).split('-').map(Number);
  const cards = Number(await textOf(page, '[data-name="LootBox_cards_text"]'));
  const oiBefore = Number(await textOf(page, '[data-name="All_OI"]'));
  const goldBefore = Number(await textOf(page, '[data-name="All_gold"]'));
  await page.locator('[data-name="LootBox_claim_0"]').tap();
  await page.locator('[data-name="Reward_chest"]').waitFor({ state: 'visible' });
  const oi = Number(await textOf(page, '[data-name="All_OI"]')) - oiBefore;
  const gold = Number(await textOf(page, '[data-name="All_gold"]')) - goldBefore;
  assert.ok(oi >= lowOI && oi <= highOI, `OI ${oi} within ${lowOI}-${highOI}`);
  assert.ok(gold > 0, 'the chest held gold');
  const store = (key) => page.evaluate((k) => window.__tuber.storeGet('string', k), key);
  assert.equal(amount(await store('Cards_allCount')), cards);
  assert.equal(await store('AllOI'), String(oiBefore + oi));

  // The chest opens on a tap and reveals each reward, one tap each: the OI,
  // the gold, then every card the draw gave.
  await page.locator('[data-name="Reward_chest"]').tap();
  const card = page.locator('[data-name="Reward_card"]');
  const amountShown = page.locator('[data-name="Reward_card_amount"]');
  const next = page.locator('[data-name="Reward_tap"]');
  await card.waitFor({ state: 'visible' });
  await page.locator('[data-name="Reward_info_oi"]').waitFor({ state: 'visible' });
  assert.equal(await amountShown.textContent(), String(oi));
  assert.equal(await textOf(page, '[data-name="Reward_total_oi_value"]'), String(oiBefore + oi));
  await next.tap();
  await page.locator('[data-name="Reward_info_oi_title"]').filter({ hasText: 'Gold' }).waitFor();
  assert.equal(await amountShown.textContent(), String(gold));
  let revealedCards = 0;
  for (let copies = 0; copies < cards; revealedCards++) {
    await next.tap();
    await page.locator('[data-name="Reward_info_card"]').waitFor({ state: 'visible' });
    const shown = await amountShown.textContent();
    assert.match(shown, /^x[1-9]\d*$/, 'a card shows its copies');
    copies += Number(shown.slice(1));
    assert.ok(copies <= cards, 'no more copies revealed than the chest held');
    assert.notEqual(await textOf(page, '[data-name="Reward_info_card_name"]'), '');
    assert.equal(await textOf(page, '[data-name="Reward_info_card_level"]'), 'Level 1');
  }
  assert.ok(revealedCards >= 1);

  // The summary lists the entries; its close shuts both windows and credits nothing more.
  await next.tap();
  await page.locator('[data-name="Reward_summary"]').waitFor({ state: 'visible' });
  assert.equal(await page.locator('[data-name="Reward_reveal"]').isVisible(), false);
  const entriesShown = () => page.locator('[data-style~="reward-entry"]:not([hidden])').count();
  assert.equal(await entriesShown(), 2 + revealedCards, 'the OI, the gold and each card');
  const close = page.locator('[data-name="Reward_close"]');
  await close.waitFor({ state: 'visible' });
  for (const part of ['Reward_list', 'Reward_close']) {
    const r = await page.locator(`[data-name="${part}"]`).boundingBox();
    assert.ok(r && r.x >= 0 && r.y >= 0 && r.x + r.width <= viewport.width && r.y + r.height <= viewport.height, part);
  }
  await close.tap();
  await page.locator('[data-name="Reward_window"][data-closed]').waitFor({ state: 'attached' });
  await page.locator(`${LOOT_BOX}[data-closed]`).waitFor({ state: 'attached' });
  assert.equal(Number(await textOf(page, '[data-name="All_OI"]')), oiBefore + oi, 'the OI came once');
  assert.equal(Number(await textOf(page, '[data-name="All_gold"]')), goldBefore + gold, 'the gold came once');
  assert.equal(amount(await store('Cards_allCount')), cards);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a reload keeps the missions in progress on their slots with the same progress', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await waitForText(page, progressOf(1), /^0\/\S+$/);
  const name = await textOf(page, `${slot(1)} [data-name="Mission_name"]`);
  await seedAndReload(page, [s('All_potato_1_allCount_start', '10'), s('All_potato_1_allCount', '250')]);
  const shown = await waitForText(page, progressOf(1), /^240\s*\//);
  await page.reload();
  await waitForText(page, progressOf(1), new RegExp(`^${shown.replace('/', '\\/')}$`));
  assert.equal(await textOf(page, `${slot(1)} [data-name="Mission_name"]`), name);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a finger on a mission opens its window: full name, progress, what the chest holds with its odds, and a close', async () => {
  const { context, log } = await phoneContext(browser, { viewport: { width: 320, height: 568 } });
  const page = await openGame(context);
  await waitForText(page, progressOf(1), /^0\/\S+$/);
  // The cover turns away over the table's first seconds; a finger before then lands on it.
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  const open = `${slot(1)} [data-name="Mission_open"]`;
  const fullName = await page.locator(open).getAttribute('aria-label');
  assert.ok(fullName && fullName.length > 0, 'the slot is named by its mission');
  await fingerTap(page, open);
  await page.locator(`${LOOT_BOX} [data-name="LootBox_odds"]`).waitFor({ state: 'visible' });
  assert.equal(await textOf(page, '[data-name="LootBox_title"]'), fullName);
  assert.match(await textOf(page, '[data-name="LootBox_progress"]'), /^Progress: 0\s*\/\S+$/);
  assert.match(await textOf(page, '[data-name="LootBox_odds_common"]'), /^Common: ×\d+ \(100%\)$/);
  assert.equal(await page.locator('[data-name="LootBox_odds_rare"]').isVisible(), false, 'every card is common at level one');
  assert.match(await textOf(page, '[data-name="LootBox_gold_text"]'), /^\d+(-\d+)?$/);
  assert.equal(await page.locator('[data-name="LootBox_variants"]').isVisible(), false, 'nothing to claim');
  const close = page.locator('[data-name="LootBox_close"]');
  const r = await close.boundingBox();
  assert.ok(r.y >= 0 && r.x + r.width <= 320, 'the close is on the screen');
  await fingerTap(page, '[data-name="LootBox_close"]');
  await page.locator(`${LOOT_BOX}[data-closed]`).waitFor({ state: 'attached' });
  assert.deepEqual(log.errors, []);
  await context.close();
});
