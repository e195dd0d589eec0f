// The card collection at a phone viewport: found and available cards under
// both filters, a list that scrolls by finger, a collection card's window,
// and the window of a producer's card not found yet.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { drag, fingerTap, openGame, openSel, phoneContext, seedAndReload, startBrowser, textOf } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const s = (key, value) => ['string', key, value];
const i = (key, value) => ['int', key, value];

// Level 3: the producers' cards and the first rare and epic ones are
// available; three are found, Card_11 of the second industry among them.
const FOUND = [i('LevelPlayer', 3), s('LearnEnd', 'yes')];
for (const [card, copies] of [['Card_1', 3], ['Card_11', 1], ['Card_56', 1]]) {
  FOUND.push(i(`Count_${card}`, copies), i(`${card}_level`, 1));
}


const cardsIn = (page, container) =>
  page.locator(`[data-name="${container}"] > [data-style~="card-view"]`).evaluateAll((els) => els.map((el) => el.dataset.name.replace('Collection_', '')));

async function game(entries, viewport) {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  if (viewport) await page.setViewportSize(viewport);
  await seedAndReload(page, entries);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  return { context, log, page };
}

test('the collection lists found and available cards under both filters and scrolls by finger', async () => {
  const { context, log, page } = await game(FOUND);
  await fingerTap(page, '[data-name="Button_all_cards"]');
  await page.waitForSelector(openSel('AllCards'), { state: 'attached' });
  await page.waitForTimeout(400);
  const list = '[data-name="Cards_list"]';
  assert.equal(await page.locator(list).evaluate((el) => el.scrollTop), 0);
  assert.equal(await textOf(page, '[data-name="Count_cards"]'), '3/85');
  assert.deepEqual(await cardsIn(page, 'Open_cards'), ['Card_1', 'Card_11', 'Card_56']);
  const available = await cardsIn(page, 'Not_open_cards');
  assert.ok(available.includes('Card_2') && available.includes('Card_57'), `available: ${available}`);
  assert.ok(!available.includes('Card_52'), 'a card of level 5 is not available at level 3');
  assert.equal(await textOf(page, '[data-name="Open_cards"] [data-name="Collection_Card_1"] [data-name="Card_copies"]'), '3/3');
  assert.ok(await page.locator('[data-name="Open_cards"] [data-name="Collection_Card_1"] [data-name="Card_promotable_1"]').isVisible());

  await fingerTap(page, '[data-name="Filter_to_industry"]');
  await page.waitForSelector('[data-name="Filter_industry"]:not([hidden])');
  assert.deepEqual(await cardsIn(page, 'Open_cards'), ['Card_1', 'Card_56', 'Card_11']);
  assert.ok(await page.locator('[data-name="Filter_rarity"]').isHidden());
  await fingerTap(page, '[data-name="Filter_to_rarity"]');
  await page.waitForSelector('[data-name="Filter_rarity"]:not([hidden])');
  assert.deepEqual(await cardsIn(page, 'Open_cards'), ['Card_1', 'Card_11', 'Card_56']);

  // A found card opens its window above the collection.
  await fingerTap(page, '[data-name="Open_cards"] [data-name="Collection_Card_56"]');
  await page.waitForSelector(openSel('CardInfoEpic'), { state: 'attached' });
  await page.waitForTimeout(400);
  assert.equal(await textOf(page, '[data-name="CardInfoEpic_title"]'), 'Farm Luck');
  assert.equal(await textOf(page, '[data-name="CardInfoEpic_rarity"]'), 'RARE');
  const top = await page.evaluate(() => {
    const r = document.querySelector('[data-name="CardInfoEpic_title"]').getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return Boolean(hit?.closest('[data-name="CardInfoEpic"]'));
  });
  assert.ok(top, 'the card window lies above the collection');
  await fingerTap(page, '[data-name="CardInfoEpic_close"]');
  await page.waitForSelector('[data-name="CardInfoEpic"][data-closed]', { state: 'attached' });

  // The list is longer than the window: a finger drag brings up its lower cards.
  const box = await page.locator(list).evaluate((el) => el.getBoundingClientRect().toJSON());
  const x = box.left + box.width / 2;
  await drag(page, { x, y: box.bottom - 30 }, { x, y: box.top + 30 });
  await page.waitForFunction((sel) => document.querySelector(sel).scrollTop > 100, list, { timeout: 5_000 });

  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a locked card, tapped with a finger, opens a window saying which rank unlocks it, on a small phone', async () => {
  const { context, log, page } = await game(FOUND, { width: 320, height: 568 });
  await fingerTap(page, '[data-name="Button_all_cards"]');
  await page.waitForSelector(openSel('AllCards'), { state: 'attached' });
  await page.waitForTimeout(400);
  const locked = page.locator('[data-name="Collection_Card_52"]');
  await locked.scrollIntoViewIfNeeded();
  await fingerTap(page, '[data-name="Collection_Card_52"]');
  await page.waitForSelector(openSel('CardInfoEpic'), { state: 'attached' });
  await page.waitForTimeout(400);
  assert.equal(await textOf(page, '[data-name="CardInfoEpic_unlock"]'), 'Unlocks at player Rank 5');
  assert.notEqual(await textOf(page, '[data-name="CardInfoEpic_title"]'), '');
  for (const row of ['CardInfoEpic_until', 'CardInfoEpic_effect', 'CardInfoEpic_promote', 'CardInfoEpic_level'])
    assert.equal(await page.locator(`[data-name="${row}"]`).isVisible(), false, `${row} is hidden`);
  const r = await page.locator('[data-name="CardInfoEpic_unlock"]').boundingBox();
  assert.ok(r.y >= 0 && r.y + r.height <= 568 && r.x >= 0 && r.x + r.width <= 320, 'the unlock line is on the screen');
  await fingerTap(page, '[data-name="CardInfoEpic_close"]');
  await page.waitForSelector('[data-name="CardInfoEpic"][data-closed]', { state: 'attached' });
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a producer whose card is not found opens its card window, which fits a small phone', async () => {
  const { context, log, page } = await game([s('LearnEnd', 'yes')], { width: 320, height: 568 });
  await fingerTap(page, '[data-name="Card_1"] [data-name="Card_not_found"]');
  await page.waitForSelector(openSel('CardInfo'), { state: 'attached' });
  await page.waitForTimeout(400);
  assert.equal(await textOf(page, '[data-name="CardInfo_title"]'), 'Seed Potato');
  assert.equal(await textOf(page, '[data-name="CardInfo_value"]'), 'x1');
  assert.equal(await textOf(page, '[data-name="CardInfo_stat_speed_value"]'), 'x1');
  const fit = await page.evaluate(() => {
    const panel = document.querySelector('[data-name="CardInfo_panel"]').getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    return panel.left >= stage.left && panel.right <= stage.right && panel.top >= stage.top;
  });
  assert.ok(fit, 'the window lies within the screen');
  await fingerTap(page, '[data-name="CardInfo_close"]');
  await page.waitForSelector('[data-name="CardInfo"][data-closed]', { state: 'attached' });
  assert.deepEqual(log.errors, []);
  await context.close();
});
