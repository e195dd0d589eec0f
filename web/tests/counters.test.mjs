// The top bar's counters with touch at two phone sizes: each "+" opens the
// shop with its own currency's section in view, and a tap on a counter opens
// a small panel saying what the currency is for, which Escape, Back and a
// tap beside it close.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fingerTap, openGame, openSel, phoneContext, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const SIZES = [
  { width: 390, height: 844 },
  { width: 320, height: 568 },
];

const closed = (name) => `[data-name="${name}"][data-closed]`;

/** Waits until a finger at the middle of the named control would land on it (the front cover gone). */
async function reachable(page, name) {
  await page.waitForFunction((n) => {
    const el = document.querySelector(`[data-name="${n}"]`);
    if (!el) return false;
    const b = el.getBoundingClientRect();
    return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2)?.closest('[data-name]') === el;
  }, name);
}

/** Where a section sits in the shop list, and whether the list could scroll further down. */
function sectionPlace(page, section) {
  return page.evaluate((name) => {
    const list = document.querySelector('[data-name="Shop_list"]');
    const el = document.querySelector(`[data-name="${name}"]`);
    const l = list.getBoundingClientRect();
    const s = el.getBoundingClientRect();
    return {
      offset: s.top - l.top,
      bottomInside: s.bottom <= l.bottom + 1,
      atEnd: list.scrollTop >= list.scrollHeight - list.clientHeight - 1,
    };
  }, section);
}

for (const viewport of SIZES) {
  test(`at ${viewport.width}x${viewport.height} each counter's plus shows its own section of the shop`, async () => {
    const { context, log } = await phoneContext(browser, { viewport });
    const page = await openGame(context);
    await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
    for (const [plus, section] of [
      ['Comrades_counter_shop', 'Shop_thieves'],
      ['Gold_counter_shop', 'Shop_gold'],
      ['OI_counter_shop', 'Shop_oi'],
    ]) {
      await reachable(page, plus);
      // The plus sign takes a finger at least 44 px wide, however narrow the pill.
      const reach = await page.evaluate((n) => {
        const el = document.querySelector(`[data-name="${n}"]`);
        const b = el.getBoundingClientRect();
        const y = b.top + b.height / 2;
        let width = 0;
        for (let x = Math.floor(b.left) - 40; x <= b.right + 40; x++) if (document.elementFromPoint(x + 0.5, y)?.closest('button') === el) width++;
        return width;
      }, plus);
      assert.ok(reach >= 44, `${plus} takes a finger ${reach} px wide`);
      await fingerTap(page, `[data-name="${plus}"]`);
      await page.waitForSelector(openSel('Shop'), { state: 'attached' });
      await page.waitForTimeout(300);
      const place = await sectionPlace(page, section);
      // At the list's top, or, for the last section, the list scrolled to its end with it in view.
      assert.ok(Math.abs(place.offset) <= 2 || (place.atEnd && place.offset >= 0 && place.bottomInside),
        `${plus}: ${section} at ${JSON.stringify(place)}`);
      await fingerTap(page, '[data-name="Shop_close"]');
      await page.waitForSelector(closed('Shop'), { state: 'attached' });
      await page.waitForTimeout(700);
    }
    assert.deepEqual(log.errors, []);
    await context.close();
  });
}

test('a tap on a counter tells what its currency is for; Escape, Back and a tap beside it close it', async () => {
  const { context, log } = await phoneContext(browser, { viewport: SIZES[1] });
  const page = await openGame(context);
  const about = page.getByRole('button', { name: 'What gold is for' });
  const dialog = page.getByRole('dialog', { name: 'Gold' });

  await reachable(page, 'Gold_counter_about');
  await about.tap();
  await dialog.waitFor();
  assert.match(await dialog.textContent(), /Gold buys chests/);
  await page.keyboard.press('Escape');
  await page.waitForSelector(closed('Currency_info'), { state: 'attached' });

  await about.tap();
  await dialog.waitFor();
  await page.waitForTimeout(500);
  await page.goBack();
  await page.waitForSelector(closed('Currency_info'), { state: 'attached' });

  await about.tap();
  await dialog.waitFor();
  // Beside the panel: low on the screen, where the table lies under the window.
  await page.touchscreen.tap(SIZES[1].width / 2, SIZES[1].height - 40);
  await page.waitForSelector(closed('Currency_info'), { state: 'attached' });
  assert.equal(await page.locator(openSel('Shop')).count(), 0, 'a tap beside the panel opens nothing');

  await page.getByRole('button', { name: 'What comrades are for' }).tap();
  await page.getByRole('dialog', { name: 'Comrades' }).waitFor();
  await page.getByRole('dialog').getByRole('button', { name: 'Get more comrades' }).tap();
  await page.waitForSelector(openSel('Shop'), { state: 'attached' });
  await page.waitForSelector(closed('Currency_info'), { state: 'attached' });
  await page.waitForTimeout(300);
  const place = await sectionPlace(page, 'Shop_thieves');
  assert.ok(Math.abs(place.offset) <= 2, `the thieves at the list's top: ${JSON.stringify(place)}`);

  assert.deepEqual(log.errors, []);
  await context.close();
});

// The click a browser sends after a touch comes at the spot of the touch,
// and may come after the frame in which the touch opened the panel: it then
// lands on the panel's surround. Played here in that order, with the frame
// between, as a slow phone does.
test("the click that follows a finger's press does not close the panel that press opened", async () => {
  const { context, log } = await phoneContext(browser, { viewport: SIZES[1] });
  const page = await openGame(context);
  await reachable(page, 'Gold_counter_about');
  const landedOn = await page.evaluate(async () => {
    const about = document.querySelector('[data-name="Gold_counter_about"]');
    const b = about.getBoundingClientRect();
    const at = { clientX: b.left + b.width / 2, clientY: b.top + b.height / 2, bubbles: true, isPrimary: true, pointerId: 7, button: 0 };
    about.dispatchEvent(new PointerEvent('pointerdown', at));
    about.dispatchEvent(new PointerEvent('pointerup', at));
    for (let n = 0; n < 6; n++) await new Promise((r) => requestAnimationFrame(r));
    const under = document.elementFromPoint(at.clientX, at.clientY);
    under.dispatchEvent(new MouseEvent('click', { ...at, detail: 1 }));
    for (let n = 0; n < 6; n++) await new Promise((r) => requestAnimationFrame(r));
    return under.closest('[data-name]')?.dataset.name;
  });
  assert.equal(landedOn, 'Currency_info_outside', 'the click came down on the surround');
  await page.waitForTimeout(300);
  assert.equal(await page.locator(openSel('Currency_info')).count(), 1, 'the panel stays open');
  assert.deepEqual(log.errors, []);
  await context.close();
});
