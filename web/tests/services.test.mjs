// The page's platform services as the bridge sees them: the clock a test can
// move, the stand-in rewarded video with its events, and the sound.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { baseUrl, phoneContext, startBrowser, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// "12/17/2024 3:57:00 PM" → milliseconds on the same local clock.
function stampMs(stamp) {
  const m = /^(\d+)\/(\d+)\/(\d+) (\d+):(\d+):(\d+) (AM|PM)$/.exec(stamp);
  assert.ok(m, `a time stamp: ${stamp}`);
  const hour = (Number(m[4]) % 12) + (m[7] === 'PM' ? 12 : 0);
  return Date.UTC(Number(m[3]), Number(m[1]) - 1, Number(m[2]), hour, Number(m[5]), Number(m[6]));
}

test('a stored clock offset moves the game clock after a reload', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  const before = stampMs(await page.evaluate(() => window.__tuber.clockNow()));
  await page.evaluate(() => localStorage.setItem('tuber.clockOffsetMs', String(2 * 3600 * 1000)));
  await page.reload();
  await waitForGameScene(page);
  const later = stampMs(await page.evaluate(() => window.__tuber.clockNow()));
  const moved = (later - before) / 1000;
  assert.ok(moved >= 7200 && moved < 7260, `the clock moved ${moved} s`);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the stand-in video loads, plays to its reward and closes', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  // The game asks for a video itself at start, so it may be loaded already.
  await page.evaluate(() => window.__tuber.requestAd('load'));
  await page.waitForFunction(() => window.__tuber.adsLoaded(), null, { timeout: 5_000 });
  await page.evaluate(() => window.__tuber.requestAd('show'));
  const player = page.locator('[data-name="AdPlayer"]');
  await player.waitFor({ state: 'visible' });
  // Showing uses the video up.
  assert.equal(await page.evaluate(() => window.__tuber.adsLoaded()), false);
  await page.locator('[data-name="AdCountdown"]').filter({ hasText: 'Reward granted' }).waitFor({ timeout: 8_000 });
  await page.locator('[data-name="AdClose"]').tap();
  await player.waitFor({ state: 'detached' });
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('with ads=fail the video never loads', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(`${baseUrl}?ads=fail`);
  await waitForGameScene(page);
  await page.evaluate(() => window.__tuber.requestAd('load'));
  await page.waitForTimeout(1_000);
  assert.equal(await page.evaluate(() => window.__tuber.adsLoaded()), false);
  await page.evaluate(() => window.__tuber.requestAd('show'));
  assert.equal(await page.locator('[data-name="AdPlayer"]').count(), 0);
  assert.deepEqual(log.errors, []);
  await context.close();
});

// Sound: the engine and its sounds arrive after the first frame and a
// gesture; the sliders govern every sound; each sound is its own.
const SOUNDS = JSON.parse(readFileSync(new URL('../../data/resources.json', import.meta.url), 'utf8')).sounds;
const PRODUCER = '[data-name="Card_1"] [data-name="Panel"]';

/** The loudest sample the page sends out over `ms`. */
async function loudest(page, ms) {
  return page.evaluate(async (span) => {
    let peak = 0;
    for (const end = performance.now() + span; performance.now() < end; ) {
      peak = Math.max(peak, window.__tuber.sound.level());
      await new Promise((resolve) => setTimeout(resolve, 15));
    }
    return peak;
  }, ms);
}

async function setSlider(page, name, value) {
  await page.locator(`[data-name="Level"]`).first().tap();
  await page.locator('[data-name="Button_settings"]').tap();
  const input = page.locator(`[data-name="${name}"] input[type="range"]`);
  await input.waitFor({ state: 'visible', timeout: 10_000 });
  await input.fill(String(value));
  await page.locator('[data-name="Settings_close"]').tap();
  await page.locator('[data-name="Settings"][data-closed]').waitFor({ state: 'attached', timeout: 10_000 });
  await page.locator('[data-name="MainMenu_close"]').tap();
  await page.locator('[data-name="MainMenu"][data-closed]').waitFor({ state: 'attached', timeout: 10_000 });
}

test('sound loads after the first frame and a gesture, and then the music plays', async () => {
  const { context, log } = await phoneContext(browser);
  // Audio contexts made, with the time of each, to compare with the first frame.
  await context.addInitScript(() => {
    window.__contexts = [];
    const Made = window.AudioContext;
    window.AudioContext = class extends Made {
      constructor(...args) {
        super(...args);
        window.__contexts.push(performance.now());
      }
    };
  });
  const page = await context.newPage();
  const pageRequests = [];
  page.on('request', (request) => pageRequests.push(request.url()));
  await page.goto(baseUrl);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 15_000 });
  await page.waitForTimeout(500);
  const engineChunk = (url) => /\/assets\/engine-[\w-]+\.js$/.test(url);
  assert.deepEqual(pageRequests.filter(engineChunk), [], 'no sound engine before a gesture');
  assert.deepEqual(await page.evaluate(() => window.__contexts), []);
  assert.equal(await page.evaluate(() => window.__tuber.sound.loaded()), false);

  await page.locator(PRODUCER).tap();
  await page.waitForFunction(() => window.__tuber.sound.loaded(), null, { timeout: 5_000 });
  assert.equal(pageRequests.filter(engineChunk).length, 1);
  const { made, firstFrame } = await page.evaluate(() => ({ made: window.__contexts, firstFrame: window.__tuber.state.firstGameFrameMs }));
  assert.equal(made.length, 1, 'one audio context');
  assert.ok(made[0] > firstFrame, 'made after the first frame');
  // The tap's click is long over; what plays now is the music.
  await page.waitForTimeout(1_000);
  assert.ok((await loudest(page, 1_500)) > 0.02, 'the music plays');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the music and sound sliders at 0 mute the music and every effect', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 15_000 });
  await page.locator(PRODUCER).tap();
  await page.waitForFunction(() => window.__tuber.sound.loaded(), null, { timeout: 5_000 });
  assert.ok((await loudest(page, 1_500)) > 0.02, 'the music plays');
  await setSlider(page, 'Music_slider', 0);
  await page.waitForTimeout(300);
  assert.equal(await loudest(page, 1_500), 0, 'the music is muted');

  await page.locator(PRODUCER).tap();
  assert.ok((await loudest(page, 300)) > 0.02, 'a harvest tap clicks');
  await setSlider(page, 'Sound_slider', 0);
  await page.waitForTimeout(300);
  await page.locator(PRODUCER).tap();
  assert.equal(await loudest(page, 400), 0, 'the click is muted');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('float', 'Sound')), '0.001');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('each sound is its own, and the music is a whole piece with no silent bar', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 15_000 });
  await page.locator(PRODUCER).tap();
  const rendered = await page.evaluate(async (names) => {
    const out = {};
    for (const name of names) {
      const buffer = await window.__tuber.sound.render(name);
      const data = buffer.getChannelData(0);
      const rmsOf = (from, to) => {
        let sum = 0;
        for (let i = from; i < to; i++) sum += data[i] * data[i];
        return Math.sqrt(sum / Math.max(1, to - from));
      };
      let crossings = 0;
      for (let i = 1; i < data.length; i++) if (data[i - 1] < 0 !== data[i] < 0) crossings++;
      const slices = 8;
      const envelope = Array.from({ length: slices }, (_, k) => rmsOf(Math.floor((k * data.length) / slices), Math.floor(((k + 1) * data.length) / slices)));
      const top = Math.max(...envelope);
      out[name] = {
        seconds: buffer.duration,
        rms: rmsOf(0, data.length),
        crossingsPerSecond: crossings / buffer.duration,
        envelope: envelope.map((e) => e / top),
        // One value per 2.4 s, a bar of the music.
        bars: Array.from({ length: Math.floor(buffer.duration / 2.4) }, (_, k) => rmsOf(Math.round(k * 2.4 * buffer.sampleRate), Math.round((k + 1) * 2.4 * buffer.sampleRate))),
      };
    }
    return out;
  }, Object.keys(SOUNDS));

  const song = SOUNDS.music.zzfxSong;
  const passSeconds = (song.bars * 4 * 60) / song.bpm;
  assert.ok(Math.abs(rendered.music.seconds - passSeconds) < 0.01, `one pass of the music lasts ${rendered.music.seconds} s`);
  assert.ok(passSeconds >= 30, 'a piece, not a phrase');
  assert.equal(rendered.music.bars.length, song.bars);
  for (const [bar, rms] of rendered.music.bars.entries()) assert.ok(rms > 0.01, `bar ${bar + 1} of the music sounds (${rms})`);

  const effects = Object.keys(SOUNDS).filter((name) => name !== 'music');
  for (const name of effects) assert.ok(rendered[name].rms > 0.01 && rendered[name].seconds < 2, `${name} is a short, audible effect`);
  const apart = (a, b, tolerance) => Math.abs(a - b) / Math.max(a, b) > tolerance;
  for (const [i, a] of effects.entries()) {
    for (const b of effects.slice(i + 1)) {
      const x = rendered[a];
      const y = rendered[b];
      const shape = x.envelope.reduce((sum, e, k) => sum + Math.abs(e - y.envelope[k]), 0);
      assert.ok(
        apart(x.seconds, y.seconds, 0.15) || apart(x.crossingsPerSecond, y.crossingsPerSecond, 0.15) || shape > 1,
        `${a} and ${b} sound alike`,
      );
    }
  }
  assert.deepEqual(log.errors, []);
  await context.close();
});
