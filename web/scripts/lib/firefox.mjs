// Launches Debian's firefox-esr (never a downloaded browser) over WebDriver
// BiDi: FIREFOX_PATH, or /usr/bin/firefox-esr.
import puppeteer from 'puppeteer-core';

export const firefoxPath = () => process.env.FIREFOX_PATH ?? '/usr/bin/firefox-esr';

export function launchFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: firefoxPath(),
    headless: true,
    extraPrefsFirefox: {
      'media.volume_scale': '0.0',
      // The page's service worker would keep a build between runs.
      'dom.serviceWorkers.enabled': false,
    },
  });
}
