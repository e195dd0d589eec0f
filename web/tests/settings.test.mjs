// The settings window in the page: the language choice re-writes every shown
// text at once, the notation changes how numbers read and nothing stored, and
// every shown control has an accessible name in both languages.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { openGame, phoneContext, seedAndReload, startBrowser, textOf } from './helpers.mjs';

const table = (code) => JSON.parse(readFileSync(new URL(`../../data/i18n/${code}.json`, import.meta.url), 'utf8'));
const english = table('en');
const russian = table('ru');

// Table texts of one language that the other writes differently and never uses itself.
function textsOnlyIn(own, other) {
  const theirs = new Set(Object.values(other));
  return new Set(Object.entries(own).filter(([key, text]) => other[key] !== text && !theirs.has(text)).map(([, text]) => text));
}
const ONLY_ENGLISH = textsOnlyIn(english, russian);
const ONLY_RUSSIAN = textsOnlyIn(russian, english);

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const tap = (page, name) => page.locator(`[data-name="${name}"]`).first().tap();

async function openSettings(page) {
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 15_000 });
  await tap(page, 'Level');
  await page.locator('[data-name="Button_settings"]').waitFor({ state: 'visible', timeout: 10_000 });
  await tap(page, 'Button_settings');
  await page.locator('[data-name="Language_russian"]').waitFor({ state: 'visible', timeout: 10_000 });
}

/** Every text the page draws now, and every accessible name of a shown element. */
function shownTexts(page) {
  return page.evaluate(() => {
    const texts = [];
    for (const span of document.querySelectorAll('#stage .txt')) {
      if (span.checkVisibility({ visibilityProperty: true }) && span.textContent.trim()) texts.push(span.textContent.trim());
    }
    for (const el of document.querySelectorAll('#stage [aria-label]')) {
      if ((el.closest('.node') ?? el).checkVisibility({ visibilityProperty: true })) texts.push(el.getAttribute('aria-label'));
    }
    return texts;
  });
}

const CONTROL_ROLES = new Set(['button', 'slider', 'checkbox', 'radio', 'switch', 'link', 'textbox', 'combobox', 'tab', 'spinbutton']);

/** Role, computed accessible name and scene name of every control the accessibility tree shows. */
async function shownControls(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const controls = [];
  for (const node of nodes) {
    const role = node.role?.value;
    if (node.ignored || !CONTROL_ROLES.has(role) || !node.backendDOMNodeId) continue;
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
    const { result } = await cdp.send('Runtime.callFunctionOn', {
      objectId: object.objectId,
      functionDeclaration: 'function () { return this.closest("[data-name]")?.dataset.name ?? ""; }',
      returnByValue: true,
    });
    controls.push({ role, name: (node.name?.value ?? '').trim(), scene: result.value });
  }
  await cdp.detach();
  return controls;
}

async function namesOfGroups(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored && n.role?.value === 'group').map((n) => n.name?.value ?? '');
}

test('switching the language re-writes every shown text at once, and the choice outlives a reload', async () => {
  const { context } = await phoneContext(browser);
  const page = await openGame(context);
  await openSettings(page);
  const before = await shownTexts(page);
  assert.ok(before.some((t) => ONLY_ENGLISH.has(t)), 'the check sees English texts to begin with');
  assert.deepEqual(before.filter((t) => ONLY_RUSSIAN.has(t)), []);

  await tap(page, 'Language_russian');
  await page.waitForFunction(() => document.querySelector('[data-name="Settings_title"]')?.textContent === 'Настройки', null, {
    timeout: 10_000,
  });
  const inRussian = await shownTexts(page);
  assert.deepEqual(inRussian.filter((t) => ONLY_ENGLISH.has(t)), [], 'no shown text is left in English');
  assert.ok(inRussian.some((t) => ONLY_RUSSIAN.has(t)));
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('string', 'Language')), 'Russian');
  const pageLanguage = () => page.evaluate(() => document.documentElement.lang);
  assert.equal(await pageLanguage(), 'ru', 'the page says it speaks Russian');

  // Closed and open again, and after a reload: still Russian.
  await tap(page, 'Settings_close');
  await page.evaluate(() => {
    window.__tuber.save();
    window.__tuber.halt();
  });
  await page.reload();
  await openSettings(page);
  const reloaded = await shownTexts(page);
  assert.deepEqual(reloaded.filter((t) => ONLY_ENGLISH.has(t)), []);
  assert.equal(await textOf(page, '[data-name="Settings_title"]'), 'Настройки');
  assert.equal(await pageLanguage(), 'ru');

  await tap(page, 'Language_english');
  await page.waitForFunction(() => document.querySelector('[data-name="Settings_title"]')?.textContent === 'Settings', null, {
    timeout: 10_000,
  });
  assert.deepEqual((await shownTexts(page)).filter((t) => ONLY_RUSSIAN.has(t)), [], 'and back: no Russian left');
  assert.equal(await pageLanguage(), 'en');
  await context.close();
});

test('scientific notation changes how numbers read and nothing the game stores', async () => {
  const { context } = await phoneContext(browser);
  const page = await openGame(context);
  // Suffix numbers: the biome's potato and the comrades (OI and gold are whole numbers).
  await seedAndReload(page, [
    ['string', 'CurrentPotato_All_potato_1', '1.5M'],
    ['string', 'CurrentComrades', '12K'],
  ]);
  await openSettings(page);
  const stored = () =>
    page.evaluate(() =>
      ['CurrentPotato_All_potato_1', 'CurrentComrades'].map((key) => window.__tuber.storeGet('string', key)),
    );
  const storedBefore = await stored();
  assert.equal(await textOf(page, '[data-name="All_potato_1"]'), '1.5M');

  await tap(page, 'Notation_scientific');
  await page.waitForFunction(() => document.querySelector('[data-name="All_potato_1"]')?.textContent === '1.5e6', null, { timeout: 10_000 });
  assert.equal(await textOf(page, '[data-name="All_comrades"]'), '1.2e4');
  // The comrades tick on meanwhile: their count may have grown, never changed form.
  const [potato, comrades] = await stored();
  assert.equal(potato, storedBefore[0], 'the store keeps the suffix form');
  assert.match(comrades, /^\d+(\.\d+)?K$/, 'the store keeps the suffix form');
  // A save writes the game's own texts, not the screen's.
  await page.evaluate(() => window.__tuber.save());
  const snapshot = await page.evaluate(() => Object.keys(localStorage).map((k) => localStorage.getItem(k)).join('\n'));
  assert.ok(snapshot.includes('1.5M') && !snapshot.includes('1.5e6'), 'the save holds the suffix form only');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('string', 'Notation')), 'scientific');

  await tap(page, 'Notation_letters');
  await page.waitForFunction(() => document.querySelector('[data-name="All_potato_1"]')?.textContent === '1.5M', null, { timeout: 10_000 });
  await context.close();
});

// The windows of the main loop a tap on the table opens, by button and window.
const WINDOWS = [
  ['Button_shop', 'Shop'],
  ['Button_all_cards', 'AllCards'],
  ['Button_comrades', 'UpdateComrades'],
];

test('the table, its windows and the settings name every shown control, in English and in Russian', async () => {
  const { context } = await phoneContext(browser);
  const page = await openGame(context);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 15_000 });
  // An open window hides the table it covers from a screen reader: it shows its own controls alone.
  const problems = async (where, onlyOther, least = 10) => {
    const controls = await shownControls(page);
    assert.ok(controls.length >= least, `${where} shows its controls (${controls.length})`);
    const bad = (c) => c.name === '' || onlyOther.has(c.name) || c.name in english;
    return controls.filter(bad).map((c) => `${where}: ${c.role} "${c.name}" on ${c.scene}`);
  };
  const windows = async (language, onlyOther) => {
    const list = [];
    for (const [button, win] of WINDOWS) {
      await tap(page, button);
      await page.waitForFunction((name) => {
        const el = document.querySelector(`[data-name="${name}"]`);
        return el && !el.hasAttribute('data-closed') && el.checkVisibility();
      }, win, { timeout: 10_000 });
      list.push(...(await problems(`${language} ${win}`, onlyOther, 3)));
      await page.keyboard.press('Escape');
      await page.waitForFunction((name) => document.querySelector(`[data-name="${name}"]`)?.hasAttribute('data-closed'), win, { timeout: 10_000 });
    }
    return list;
  };
  const found = [...(await problems('English table', ONLY_RUSSIAN)), ...(await windows('English', ONLY_RUSSIAN))];
  // The counters read with what they count.
  assert.ok((await namesOfGroups(page)).filter(Boolean).length >= 3, 'the counters are named groups');
  await openSettings(page);
  found.push(...(await problems('English settings', ONLY_RUSSIAN)));
  await tap(page, 'Language_russian');
  await page.waitForFunction(() => document.querySelector('[data-name="Settings_title"]')?.textContent === 'Настройки', null, {
    timeout: 10_000,
  });
  const settings = await shownControls(page);
  assert.ok(settings.some((c) => c.role === 'slider' && c.name === russian['Localization.settings_Music_slider']));
  found.push(...(await problems('Russian settings', ONLY_ENGLISH)));
  await tap(page, 'Settings_close');
  await page.waitForFunction(() => document.querySelector('[data-name="Settings"]')?.hasAttribute('data-closed'), null, { timeout: 10_000 });
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelector('[data-name="MainMenu"]')?.hasAttribute('data-closed'), null, { timeout: 10_000 });
  found.push(...(await problems('Russian table', ONLY_ENGLISH)), ...(await windows('Russian', ONLY_ENGLISH)));
  assert.deepEqual(found, []);
  await context.close();
});

test("the stand-in video speaks the player's language", async () => {
  const { context } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, [['string', 'Language', 'Russian']]);
  await page.evaluate(() => window.__tuber.requestAd('load'));
  await page.waitForFunction(() => window.__tuber.adsLoaded(), null, { timeout: 15_000 });
  assert.equal(await page.evaluate(() => window.__tuber.requestAd('show')), true);
  const player = page.locator('[data-name="AdPlayer"]');
  await player.waitFor({ state: 'visible', timeout: 10_000 });
  assert.equal(await textOf(page, '.ad-title'), russian['Localization.ad_title']);
  assert.equal(await page.locator('[data-name="AdClose"]').getAttribute('aria-label'), russian['Localization.ad_close']);
  await context.close();
});
