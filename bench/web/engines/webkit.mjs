// The benchmark's WebKitGTK: MiniBrowser under WebKitWebDriver, on an X
// display (it has no headless mode), its CPU read from the process trees
// of the browsers its drivers started. A fresh page is a fresh browser: a
// WebDriver session's website data is its own, so it starts cold.
import { launchWebKit, webkitMissing } from '../../../tests/web/support/webkit.mjs';
import { processTree } from '../processes.mjs';

export const name = 'WebKit';
// What the busiest of the pages' processes is called.
export const rendererName = 'web process';
export const missing = webkitMissing;

// Every command goes to the page's own window, the session's current one
// being whichever was last asked for.
function benchPage(browser, handle, close) {
  const focused = async (action) => {
    await browser.switchTo(handle);
    return action();
  };
  const evaluate = (fn, arg) => focused(() => browser.evaluate(String(fn), arg));
  return {
    goto: (url) => focused(() => browser.goto(url)),
    evaluate,
    click: (x, y) => focused(() => browser.click(x, y)),
    // Minimized, as a user hides it.
    async hide() {
      try {
        await focused(() => browser.minimizeWindow());
        for (let tries = 0; tries < 50; ++tries) {
          if ((await evaluate(() => document.visibilityState)) === 'hidden') return true;
          await new Promise((wait) => setTimeout(wait, 100));
        }
      } catch {
        // cannot be minimized
      }
      return false;
    },
    close,
  };
}

async function launch() {
  const browser = await launchWebKit();
  await browser.setTimeouts({ script: 60000 });
  return browser;
}

export async function open() {
  const main = await launch();
  const live = new Set([main]);
  // The session's first window, which stays open: a window is opened from
  // a current one, and the last current one may have been closed.
  const home = await main.windowHandle();
  return {
    description: `WebKitGTK ${main.capabilities.browserVersion} (MiniBrowser), on an X display`,
    async freshPage() {
      const browser = await launch();
      live.add(browser);
      return benchPage(browser, await browser.windowHandle(), async () => {
        live.delete(browser);
        await browser.close();
      });
    },
    async pageInWindow() {
      await main.switchTo(home);
      const handle = await main.newWindow('window');
      return benchPage(main, handle, async () => {
        await main.switchTo(handle);
        await main.closeWindow();
      });
    },
    // Below each driver: the browser and its web and network processes;
    // the web processes stand for Chromium's renderers.
    rendererName,
    async cpu() {
      const drivers = [...live].map((browser) => browser.driverPid);
      const tree = processTree(drivers);
      for (const id of drivers) tree.delete(id);
      for (const process of tree.values()) process.renderer = process.command.includes('WebKitWebProcess');
      return tree;
    },
    close: async () => {
      for (const browser of live) await browser.close();
    },
  };
}
