// Pictures look the same on every device: nothing on the table or in any
// window is drawn as a text character (this chromium has no colour emoji
// font), and every icon is an SVG the page may load under its CSP.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, phoneContext, seedAndReload, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const s = (key, value) => ['string', key, value];

// Every biome bought, its first three producers open and the fourth behind its cover.
const GROWN = [s('LearnEnd', 'yes'), s('CurrentComrades', '5K')];
for (let b = 1; b <= 5; b++) {
  if (b > 1) GROWN.push(s(`OpenBiom_${b}`, 'yes'));
  for (let t = 1; t <= 4; t++) {
    const card = `Card_${10 * (b - 1) + t}`;
    if (t < 4) GROWN.push(s(`${card}_isOpen`, 'yes'), s(`${card}_allCount`, '30'));
    GROWN.push(s(`${card}_isOpenFirst`, 'yes'));
  }
}

/** What on the page is drawn as a pictograph character, or as an icon that is no SVG. */
const textDrawnPictures = (page) =>
  page.evaluate(() => {
    const pictograph = /\p{Extended_Pictographic}/u;
    const shown = (el) => el.getClientRects().length > 0;
    const where = (el) => el.closest('[data-name]')?.dataset.name ?? el.tagName;
    const found = [];
    for (const el of document.querySelectorAll('#stage *, #overlays *')) {
      for (const node of el.childNodes) {
        if (node.nodeType === Node.TEXT_NODE && pictograph.test(node.textContent)) found.push(`${where(el)}: text "${node.textContent}"`);
      }
      for (const pseudo of ['::before', '::after']) {
        const content = getComputedStyle(el, pseudo).content;
        if (pictograph.test(content)) found.push(`${where(el)}${pseudo}: ${content}`);
      }
      if (!el.classList.contains('pic') || !shown(el)) continue;
      if (el.textContent !== '') found.push(`${where(el)}: picture layer holds text "${el.textContent}"`);
      const kind = el.dataset.kind;
      if (!['icon', 'svg', 'css', 'none'].includes(kind)) found.push(`${where(el)}: picture of kind ${kind}`);
      const image = getComputedStyle(el).backgroundImage;
      if ((kind === 'icon' || kind === 'svg') && !image.startsWith('url("data:image/svg+xml,')) {
        found.push(`${where(el)}: ${kind} drawn as ${image.slice(0, 40)}`);
      }
    }
    return found;
  });

/** Icons that fail to load as images, and how many distinct icons are shown. */
const brokenIcons = (page) =>
  page.evaluate(async () => {
    const urls = new Set();
    for (const el of document.querySelectorAll('.pic[data-kind="icon"]')) {
      if (el.getClientRects().length > 0) urls.add(/^url\("(.*)"\)$/.exec(getComputedStyle(el).backgroundImage)?.[1]);
    }
    const broken = [];
    for (const url of urls) {
      const image = new Image();
      image.src = url;
      try {
        await image.decode();
        if (image.naturalWidth === 0) broken.push(url.slice(0, 80));
      } catch {
        broken.push(url.slice(0, 80));
      }
    }
    return { shown: urls.size, broken };
  });

test('no picture on the table or in a window is drawn as a text character', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, GROWN);
  const tap = async (name) => {
    await page.locator(`[data-name="${name}"]`).first().click();
    await page.waitForTimeout(400); // a window slides in
  };
  const problems = [];
  let icons = 0;
  const look = async (what) => {
    for (const problem of await textDrawnPictures(page)) problems.push(`${what}: ${problem}`);
    const { shown, broken } = await brokenIcons(page);
    for (const url of broken) problems.push(`${what}: icon does not load: ${url}`);
    icons = Math.max(icons, shown);
  };

  for (let k = 1; k <= 5; k++) {
    await tap(`Button_tab_${k}`);
    await look(`tab ${k}`);
  }
  await tap('Level');
  await look('main menu');
  await tap('Button_settings');
  await look('settings');
  await tap('Settings_close');
  await tap('MainMenu_close');
  for (const [button, close] of [
    ['Button_comrades', 'UpdateComrades_close'],
    ['Button_all_cards', 'AllCards_close'],
    ['Button_shop', 'Shop_close'],
  ]) {
    await tap(button);
    await look(button);
    await tap(close);
  }

  assert.deepEqual(problems, []);
  assert.ok(icons >= 12, `the table shows its icons (${icons} distinct)`);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the page links the icon set licence notice, which ships with the build', async () => {
  const { context } = await phoneContext(browser);
  const page = await openGame(context);
  const notices = await page.evaluate(async () =>
    Promise.all(
      [...document.querySelectorAll('link[rel="license"]')].map(async (link) => {
        const response = await fetch(link.href);
        return { ok: response.ok, text: await response.text() };
      }),
    ),
  );
  assert.ok(notices.length >= 1, 'a licence link');
  for (const notice of notices) {
    assert.ok(notice.ok);
    assert.match(notice.text, /licen[cs]e/i);
  }
  await context.close();
});

test('the icons come from one sprite file beside the script, which the service worker precaches', async () => {
  const { context, log } = await phoneContext(browser, { serviceWorkers: 'block' });
  const page = await openGame(context);
  const sprites = log.requests.filter((url) => /\/assets\/icons-[\w-]+\.svg$/.test(url));
  assert.equal(sprites.length, 1, sprites.join(' '));
  const sprite = new URL(sprites[0]).pathname.split('/').pop();
  const { precached, scripts } = await page.evaluate(async () => ({
    precached: await (await fetch('./sw.js')).text(),
    scripts: await Promise.all([...document.querySelectorAll('script[src]')].map(async (s) => (await fetch(s.src)).text())),
  }));
  assert.ok(precached.includes(`./assets/${sprite}`), 'the service worker caches the sprite');
  // The script carries no picture: an icon's path data is only in the sprite.
  for (const script of scripts) assert.doesNotMatch(script, /%3Cpath|<path /);
  assert.ok(scripts.length > 0);
  assert.ok((await page.locator('.pic[data-kind="icon"]').count()) > 0, 'icons are drawn');
  await context.close();
});

test('without the sprite the game starts all the same, its icons drawn as placeholders', async () => {
  const { context, log } = await phoneContext(browser);
  await context.route(/\/assets\/icons-[\w-]+\.svg$/, (route) => route.abort());
  const page = await openGame(context);
  assert.ok(log.warnings.some((w) => /icons could not be loaded/.test(w)), log.warnings.join('\n'));
  assert.ok((await page.locator('.pic[data-kind="css"]').count()) > 0);
  assert.equal(await page.locator('.pic[data-kind="icon"]').count(), 0);
  await context.close();
});
