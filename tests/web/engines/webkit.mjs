// A page in WebKitGTK's MiniBrowser, over classic WebDriver, whose input is
// the protocol's Actions and whose screenshot is the whole viewport.
import { launchWebKit, webkitMissing } from '../support/webkit.mjs';
import { processLocale } from './locale.mjs';

export const missing = webkitMissing;

// Classic WebDriver has no command for the regional format, which
// WebKitGTK reads from the process locale when it starts.
export const localeChangeMissing = 'WebKit: classic WebDriver cannot change the regional format of a running page';

// options: the window's width and height; locale, the regional format,
// which WebKit takes from the process locale.
export async function open({ width, height, locale }) {
  const browser = await launchWebKit({ env: locale ? processLocale(locale) : {} });
  try {
    // The window suite's script waits for the page's next request, which
    // may be a whole test away.
    await browser.setTimeouts({ script: 3600000 });
    await browser.setWindowRect({ width, height });
    return {
      goto: (url) => browser.goto(url),
      evaluate: (source, arg) => browser.evaluate(source, arg),
      click: (x, y) => browser.click(x, y),
      press: (key) => browser.press(key),
      shot: async () => ({ png: await browser.screenshot(), left: 0, top: 0 }),
      close: () => browser.close(),
    };
  } catch (error) {
    await browser.close();
    throw error;
  }
}
