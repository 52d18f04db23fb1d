// The built site served from localhost and a page of a fresh browser, which
// every page test starts from.
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../../backends/web/serve.mjs';
import { launchChromium } from './browser.mjs';

export function siteFolder(folder = process.env.COUNTER_SITE) {
  if (!folder) throw new Error('Set COUNTER_SITE to the built site folder (build/web/site)');
  if (!existsSync(join(folder, 'index.html'))) throw new Error(`${folder} holds no index.html: build the site first`);
  return folder;
}

// Serves the site and opens a page on it (not yet navigated). launch takes
// the options of launchChromium; context those of a browser context.
// close() ends the browser and the server.
export async function openSite({ folder, launch = {}, context = {} } = {}) {
  const server = await serve(siteFolder(folder));
  let browser;
  try {
    browser = await launchChromium(launch);
    const browserContext = launch.throttling ? browser.contexts()[0] : await browser.newContext(context);
    const page = browserContext.pages()[0] ?? (await browserContext.newPage());
    return {
      url: server.url,
      browser,
      context: browserContext,
      page,
      // The server alone, to cut the network under a page.
      stopServing: () => server.close(),
      close: async () => {
        await browser.close();
        await server.close();
      },
    };
  } catch (error) {
    await browser?.close();
    await server.close();
    throw error;
  }
}

// The page's form is up: the program started and built its window.
export async function formShown(page) {
  await page.locator('#desktop button').first().waitFor({ state: 'visible', timeout: 20000 });
}

export function button(page, caption) {
  return page.locator('#desktop').getByRole('button', { name: caption, exact: true });
}

export function reading(page, name) {
  return page.locator(`#desktop [data-name="${name}"]`);
}
