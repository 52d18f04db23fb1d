// A page in Firefox ESR, over WebDriver BiDi (puppeteer-core), whose input
// is the protocol's input.performActions.
import { firefoxMissing, launchFirefox } from '../support/firefox.mjs';
import { processLocale } from './locale.mjs';

export const missing = firefoxMissing;

// options: the viewport's width and height; locale, the regional format.
// Firefox formats dates in the language it asks for unless told to follow
// the system's regional settings, which it then takes from the process
// locale.
export async function open({ width, height, locale }) {
  const browser = await launchFirefox(locale ? {
    extraPrefsFirefox: { 'intl.locale.requested': locale, 'intl.regional_prefs.use_os_locales': true },
    env: { ...process.env, ...processLocale(locale) },
  } : {});
  try {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: 1 });
    return {
      goto: (url) => page.goto(url),
      evaluate: (source, arg) => page.evaluate(`(${source})(${JSON.stringify(arg ?? null)})`),
      click: (x, y) => page.mouse.click(x, y),
      // Puppeteer's BiDi keyboard knows the space bar by its character only.
      press: (key) => page.keyboard.press(key === 'Space' ? ' ' : key),
      shot: async (x, y, w, h) => ({
        png: await page.screenshot({ clip: { x, y, width: w, height: h }, encoding: 'base64' }),
        left: x, top: y,
      }),
      // The regional format from now on, by the BiDi command that puppeteer
      // does not wrap; null goes back to the browser's own.
      setLocale: (to) => browser.connection.send('emulation.setLocaleOverride',
                                                 { locale: to, contexts: [page.mainFrame()._id] }),
      close: () => browser.close(),
    };
  } catch (error) {
    await browser.close();
    throw error;
  }
}
