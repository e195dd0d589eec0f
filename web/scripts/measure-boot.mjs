// node scripts/measure-boot.mjs: what a new game's start costs the page, in
// headless chromium at the phone viewport. Needs a build (npm run build).
//
//   elements     document.querySelectorAll('*') once the first game frame is in
//   first frame  navigation to the first game frame, quiet and at a 4x CPU
//                throttle (the DevTools protocol's Emulation.setCPUThrottlingRate)
//   long tasks   the longest main-thread task up to a second after that frame,
//                and the blocking time (each task's time past 50 ms, summed)
//   JS           the gzipped size of the bundle's scripts
//
// Each figure is the median of RUNS fresh pages (5 unless told). DIST=folder
// measures another build.
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, phone } from './lib/chromium.mjs';
import { distDir } from './lib/paths.mjs';
import { serveDist } from './lib/server.mjs';

const RUNS = Number(process.env.RUNS ?? 5);
const dir = process.env.DIST ? path.resolve(process.env.DIST) : distDir;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function scriptSizes() {
  const assets = path.join(dir, 'assets');
  let raw = 0;
  let gz = 0;
  for (const file of readdirSync(assets).filter((f) => f.endsWith('.js'))) {
    const bytes = readFileSync(path.join(assets, file));
    raw += bytes.length;
    gz += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gz };
}

// Runs before any of the page's scripts: every long task from the start is seen.
function watchTasks() {
  window.__tasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.__tasks.push({ start: e.startTime, duration: e.duration });
  }).observe({ type: 'longtask', buffered: true });
}

async function start(browser, url, throttle) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.addInitScript(watchTasks);
  const cdp = await context.newCDPSession(page);
  if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.goto(url);
  await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null, null, { timeout: 60_000 });
  const elements = await page.evaluate(() => document.querySelectorAll('*').length);
  await page.waitForTimeout(1000 * throttle);
  const result = await page.evaluate(() => {
    const frame = window.__tuber.state.firstGameFrameMs;
    const tasks = window.__tasks.filter((t) => t.start <= frame + 1000);
    return {
      frame,
      longest: Math.max(0, ...tasks.map((t) => t.duration)),
      blocking: tasks.reduce((sum, t) => sum + Math.max(0, t.duration - 50), 0),
    };
  });
  await context.close();
  return { elements, ...result };
}

const server = await serveDist({ port: 0, dir });
const browser = await launchChromium();
try {
  const js = scriptSizes();
  console.log(`JS: ${(js.raw / 1024).toFixed(1)} KiB raw, ${(js.gz / 1024).toFixed(1)} KiB gzipped`);
  for (const throttle of [1, 4]) {
    const runs = [];
    for (let i = 0; i < RUNS; i++) runs.push(await start(browser, server.url, throttle));
    const pick = (key) => median(runs.map((r) => r[key]));
    console.log(
      `${throttle === 1 ? 'quiet' : `${throttle}x CPU`}: first game frame ${pick('frame').toFixed(0)} ms ` +
        `(${runs.map((r) => r.frame.toFixed(0)).join(', ')}), elements ${pick('elements')}, ` +
        `longest task ${pick('longest').toFixed(0)} ms, blocking ${pick('blocking').toFixed(0)} ms`,
    );
  }
} finally {
  await browser.close();
  await server.close();
}
