// What the page tests share: the site and its browser (support/), a page
// of the program on a clock of the test's own, what its form and its boxes
// show, and the modes its buttons start.
import { readFileSync } from 'node:fs';
import { after, before } from 'node:test';
import { FORM, formShown, openSite } from './support/site.mjs';

export { hidePage, runnable } from './support/browser.mjs';
export { requirePackage } from './support/packages.mjs';
export { serve } from './support/serve.mjs';
export {
  FORM, ON_DESKTOP, button, component, formShown, openSite, readingSeconds, siteFolder, tickCount,
} from './support/site.mjs';

const HOUR = 3600000;

// The site served, and a browser on it, for all the tests of a file: called
// at the file's top level, it gives a function that returns the site once
// the tests run. options: those of openSite; opened, what to do with the
// site before the first test, in the same hook: node's runner does not
// wait for one top-level hook to finish before it starts the next.
export function siteForAllTests(options, opened = async () => {}) {
  let site;
  before(async () => {
    site = await openSite(options);
    await opened(site);
  });
  after(() => site?.close());
  return () => site;
}

// A page of the program on Playwright's clock, installed before the module
// loads and then held still, so that every tick comes when the test lets
// time run and the readings are exactly known.
// options: time (milliseconds since the epoch at which the clock stands
// once the form is up), and a browser context's options (locale,
// timezoneId...). Closed with the test t, if one is given, else with the
// browser.
export async function openClockedPage(t, site, { time, ...context }) {
  const browserContext = await site.browser.newContext(context);
  t?.after(() => browserContext.close());
  const page = await browserContext.newPage();
  // Loading takes real time, on the clock too: it starts early enough to
  // be moved forward to the wanted time afterwards.
  await page.clock.install({ time: time - HOUR });
  await page.goto(site.url);
  await formShown(page);
  await page.clock.pauseAt(time);
  return page;
}

// The three readings: tick count, clock, combined.
export function readings(page) {
  return page.evaluate((form) =>
    ['Label1', 'Label2', 'Label4'].map((name) => document.querySelector(`${form} [data-name="${name}"]`).textContent),
  FORM);
}

// What every error box holds: the caption, the error icon, the text and OK.
// A page function, for any engine's page: it names nothing outside itself.
export function boxContentsOf(dialog) {
  return {
    role: dialog.getAttribute('role'),
    modal: dialog.matches(':modal'),
    caption: dialog.querySelector('.counter-box-caption')?.textContent,
    icons: [...dialog.querySelectorAll('svg.counter-box-icon')].map((icon) => icon.getAttribute('data-icon')),
    text: dialog.querySelector('.counter-box-text')?.textContent,
    buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
    focused: document.activeElement?.textContent,
  };
}

export async function boxContents(box) {
  return box.evaluate(boxContentsOf);
}

// What each button starts, from the table the C++ tests read
// (tests/mode_rows.inc): its name, the period in ms, the readings on the
// press and after the first tick, each [tick count, clock, combined].
export const MODES = readFileSync(new URL('../mode_rows.inc', import.meta.url), 'utf8')
  .split('\n')
  .filter((line) => line.startsWith('MODE_ROW('))
  .map((line) => {
    const [button, period, reset, start, tick, clock, mixed] = JSON.parse(`[${line.slice('MODE_ROW('.length, -1)}]`);
    return { button: `Button${button + 1}`, period, onPress: [reset, start, reset], afterTick: [tick, clock, mixed] };
  });
