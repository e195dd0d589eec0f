// npm run screenshots [-- OUT_DIR]: the table and every window at three phone
// sizes, in Debian's chromium, for looking at by eye. Needs a build
// (npm run build). The grown table has every biome bought and producers open.
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launchChromium, phone } from './lib/chromium.mjs';
import { serveDist } from './lib/server.mjs';

const outDir = path.resolve(process.argv[2] ?? 'screenshots');
const sizes = [
  { width: 390, height: 844 },
  { width: 320, height: 568 },
  { width: 844, height: 390 },
];

// A grown game: every biome bought, the first four producers of each open and
// the fifth waiting behind its cover.
const s = (key, value) => ['string', key, value];
const grown = [s('LearnEnd', 'yes'), s('CurrentComrades', '12K')];
for (let b = 1; b <= 5; b++) {
  if (b > 1) grown.push(s(`OpenBiom_${b}`, 'yes'));
  grown.push(s(`CurrentPotato_All_potato_${b}`, '1.5M'));
  for (let t = 1; t <= 5; t++) {
    const n = 10 * (b - 1) + t;
    if (t < 5) grown.push(s(`Card_${n}_isOpen`, 'yes'), s(`Card_${n}_allCount`, String(45 - 5 * t)));
    grown.push(s(`Card_${n}_isOpenFirst`, 'yes'));
  }
}

// Windows a tap opens; the others come with later subsystems and are shown by
// lifting them into view as an open window would be.
const tapped = [
  ['MainMenu', ['Level']],
  ['Settings', ['Level', 'Button_settings']],
  ['AchievementList', ['Level', 'Button_settings', 'Button_google_in', 'Button_achievements']],
  ['SaveTransfer', ['Level', 'Button_settings', 'Button_save_transfer']],
  ['UpdateComrades', ['Button_comrades']],
  ['AllCards', ['Button_all_cards']],
  ['Shop', ['Button_shop']],
  // The shop's sections, from the counters' shop buttons.
  ['Shop-comrades', ['Comrades_counter_shop']],
  ['Shop-gold', ['Gold_counter_shop']],
  ['Shop-OI', ['OI_counter_shop']],
];
const lifted = ['CardInfo', 'WatchAd', 'Commercial', 'LootBox', 'Reward_window', 'SuperItem', 'CardReward'];

// Level 3 with Card_1 (copies for two levels), Card_56 found and OI for one
// promotion of Card_1.
const n = (key, value) => ['int', key, value];
const promotion = [
  s('Card_1_isAuto', 'yes'), n('Count_Card_1', 8), n('Card_1_level', 1), s('AllOI', '35'), n('LevelPlayer', 3),
  n('Count_Card_56', 3), n('Card_56_level', 1),
];
const promotionTaps = [
  ['CardInfo-found', ['Card_marker']],
  ['CardInfoEpic', ['Button_all_cards', 'Collection_Card_56']],
  ['CardInfoShop', ['Button_shop', 'Shop_card_0_picture']],
  ['Promote_card', ['Card_marker', 'CardInfo_promote']],
];

const tap = (page, name) => page.locator(`[data-name="${name}"]`).first().click();

async function freshGame(browser, size) {
  const context = await browser.newContext({ ...phone, viewport: size, serviceWorkers: 'block' });
  const page = await context.newPage();
  page.on('console', (m) => {
    const quiet = m.text().startsWith('Service Worker registration blocked');
    if ((m.type() === 'warning' || m.type() === 'error') && !quiet) console.log(`  [${m.type()}] ${m.text()}`);
  });
  await page.goto(url);
  await waitForGame(page);
  return { context, page };
}

const waitForGame = (page) =>
  page.waitForFunction(() => window.__tuber?.state.scene === 'Game' && window.__tuber.state.firstGameFrameMs != null, null, {
    timeout: 30_000,
  });

/** Reloads the page and waits until the game has settled after its start. */
async function restart(page) {
  await page.reload();
  await waitForGame(page);
  await page.waitForTimeout(1500);
}

/** Taps `taps` in turn from a fresh start and saves what the screen then shows. */
async function shootAfterTaps(page, file, taps) {
  await restart(page);
  for (const button of taps) {
    await tap(page, button);
    await page.waitForTimeout(500);
  }
  await page.screenshot({ path: file });
}

const server = await serveDist({ port: 0 });
const url = server.url;
const browser = await launchChromium();
mkdirSync(outDir, { recursive: true });
try {
  for (const size of sizes) {
    const tag = `${size.width}x${size.height}`;
    const { context, page } = await freshGame(browser, size);
    await page.waitForTimeout(1500); // the loading cover turns away
    await page.screenshot({ path: path.join(outDir, `${tag}-new-game.png`) });
    await page.evaluate((entries) => {
      for (const [kind, key, value] of entries) window.__tuber.storeSet(kind, key, value);
      window.__tuber.save();
      window.__tuber.halt();
    }, grown);
    await restart(page);
    await page.screenshot({ path: path.join(outDir, `${tag}-table.png`) });
    await tap(page, 'Button_tab_3');
    await page.waitForTimeout(400);
    await page.screenshot({ path: path.join(outDir, `${tag}-table-biome-3.png`) });
    // Each window from a fresh start, so nothing left open is in the way.
    for (const [name, taps] of tapped) await shootAfterTaps(page, path.join(outDir, `${tag}-${name}.png`), taps);
    await restart(page);
    for (const name of lifted) {
      const shown = await page.evaluate((windowName) => {
        const win = document.querySelector(`[data-name="${windowName}"]`);
        if (!win) return false;
        win.removeAttribute('data-closed');
        for (const el of [win, win.firstElementChild]) {
          el.hidden = false;
          el.style.transform = 'none';
          el.style.opacity = '1';
        }
        return true;
      }, name);
      if (!shown) continue;
      await page.waitForTimeout(100);
      await page.screenshot({ path: path.join(outDir, `${tag}-${name}.png`) });
      await restart(page);
    }
    // The card windows and promotion: a found producer's card, a collection
    // card, a shop offer's card, the result of a promotion and too little OI.
    await page.evaluate((entries) => {
      for (const [kind, key, value] of entries) window.__tuber.storeSet(kind, key, value);
      window.__tuber.save();
      window.__tuber.halt();
    }, promotion);
    // Each window from a fresh start, so nothing left open is in the way.
    for (const [name, taps] of promotionTaps) await shootAfterTaps(page, path.join(outDir, `${tag}-${name}.png`), taps);

    // The rank-up of the grown game: the new-rank window with its preview,
    // the level chest, and the table right after the reset.
    await page.evaluate(() => {
      window.__tuber.storeSet('int', 'CurStep', '21'); // at least any level's steps
      window.__tuber.save();
      window.__tuber.halt();
    });
    await restart(page);
    await tap(page, 'RankUp');
    await page.waitForTimeout(2300); // every preview slot has come in
    await page.screenshot({ path: path.join(outDir, `${tag}-NewRank.png`) });
    await tap(page, 'NewRank_claim');
    await page.waitForTimeout(1300);
    await page.screenshot({ path: path.join(outDir, `${tag}-LevelChest.png`) });
    await tap(page, 'LootBox_claim_0');
    await page.waitForTimeout(600);
    await tap(page, 'Reward_chest');
    await page.waitForTimeout(1300);
    for (let i = 0; i < 40; i++) {
      if (await page.locator('[data-name="Reward_close"]').isVisible()) break;
      if (await page.locator('[data-name="Reward_tap"]').isVisible()) await tap(page, 'Reward_tap');
      await page.waitForTimeout(400);
    }
    await tap(page, 'Reward_close');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(outDir, `${tag}-after-rank-up.png`) });

    // Three hours away: the come-back window offers what the comrades made.
    await page.evaluate(() => localStorage.setItem('tuber.clockOffsetMs', String(3 * 3600 * 1000)));
    await page.evaluate(() => window.__tuber.pause());
    await restart(page);
    await page.screenshot({ path: path.join(outDir, `${tag}-ComeBack.png`) });

    // Away again with three biomes producing by themselves: the window lists them.
    await page.evaluate(() => {
      for (const card of ['Card_1', 'Card_11', 'Card_21']) window.__tuber.storeSet('string', `${card}_isAuto`, 'yes');
      window.__tuber.save();
      window.__tuber.halt();
    });
    await restart(page);
    if (await page.locator('[data-name="ComeBack_close"]').isVisible()) await tap(page, 'ComeBack_close');
    await page.evaluate(() => {
      window.__tuber.pause();
      window.__tuberClockOffset = 26 * 3600 * 1000;
      window.__tuber.resume();
    });
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(outDir, `${tag}-ComeBack-biomes.png`) });

    // The offers the page makes itself: installing, and why reminders.
    await tap(page, 'ComeBack_claim').catch(() => undefined);
    await page.waitForTimeout(800);
    await page.evaluate(() => {
      localStorage.removeItem('tuber.installOffered');
      const event = new Event('beforeinstallprompt', { cancelable: true });
      event.prompt = () => Promise.resolve({ outcome: 'dismissed' });
      window.dispatchEvent(event);
    });
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(outDir, `${tag}-InstallOffer.png`) });
    await page.locator('.install-offer-later').click();
    await page.evaluate(() => {
      localStorage.removeItem('tuber.remindersExplained');
      Object.defineProperty(Notification, 'permission', { configurable: true, get: () => 'default' });
      for (const state of ['hidden', 'visible']) {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
        document.dispatchEvent(new Event('visibilitychange'));
      }
    });
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(outDir, `${tag}-ReminderOffer.png`) });
    await context.close();
  }
  console.log(`screenshots in ${outDir}`);
} finally {
  await browser.close();
  await server.close();
}
