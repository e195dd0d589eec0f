// The keyboard with a window open: nothing the window covers takes a key or
// a click, the focus moves into the window as it opens, Tab goes round inside
// it, and closing the window gives the focus back to the control that opened
// it, for windows over windows and for the page's own windows over them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, openSel, phoneContext, seedAndReload, startBrowser, textOf } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const s = (key, value) => ['string', key, value];
const named = (name) => `[data-name="${name}"]`;
const BUY = `${named('Card_1')} ${named('Buy_button')}`;
const COUNT = `${named('Card_1')} ${named('All_count_object')}`;

async function game() {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  // Enough potato and comrades that the first producer's buy button buys.
  await seedAndReload(page, [s('CurrentPotato_All_potato_1', '5K'), s('CurrentComrades', '500'), s('Card_1_allCount', '3')]);
  await page.locator(named('Cover_Front')).waitFor({ state: 'hidden', timeout: 15_000 });
  return { context, log, page };
}

/** Whether the focus lies in `within`; the scene name of the closest named element round it. */
const focusIn = (page, within) =>
  page.evaluate((sel) => Boolean(document.activeElement?.closest(sel)), within);
const focused = (page) => page.evaluate(() => document.activeElement?.closest('[data-name]')?.dataset.name ?? '');

/** Gives `selector` the focus as a script would; a covered control refuses it. */
const forceFocus = (page, selector) => page.locator(selector).first().evaluate((el) => el.focus());

/** Presses Enter on the control, which must take the focus. */
async function keyPress(page, selector) {
  await forceFocus(page, selector);
  assert.equal(await focusIn(page, selector), true, `${selector} takes the focus`);
  await page.keyboard.press('Enter');
}

/** Presses Enter on the control, then waits for the window named `win` to open. */
async function keyOpen(page, selector, win) {
  await keyPress(page, selector);
  await page.waitForSelector(openSel(win), { state: 'attached', timeout: 10_000 });
}

/** Tabs (Shift+Tab when `back`) `times` times; the focus lies in `within` after every press. */
async function tabAround(page, within, times, back = false) {
  const seen = new Set();
  for (let n = 0; n < times; n++) {
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
    assert.equal(await focusIn(page, within), true, `Tab ${n + 1} left ${within} for "${await focused(page)}"`);
    seen.add(await page.evaluate(() => document.activeElement?.dataset.id ?? document.activeElement?.dataset.name ?? ''));
  }
  return seen;
}

const settle = (page) => page.waitForTimeout(400);

test('keys and clicks on what the shop covers press nothing', async () => {
  const { context, log, page } = await game();
  await keyOpen(page, named('Button_shop'), 'Shop');
  const count = await textOf(page, COUNT);
  const ways = [
    ['Enter', (selector) => forceFocus(page, selector).then(() => page.keyboard.press('Enter'))],
    ['Space', (selector) => forceFocus(page, selector).then(() => page.keyboard.press(' '))],
    ["a script's click", (selector) => page.locator(selector).first().evaluate((el) => el.click())],
  ];
  for (const [way, press] of ways) {
    for (const target of [BUY, named('Button_all_cards'), named('Level')]) {
      await press(target);
      await settle(page);
      const where = `${way} on ${target}`;
      assert.equal(await textOf(page, COUNT), count, `${where}: no producer bought`);
      assert.equal(await page.locator(openSel('Shop')).count(), 1, `${where}: the shop stays open`);
      assert.equal(await page.locator(openSel('AllCards')).count(), 0, `${where}: the collection stays shut`);
      assert.equal(await page.locator(openSel('MainMenu')).count(), 0, `${where}: the menu stays shut`);
      assert.equal(await focusIn(page, named('Shop')), true, `${where}: the focus stays in the shop`);
    }
  }
  // Closed, the same key buys again.
  await page.keyboard.press('Escape');
  await page.waitForSelector(`${named('Shop')}[data-closed]`, { state: 'attached' });
  await forceFocus(page, BUY);
  await page.keyboard.press('Enter');
  await page.waitForFunction(([sel, was]) => document.querySelector(sel)?.textContent.trim() !== was, [COUNT, count], { timeout: 5_000 });
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the focus goes into each window, round inside it, and back to its opener, window over window', async () => {
  const { context, log, page } = await game();
  await keyOpen(page, named('Level'), 'MainMenu');
  assert.equal(await focusIn(page, named('MainMenu')), true, 'the menu has the focus as it opens');
  const menu = await page.locator(named('MainMenu')).evaluate((el) => ({
    role: el.getAttribute('role'),
    modal: el.getAttribute('aria-modal'),
    title: document.getElementById(el.getAttribute('aria-labelledby') ?? '')?.textContent.trim() ?? '',
  }));
  assert.deepEqual({ role: menu.role, modal: menu.modal }, { role: 'dialog', modal: 'true' });
  assert.notEqual(menu.title, '', 'the menu is named by its title');

  // Tab reaches the settings button inside the menu and never leaves it.
  const forth = await tabAround(page, named('MainMenu'), 12);
  const back = await tabAround(page, named('MainMenu'), 12, true);
  assert.ok(forth.size >= 2 && back.size >= 2, 'Tab moves between the menu controls');
  for (let n = 0; n < 20 && (await focused(page)) !== 'Button_settings'; n++) await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'Button_settings');
  await page.keyboard.press('Enter');
  await page.waitForSelector(openSel('Settings'), { state: 'attached', timeout: 10_000 });
  assert.equal(await focusIn(page, named('Settings')), true, 'the settings over the menu have the focus');
  await tabAround(page, named('Settings'), 25);
  assert.equal(await page.locator(named('Button_settings')).evaluate((el) => el.closest('[inert]') !== null), true, 'the menu under the settings is inert');

  await page.keyboard.press('Escape');
  await page.waitForSelector(`${named('Settings')}[data-closed]`, { state: 'attached' });
  assert.equal(await focused(page), 'Button_settings', 'back on the button that opened the settings');
  await tabAround(page, named('MainMenu'), 6);
  await page.keyboard.press('Escape');
  await page.waitForSelector(`${named('MainMenu')}[data-closed]`, { state: 'attached' });
  assert.equal(await focused(page), 'Level', 'back on the level that opened the menu');
  assert.equal(await page.locator('[inert]').count(), 0, 'nothing is inert with every window closed');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the saved-game window takes the keyboard as the game windows do', async () => {
  const { context, log, page } = await game();
  await keyOpen(page, named('Level'), 'MainMenu');
  await keyOpen(page, named('Button_settings'), 'Settings');
  const win = named('SaveTransfer');
  await keyPress(page, named('Button_save_transfer'));
  await page.locator(win).waitFor({ state: 'visible' });
  assert.equal(await focusIn(page, win), true, 'the saved-game window has the focus as it opens');
  await tabAround(page, win, 15);
  await tabAround(page, win, 15, true);

  // The settings under it take no key.
  await forceFocus(page, named('SaveTransferPaste'));
  await forceFocus(page, named('Settings_close'));
  assert.equal(await focusIn(page, win), true, 'a covered control refuses the focus');
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await page.locator(openSel('Settings')).count(), 1, 'the settings stay open');

  // Escape, wherever the focus is, closes the page window first.
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('Escape');
  await page.locator(win).waitFor({ state: 'detached' });
  await settle(page);
  assert.equal(await page.locator(openSel('Settings')).count(), 1, 'the settings under it stay open');
  await page.keyboard.press('Escape');
  await page.waitForSelector(`${named('Settings')}[data-closed]`, { state: 'attached' });

  // Closed with its own button, it hands the focus back to its opener.
  await keyOpen(page, named('Button_settings'), 'Settings');
  await keyPress(page, named('Button_save_transfer'));
  await page.locator(win).waitFor({ state: 'visible' });
  await forceFocus(page, named('SaveTransferClose'));
  await page.keyboard.press('Enter');
  await page.locator(win).waitFor({ state: 'detached' });
  assert.equal(await focused(page), 'Button_save_transfer', 'back on the button that opened it');
  await tabAround(page, named('Settings'), 8);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the video over the boost window keeps the keys and focus until it closes', async () => {
  const { context, log, page } = await game();
  await page.waitForFunction(() => window.__tuber.adsLoaded(), null, { timeout: 10_000 });
  await keyOpen(page, named('Button_ads'), 'Commercial');
  await keyPress(page, named('Commercial_watch'));
  const player = page.locator(named('AdPlayer'));
  await player.waitFor({ state: 'visible', timeout: 10_000 }); // the window waits 3 s before the video
  assert.equal(await focusIn(page, named('AdPlayer')), true, 'the player has the focus as it opens');
  await tabAround(page, named('AdPlayer'), 4);
  await forceFocus(page, named('Commercial_watch'));
  assert.equal(await focusIn(page, named('AdPlayer')), true, 'the window under the player refuses the focus');

  // Escape skips the video; the boost window under it stays, with the focus.
  await page.keyboard.press('Escape');
  await player.waitFor({ state: 'detached' });
  await settle(page);
  assert.equal(await page.locator(openSel('Commercial')).count(), 1, 'the boost window stays open');
  assert.equal(await focusIn(page, named('Commercial')), true, 'the focus is back in the boost window');
  assert.deepEqual(log.errors, []);
  await context.close();
});
