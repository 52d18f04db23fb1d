// The benchmark's Firefox ESR: headless, over WebDriver BiDi, its CPU read
// from the process tree of the browser it started.
import { firefoxMissing, launchFirefox } from '../../../tests/web/support/firefox.mjs';
import { processTree } from '../processes.mjs';

export const name = 'Firefox';
// What the busiest of the pages' processes is called.
export const rendererName = 'content process';
export const missing = firefoxMissing;

async function whenHidden(page) {
  await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 5000, polling: 100 });
}

function benchPage(browser, page, close) {
  return {
    goto: (url) => page.goto(url, { waitUntil: 'load' }),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    click: (x, y) => page.mouse.click(x, y),
    // Minimized, as a user hides it.
    async hide() {
      try {
        await browser.setWindowBounds(await page.windowId(), { windowState: 'minimized' });
        await whenHidden(page);
        return true;
      } catch {
        return false;
      }
    },
    close,
  };
}

export async function open() {
  const browser = await launchFirefox();
  const root = browser.process().pid;
  return {
    description: `Firefox ${(await browser.version()).replace(/^firefox\//, '')}, headless`,
    // A page of its own user context: a cold cache and no service worker.
    async freshPage() {
      const context = await browser.createBrowserContext();
      return benchPage(browser, await context.newPage(), () => context.close());
    },
    async pageInWindow() {
      const page = await browser.newPage({ type: 'window' });
      return benchPage(browser, page, () => page.close());
    },
    // The pages' content processes stand for Chromium's renderers.
    rendererName,
    async cpu() {
      const tree = processTree([root]);
      for (const process of tree.values()) process.renderer = process.command.includes('-contentproc');
      return tree;
    },
    close: () => browser.close(),
  };
}
