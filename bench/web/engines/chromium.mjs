// The benchmark's Chromium: headless and throttling hidden pages as it does
// for a user, its CPU as the browser tells it over CDP.
import { hidePage, launchChromium, pageInNewWindow } from '../../../tests/web/support/browser.mjs';
import { playwrightPage } from './playwright_page.mjs';

export const name = 'Chromium';
// What the busiest of the pages' processes is called.
export const rendererName = 'renderer';
export const missing = () => null;

export async function open() {
  const browser = await launchChromium({ throttling: true });
  const session = await browser.newBrowserCDPSession();
  return {
    description: `Chromium ${browser.version()}, headless`,
    // A page of its own browser context: a cold cache and no service worker.
    async freshPage() {
      const context = await browser.newContext();
      return playwrightPage(await context.newPage(), () => context.close());
    },
    async pageInWindow() {
      const page = await pageInNewWindow(browser);
      return playwrightPage(page, () => page.close(), () => hidePage(browser, page));
    },
    // By process: cpuTime in seconds; renderer, whether it is one.
    rendererName,
    async cpu() {
      const { processInfo } = await session.send('SystemInfo.getProcessInfo');
      return new Map(processInfo.map((process) => [process.id, { ...process, renderer: process.type === 'renderer' }]));
    },
    close: () => browser.close(),
  };
}
