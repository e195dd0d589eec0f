// One small page interface over both engines the scripts drive: Debian's
// chromium through playwright-core and Debian's firefox-esr through
// puppeteer-core. Only what the screenshots need: open, tap by name, read,
// wait, shoot.
import { launchChromium, phone } from './chromium.mjs';
import { launchFirefox } from './firefox.mjs';

const byName = (name) => `[data-name="${name}"]`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Logs the page's warnings and errors, less the blocked service worker's. */
function echoConsole(message) {
  const type = message.type();
  const quiet = message.text().startsWith('Service Worker registration blocked');
  if ((type === 'warning' || type === 'warn' || type === 'error') && !quiet) console.log(`  [${type}] ${message.text()}`);
}

async function chromiumEngine() {
  const browser = await launchChromium();
  return {
    name: 'chromium',
    close: () => browser.close(),
    async open(size) {
      const context = await browser.newContext({ ...phone, viewport: size, serviceWorkers: 'block' });
      const page = await context.newPage();
      page.on('console', echoConsole);
      return {
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitFor: (fn, timeout) => page.waitForFunction(fn, null, { timeout }),
        wait: (ms) => page.waitForTimeout(ms),
        click: (selector) => page.locator(selector).first().click(),
        visible: (selector) => page.locator(selector).first().isVisible(),
        shoot: (file) => page.screenshot({ path: file }),
        close: () => context.close(),
      };
    },
  };
}

async function firefoxEngine() {
  const browser = await launchFirefox();
  return {
    name: 'firefox',
    close: () => browser.close(),
    async open(size) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ ...size, deviceScaleFactor: phone.deviceScaleFactor, hasTouch: true, isMobile: true });
      page.on('console', echoConsole);
      return {
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitFor: (fn, timeout) => page.waitForFunction(fn, { timeout }),
        wait: sleep,
        async click(selector) {
          const handle = await page.waitForSelector(`${selector}`, { visible: true, timeout: 5000 });
          await handle.click();
          await handle.dispose();
        },
        visible: async (selector) => (await page.$$eval(selector, (els) => els.some((el) => el.checkVisibility?.() && el.getClientRects().length > 0))),
        shoot: (file) => page.screenshot({ path: file }),
        close: () => context.close(),
      };
    },
  };
}

export const ENGINES = { chromium: chromiumEngine, firefox: firefoxEngine };
export { byName };
