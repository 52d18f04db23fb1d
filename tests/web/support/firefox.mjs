// Debian's Firefox ESR for the tests, driven by puppeteer-core over WebDriver
// BiDi, on a fresh profile of its own that goes with the browser.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { runnable } from './browser.mjs';
import { requirePackage } from './packages.mjs';

export const FIREFOX = process.env.FIREFOX || '/usr/bin/firefox-esr';

// Why Firefox cannot run here, or null.
export function firefoxMissing() {
  return runnable(FIREFOX) ? null : `no Firefox at ${FIREFOX} (set FIREFOX)`;
}

// options: what puppeteer's launch takes besides (extraPrefsFirefox, env...).
export async function launchFirefox(options = {}) {
  const puppeteer = requirePackage('puppeteer-core').default;
  const profile = await mkdtemp(join(tmpdir(), 'counter-firefox-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: FIREFOX, headless: true, userDataDir: profile,
      ...options,
    });
  } catch (error) {
    await rm(profile, { recursive: true, force: true });
    throw error;
  }
  // The browser first: its profile is removed only once it has stopped
  // writing there.
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close().catch(() => {});
    await rm(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  return browser;
}
