// npm run screenshots [-- OUT_DIR [ENGINE...]]: the table and every window at
// three phone sizes, in Debian's chromium and firefox-esr (or the engines
// named), for looking at by eye. Needs a build (npm run build). The grown
// table has every biome bought and producers open.
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { ENGINES, byName } from './lib/engines.mjs';
import { serveDist } from './lib/server.mjs';

const outDir = path.resolve(process.argv[2] ?? 'screenshots');
const engineNames = process.argv.length > 3 ? process.argv.slice(3) : Object.keys(ENGINES);
for (const name of engineNames) if (!ENGINES[name]) throw new Error(`no engine ${name}: ${Object.keys(ENGINES).join(', ')}`);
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
  ['Commercial', ['Button_ads']],
];
const lifted = ['CardInfo', 'WatchAd', 'LootBox', 'Reward_window', 'SuperItem', 'CardReward'];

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

const tap = (page, name) => page.click(byName(name));

async function freshGame(engine, size) {
  const page = await engine.open(size);
  await page.goto(url);
  await waitForGame(page);
  return page;
}

const waitForGame = (page) =>
  page.waitFor(() => window.__tuber?.state.scene === 'Game' && window.__tuber.state.firstGameFrameMs != null, 30_000);

/** Reloads the page and waits until the game has settled after its start. */
async function restart(page) {
  await page.reload();
  await waitForGame(page);
  await page.wait(1500);
}

/** Taps `taps` in turn from a fresh start and saves what the screen then shows. */
async function shootAfterTaps(page, file, taps) {
  await restart(page);
  for (const button of taps) {
    await tap(page, button);
    await page.wait(500);
  }
  await page.shoot(file);
}

const server = await serveDist({ port: 0 });
const url = server.url;
mkdirSync(outDir, { recursive: true });
try {
  for (const engineName of engineNames) await shootEngine(await ENGINES[engineName]());
  console.log(`screenshots in ${outDir}`);
} finally {
  await server.close();
}

async function shootEngine(engine) {
  try {
    for (const size of sizes) await shootSize(engine, size);
  } finally {
    await engine.close();
  }
}

async function shootSize(engine, size) {
  const tag = `${engine.name}-${size.width}x${size.height}`;
  const page = await freshGame(engine, size);
  await page.wait(1500); // the loading cover turns away
  await page.shoot(path.join(outDir, `${tag}-new-game.png`));
  await page.evaluate((entries) => {
    for (const [kind, key, value] of entries) window.__tuber.storeSet(kind, key, value);
    window.__tuber.save();
    window.__tuber.halt();
  }, grown);
  await restart(page);
  await page.shoot(path.join(outDir, `${tag}-table.png`));
  await tap(page, 'Button_tab_3');
  await page.wait(400);
  await page.shoot(path.join(outDir, `${tag}-table-biome-3.png`));
  // Each window from a fresh start, so nothing left open is in the way.
  for (const [name, taps] of tapped) await shootAfterTaps(page, path.join(outDir, `${tag}-${name}.png`), taps);
  await restart(page);
  for (const name of lifted) {
    const shown = await page.evaluate((windowName) => {
      const win = document.querySelector(`[data-name="${windowName}"]`);
      // A window that never opened has no elements inside yet: nothing to lift.
      if (!win?.firstElementChild) return false;
      win.removeAttribute('data-closed');
      for (const el of [win, win.firstElementChild]) {
        el.hidden = false;
        el.style.transform = 'none';
        el.style.opacity = '1';
      }
      return true;
    }, name);
    if (!shown) continue;
    await page.wait(100);
    await page.shoot(path.join(outDir, `${tag}-${name}.png`));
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
  await page.wait(2300); // every preview slot has come in
  await page.shoot(path.join(outDir, `${tag}-NewRank.png`));
  await tap(page, 'NewRank_claim');
  await page.wait(1300);
  await page.shoot(path.join(outDir, `${tag}-LevelChest.png`));
  await tap(page, 'LootBox_claim_0');
  await page.wait(600);
  await tap(page, 'Reward_chest');
  await page.wait(1300);
  for (let i = 0; i < 40; i++) {
    if (await page.visible(byName('Reward_close'))) break;
    if (await page.visible(byName('Reward_tap'))) await tap(page, 'Reward_tap');
    await page.wait(400);
  }
  await tap(page, 'Reward_close');
  await page.wait(1500);
  await page.shoot(path.join(outDir, `${tag}-after-rank-up.png`));

  // Three hours away: the come-back window offers what the comrades made.
  await page.evaluate(() => localStorage.setItem('tuber.clockOffsetMs', String(3 * 3600 * 1000)));
  await page.evaluate(() => window.__tuber.pause());
  await restart(page);
  await page.shoot(path.join(outDir, `${tag}-ComeBack.png`));

  // Away again with three biomes producing by themselves: the window lists them.
  await page.evaluate(() => {
    for (const card of ['Card_1', 'Card_11', 'Card_21']) window.__tuber.storeSet('string', `${card}_isAuto`, 'yes');
    window.__tuber.save();
    window.__tuber.halt();
  });
  await restart(page);
  if (await page.visible(byName('ComeBack_close'))) await tap(page, 'ComeBack_close');
  await page.evaluate(() => {
    window.__tuber.pause();
    window.__tuberClockOffset = 26 * 3600 * 1000;
    window.__tuber.resume();
  });
  await page.wait(1500);
  await page.shoot(path.join(outDir, `${tag}-ComeBack-biomes.png`));

  // The offers the page makes itself: installing, and why reminders.
  await tap(page, 'ComeBack_claim').catch(() => undefined);
  await page.wait(800);
  await page.evaluate(() => {
    localStorage.removeItem('tuber.installOffered');
    const event = new Event('beforeinstallprompt', { cancelable: true });
    event.prompt = () => Promise.resolve({ outcome: 'dismissed' });
    window.dispatchEvent(event);
  });
  await page.wait(300);
  await page.shoot(path.join(outDir, `${tag}-InstallOffer.png`));
  await page.click('.install-offer-later');
  await page.evaluate(() => {
    localStorage.removeItem('tuber.remindersExplained');
    Object.defineProperty(Notification, 'permission', { configurable: true, get: () => 'default' });
    for (const state of ['hidden', 'visible']) {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
      document.dispatchEvent(new Event('visibilitychange'));
    }
  });
  await page.wait(300);
  await page.shoot(path.join(outDir, `${tag}-ReminderOffer.png`));
  await page.close();
}
