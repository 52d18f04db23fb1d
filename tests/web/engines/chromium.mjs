// A page in Chromium, over CDP (Playwright), for the window suite and the
// page tests that run in every engine.
import { launchChromium } from '../support/browser.mjs';

export const missing = () => null;

// options: the viewport's width and height; locale, the regional format.
export async function open({ width, height, locale }) {
  const browser = await launchChromium();
  const page = await browser.newPage({ viewport: { width, height }, deviceScaleFactor: 1, ...(locale && { locale }) });
  let devtools;
  return {
    goto: (url) => page.goto(url),
    evaluate: (source, arg) => page.evaluate(`(${source})(${JSON.stringify(arg ?? null)})`),
    click: (x, y) => page.mouse.click(x, y),
    press: (key) => page.keyboard.press(key),
    shot: async (x, y, w, h) => {
      const png = await page.screenshot({ clip: { x, y, width: w, height: h }, animations: 'disabled', caret: 'hide' });
      return { png: png.toString('base64'), left: x, top: y };
    },
    // The regional format from now on, over CDP; null goes back to the
    // browser's own.
    setLocale: async (to) => {
      devtools ??= await page.context().newCDPSession(page);
      await devtools.send('Emulation.setLocaleOverride', to ? { locale: to } : {});
    },
    close: () => browser.close(),
  };
}
