// The missions panel on a phone: a new game's three missions, the first one
// completed by producing by hand, its reward button, and the loot-box window
// that button opens with the chest's contents.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { amount, openGame, phoneContext, seedAndReload, startBrowser, textOf } from './helpers.mjs';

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

test('a new game completes its first mission by hand, shows its reward button, and the button shows the chest', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  for (const n of [1, 2, 3]) {
    await waitForText(page, progressOf(n), /^0\/\S+$/);
    assert.equal(await page.locator(rewardOf(n)).isVisible(), false, `mission ${n} is not done yet`);
    assert.notEqual(await textOf(page, `${slot(n)} [data-name="Mission_name"]`), '');
  }
  const price = amount((await textOf(page, progressOf(1))).split('/')[1]);

  // The first mission measures the first biome's potato: bring it to a few
  // short of the price, then produce the rest by hand.
  await seedAndReload(page, [s('All_potato_1_allCount_start', '0'), s('All_potato_1_allCount', String(price - 2))]);
  await waitForText(page, progressOf(1), new RegExp(`^${price - 2}\\s*/`));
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
