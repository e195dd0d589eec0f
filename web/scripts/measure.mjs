// npm run measure: sizes of the build, start-up time and the bridge's cost
// per frame, for the record. Needs a build (npm run build).
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, phone } from './lib/chromium.mjs';
import { distDir } from './lib/paths.mjs';
import { serveDist } from './lib/server.mjs';

const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function sizes() {
  const files = [
    'wasm/tuber_web.wasm',
    'wasm/tuber_web.js',
    ...readdirSync(path.join(distDir, 'assets'))
      .filter((f) => f.endsWith('.js') || f.endsWith('.css'))
      .map((f) => `assets/${f}`),
  ];
  console.log('Gzipped sizes (gzip -9):');
  let total = 0;
  for (const file of files) {
    const raw = readFileSync(path.join(distDir, file));
    const gz = gzipSync(raw, { level: 9 }).length;
    total += gz;
    console.log(`  ${file.padEnd(40)} ${kib(raw.length).padStart(10)} raw  ${kib(gz).padStart(10)} gzipped`);
  }
  console.log(`  ${'total'.padEnd(40)} ${''.padStart(10)}      ${kib(total).padStart(10)} gzipped`);
}

async function startupTimes(browser, url, runs) {
  const times = [];
  for (let i = 0; i < runs; i++) {
    // A fresh context each time: no HTTP cache, no service worker, no saved game.
    const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null, null, { timeout: 30_000 });
    times.push(await page.evaluate(() => window.__tuber.state.firstGameFrameMs));
    await context.close();
  }
  return times;
}

async function frameCosts(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null, null, { timeout: 30_000 });
  const result = await page.evaluate(() => {
    const t = window.__tuber;
    t.pause(); // the measurement drives the frames itself
    const bridge = t.bridge;
    const frames = 2000;
    const now = new Date();
    const args = [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(), now.getSeconds(), 0];
    const time = (fn) => {
      for (let i = 0; i < 300; i++) fn(); // warm up the JIT first
      const start = performance.now();
      for (let i = 0; i < frames; i++) fn();
      return ((performance.now() - start) * 1000) / frames; // µs per frame
    };
    // Idle: a frame in which nothing changes (no time passes, so no bar moves).
    let idleText = '';
    const idle = time(() => {
      idleText = bridge.frame(0, performance.now() / 1000, ...args);
    });
    const idleFull = time(() => t.step(0));
    // The running game at rest: its timers and bars move a little every frame.
    let quietText = '';
    const quiet = time(() => {
      quietText = bridge.frame(1 / 60, performance.now() / 1000, ...args);
    });
    bridge.benchLabels(100);
    t.step(1 / 60); // creates the labels
    let busyText = '';
    const busy = time(() => {
      busyText = bridge.frame(1 / 60, performance.now() / 1000, ...args);
    });
    const busyParse = time(() => JSON.parse(bridge.frame(1 / 60, performance.now() / 1000, ...args)));
    const busyFull = time(() => t.step(1 / 60));
    return {
      idle,
      idleFull,
      idleText,
      quiet,
      quietBytes: quietText.length,
      quietChanges: JSON.parse(quietText).changes?.length ?? 0,
      busy,
      busyParse,
      busyFull,
      busyChanges: JSON.parse(busyText).changes.length,
      busyBytes: busyText.length,
    };
  });
  await context.close();
  return result;
}

const server = await serveDist({ port: 0 });
const browser = await launchChromium();
try {
  sizes();
  const runs = 5;
  const times = await startupTimes(browser, server.url, runs);
  console.log(`\nNavigation to first game frame, headless chromium at 390x844, ${runs} cold starts:`);
  console.log(`  runs ${times.map((t) => `${t.toFixed(0)} ms`).join(', ')}`);
  console.log(`  median ${median(times).toFixed(0)} ms`);
  const cost = await frameCosts(browser, server.url);
  console.log('\nBridge cost per frame (mean of 2000 frames):');
  console.log(`  idle frame: bridge ${cost.idle.toFixed(2)} µs (returns ${JSON.stringify(cost.idleText)}); whole path ${cost.idleFull.toFixed(2)} µs`);
  console.log(`  game at rest (dt 1/60): bridge ${cost.quiet.toFixed(2)} µs (${cost.quietChanges} changes, ${cost.quietBytes} bytes)`);
  console.log(
    `  100 labels changed (${cost.busyChanges} changes in all): bridge ${cost.busy.toFixed(1)} µs (${cost.busyBytes} bytes of JSON); ` +
      `bridge + JSON.parse ${cost.busyParse.toFixed(1)} µs; whole path with DOM ${cost.busyFull.toFixed(1)} µs`,
  );
} finally {
  await browser.close();
  await server.close();
}
