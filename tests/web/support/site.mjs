// The built site served from localhost and a page of a fresh browser, which
// every page test and the benchmark start from, and what they read of the
// program's form.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { launchChromium } from './browser.mjs';
import { serve } from './serve.mjs';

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

// The form by the name the program gives it, its name in the window
// description (counter/counter.form), which the toolkit writes on its
// element as on every widget's, whatever page holds it.
export const FORM = '[data-name="Form1"]';

// Whatever the toolkit has put on the page's desktop (index.html's
// #desktop): a form, whether its description named it or not.
export const ON_DESKTOP = '#desktop > *';

// The page's form is up: the program started and built its window.
export async function formShown(page) {
  await page.locator(`${FORM} button`).first().waitFor({ state: 'visible', timeout: 20000 });
}

export function button(page, caption) {
  return page.locator(FORM).getByRole('button', { name: caption, exact: true });
}

// A component of the form by its name in the description.
export function component(page, name) {
  return page.locator(`${FORM} [data-name="${name}"]`);
}

// A reading with a fraction, "hh?nn?ss:f": the hours, minutes and seconds
// between two separators of one kind (the colon of the tick count, the
// regional one of the clock), then the fraction after the form's own
// colon, a space before a single digit at hundredths. Its fields as
// numbers, and the separator; `what` names the reading where it is not one.
export function readingOf(text, what = 'a reading') {
  const parts = text.trim().match(/^(\d+)(\D)(\d+)\2(\d+):\s*(\d+)$/);
  assert.ok(parts, `${what}: "${text}"`);
  const [hours, separator, minutes, seconds, fraction] = parts.slice(1);
  return {
    hours: Number(hours), minutes: Number(minutes), seconds: Number(seconds), fraction: Number(fraction), separator,
  };
}

// The whole seconds of a reading with a fraction, whatever its separator.
export function readingSeconds(text, what) {
  const { hours, minutes, seconds } = readingOf(text, what);
  return (hours * 60 + minutes) * 60 + seconds;
}

// "hh:nn:ss: c" or "hh:nn:ss:cc", the tick-count reading at hundredths, as
// a count of hundredths.
export function tickCount(text) {
  const { separator, fraction } = readingOf(text, 'a tick-count reading');
  assert.equal(separator, ':', `a tick-count reading: "${text}"`);
  return readingSeconds(text) * 100 + fraction;
}
