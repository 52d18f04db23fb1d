// A page in WebKitGTK's MiniBrowser, over classic WebDriver, whose input is
// the protocol's Actions and whose screenshot is the whole viewport.
import { launchWebKit, webkitMissing } from '../../../tools/web/webkit.mjs';
import { processLocale } from './locale.mjs';

export const missing = webkitMissing;

// options: the window's width and height; locale, the regional format,
// which WebKit takes from the process locale.
export async function open({ width, height, locale }) {
  const session = await launchWebKit({ env: locale ? processLocale(locale) : {} });
  try {
    // The window suite's script waits for the page's next request, which
    // may be a whole test away.
    await session.setTimeouts({ script: 3600000 });
    await session.setWindowRect({ width, height });
    return {
      goto: (url) => session.goto(url),
      evaluate: (source, arg) => session.evaluate(source, arg),
      click: (x, y) => session.click(x, y),
      press: (key) => session.press(key),
      shot: async () => ({ png: await session.screenshot(), left: 0, top: 0 }),
      close: () => session.close(),
    };
  } catch (error) {
    await session.close();
    throw error;
  }
}
