// The page tests that every engine can be given (COUNTER_ENGINE: chromium,
// firefox or webkit), over the protocol that engine speaks
// (engines/ENGINE.mjs): what the page shows, read by scripts in it, and
// trusted clicks. They run on the browser's own clock, or on one moved by
// the test (shifted_clock.mjs); the cases that need a virtual one held still
// stay in the Chromium tests beside them.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { test } from 'node:test';
import { rectangles, standsAsDesigned } from './form_design.mjs';
import { FORM, ON_DESKTOP, boxContentsOf, serve, siteFolder } from './program_page.mjs';
import { CLOCKED_PAGE, clockedSite } from './shifted_clock.mjs';

const engine = process.env.COUNTER_ENGINE;
const host = await import(`./engines/${engine}.mjs`);
const skip = host.missing() ? `${engine}: ${host.missing()}` : false;

// The module built without its window description, beside the site's.
const NO_DESCRIPTION = process.env.COUNTER_NO_DESCRIPTION_SITE ||
  join(siteFolder(), '..', 'tests', 'web', 'no_description', 'site');

// The site served from folder and a page of a fresh browser on it, closed
// with the test; options: those of the engine's open.
async function openPage(t, { folder = siteFolder(), width = 800, height = 600, locale } = {}) {
  const server = await serve(folder);
  let page;
  t.after(async () => {
    await page?.close();
    await server.close();
  });
  page = await host.open({ width, height, locale });
  page.url = server.url;
  page.stopServing = () => server.close();
  return page;
}

// What the page function gives, once it gives something true.
async function until(page, source, arg, what, limit = 20000) {
  const end = Date.now() + limit;
  for (;;) {
    const value = await page.evaluate(source, arg);
    if (value) return value;
    if (Date.now() > end) throw new Error(`${engine}: ${what} within ${limit} ms`);
    await sleep(50);
  }
}

// Page functions, given the form's selector (FORM).
function formShown(form) {
  const button = document.querySelector(`${form} button`);
  return button !== null && button.getClientRects().length > 0;
}

// The button of the form with this caption, clicked in the page.
function pressButton([form, caption]) {
  const button = [...document.querySelectorAll(`${form} button`)].find((b) => b.textContent === caption);
  button.click();
  return true;
}

const press = (page, caption) => page.evaluate(pressButton.toString(), [FORM, caption]);

async function shownPage(t, options) {
  const page = await openPage(t, options);
  await page.goto(page.url);
  await until(page, formShown.toString(), FORM, 'the form is shown');
  return page;
}

test(`${engine}: the form and its components stand where the description puts them`, { skip }, async (t) => {
  const page = await shownPage(t);
  standsAsDesigned(await page.evaluate(rectangles.toString(), FORM), 'at start');
  const style = await page.evaluate(String((form) => {
    const label = document.querySelector(`${form} [data-name="Label3"]`);
    const computed = getComputedStyle(label);
    return {
      text: label.textContent, color: computed.color, weight: Number(computed.fontWeight), size: computed.fontSize,
    };
  }), FORM);
  assert.deepEqual(style, { text: 'Counter', color: 'rgb(0, 0, 128)', weight: 700, size: '16px' });
  assert.equal(await page.evaluate(String(() => document.title)), 'Form1');
});

// A phone's 360 CSS px: the form fits without a sideways scroll. An engine
// whose window cannot be made that narrow shows the page in a frame that
// wide instead, which gives the page the same viewport.
test(`${engine}: at a phone's 360 px the page does not scroll sideways`, { skip }, async (t) => {
  const page = await openPage(t, { width: 360, height: 640 });
  await page.goto(page.url);
  await until(page, formShown.toString(), FORM, 'the form is shown');
  const inner = await page.evaluate(String(() => innerWidth));
  let measure = String(() => ({ width: innerWidth, scroll: document.documentElement.scrollWidth }));
  if (inner !== 360) {
    t.diagnostic(`${engine}'s window is ${inner} px wide at the narrowest: the page is measured in a 360 px frame`);
    await page.goto(`${page.url}not-a-page`);
    await page.evaluate(String(() => {
      document.body.innerHTML = '<iframe src="/" width="360" height="640" style="border: 0"></iframe>';
      return true;
    }));
    await until(page, String((form) => {
      const frame = document.querySelector('iframe').contentDocument;
      const button = frame?.querySelector(`${form} button`);
      return button != null && button.getClientRects().length > 0;
    }), FORM, 'the form is shown in the frame');
    measure = String(() => {
      const frame = document.querySelector('iframe').contentWindow;
      return { width: frame.innerWidth, scroll: frame.document.documentElement.scrollWidth };
    });
  }
  const { width, scroll } = await page.evaluate(measure);
  assert.equal(width, 360);
  assert.ok(scroll <= width, `${engine}: the page is ${scroll} px wide in a ${width} px viewport`);
});

for (const [locale, separator] of [['fi-FI', '.'], ['en-US', ':']]) {
  test(`${engine}: ${locale} writes the clock reading with "${separator}"`, { skip }, async (t) => {
    const page = await shownPage(t, { locale });
    await press(page, '秒');
    // A tick's readings, read at once: the clock's is the tick count's with
    // the regional separator.
    const [count, clock, combined] = await until(page, String((form) => {
      const shown = ['Label1', 'Label2', 'Label4'].map((name) =>
        document.querySelector(`${form} [data-name="${name}"]`).textContent);
      return shown[0] !== '00:00:00' && shown;
    }), FORM, 'a tick');
    assert.match(count, /^00:00:0\d$/);
    assert.equal(clock, count.replaceAll(':', separator), `${engine} in ${locale}`);
    assert.equal(combined, clock);
    // The colon before the tenths is the form's own.
    await press(page, '1/10秒');
    const tenths = await until(page, String((form) => {
      const text = document.querySelector(`${form} [data-name="Label4"]`).textContent;
      // Past the press's reset, which shows tenths already, to the first tick.
      return /^\d\d\D\d\d\D\d\d:[1-9]$/.test(text) && text;
    }), FORM, 'a tenth');
    assert.match(tenths, new RegExp(`^00\\${separator}00\\${separator}0\\d:\\d$`));
  });
}

// The code page pairs of the description's characters, looked up under the
// build's Node.js when the module was built (big5_seed.mjs), are those that
// the same search finds with this engine's own decoder.
test(`${engine}: the code page pairs found at build time are the engine's`, { skip }, async (t) => {
  const [library, seedLibrary, description] = await Promise.all([
    readFile(new URL('../../backends/web/code_page.js', import.meta.url), 'utf8'),
    readFile(join(siteFolder(), '..', 'backends', 'web', 'big5_seed.js'), 'utf8'),
    readFile(new URL('../../counter/counter.form', import.meta.url), 'utf8'),
  ]);
  const page = await openPage(t);
  await page.goto(`${page.url}not-a-page`);
  const { seed, searched } = await page.evaluate(String(([library, seedLibrary]) => {
    const entries = {};
    const load = (source) => new Function('mergeInto', 'LibraryManager', source)(
      (_, items) => Object.assign(entries, items), { library: {} });
    load(seedLibrary);
    load(library);
    const seed = new Function(`return ${entries.$counterBig5Seed}`)();
    // The search afresh, with no seed of its own.
    const search = new Function(`let counterBig5 = null; const counterBig5Seed = [];
                                 return (${entries.$counterBig5Pair});`)();
    return { seed, searched: seed.map(([code]) => [code, search(code)]) };
  }), [library, seedLibrary]);
  const characters = [...new Set([...description].filter((c) => c.codePointAt(0) >= 0x80))];
  assert.ok(characters.length > 0);
  assert.deepEqual(seed.map(([code]) => String.fromCodePoint(code)).sort(), characters.sort());
  assert.deepEqual(searched, seed);
});

test(`${engine}: a missing window description shows its box, no form, then the end`, { skip }, async (t) => {
  const page = await openPage(t, { folder: NO_DESCRIPTION });
  await page.goto(page.url);
  const { ok, contents } = await until(page, `() => {
    const dialog = document.querySelector('dialog.counter-box[open]');
    if (!dialog) return null;
    const ok = dialog.querySelector('button').getBoundingClientRect();
    return {
      contents: (${boxContentsOf})(dialog),
      ok: [Math.round(ok.left + ok.width / 2), Math.round(ok.top + ok.height / 2)],
    };
  }`, null, 'the box');
  assert.deepEqual(contents, {
    role: 'alertdialog', modal: true, caption: 'counter', icons: ['error'], text: 'Resource TForm1 not found.',
    buttons: ['OK'], focused: 'OK',
  });
  // Without its description the form has no name: any form at all.
  const state = String((desktop) => ({
    form: [...document.querySelectorAll(desktop)].some((form) => !form.hidden),
    ended: !document.querySelector('#ended').hidden,
    boxes: document.querySelectorAll('dialog.counter-box').length,
  }));
  assert.deepEqual(await page.evaluate(state, ON_DESKTOP), { form: false, ended: false, boxes: 1 },
                   'not ended while the box is open');
  await page.click(...ok);
  await until(page, String(() => !document.querySelector('#ended').hidden), null, 'the end is shown');
  assert.deepEqual(await page.evaluate(state, ON_DESKTOP), { form: false, ended: true, boxes: 0 });
});

test(`${engine}: after one visit the page starts from its service worker with the server gone`, { skip }, async (t) => {
  const page = await shownPage(t);
  const worker = await page.evaluate(String(async () => {
    const registration = await navigator.serviceWorker.ready;
    const active = registration.active;
    if (active.state !== 'activated')
      await new Promise((done) => active.addEventListener('statechange', () => active.state === 'activated' && done()));
    return active.state;
  }));
  assert.equal(worker, 'activated');
  await page.stopServing();
  await page.goto(page.url);
  await until(page, formShown.toString(), FORM, 'the form is shown from the worker');
  assert.equal(await page.evaluate(String(() => navigator.serviceWorker.controller !== null)), true,
               `${engine}: the page came from the worker`);
  const captions = await page.evaluate(String((form) =>
    [...document.querySelectorAll(`${form} button`)].map((button) => button.textContent)), FORM);
  for (const caption of ['分', '秒', '1/10秒', '1/100秒']) assert.ok(captions.includes(caption), `the button ${caption}`);
});

// The site's page on the test's own clock (shifted_clock.mjs), once the form
// is shown; options: those of openPage.
async function clockedPage(t, options) {
  const page = await openPage(t, { ...options, folder: await clockedSite(t, siteFolder()) });
  await page.goto(`${page.url}${CLOCKED_PAGE}`);
  await until(page, formShown.toString(), FORM, 'the form is shown');
  return page;
}

// The three readings (tick count, clock, combined), read at once in the tick
// that brings the count to count.
function readingsAt(page, count) {
  return until(page, `(form) => {
    const shown = ['Label1', 'Label2', 'Label4'].map((name) =>
      document.querySelector(\`\${form} [data-name="\${name}"]\`).textContent);
    return shown[0] === ${JSON.stringify(count)} && shown;
  }`, FORM, `the tick count ${count}`, 5000);
}

// Each a function of the page, so that the clock moves in the page at once.
const setLocal = (...fields) => `() => { pageClock.setLocal(${fields}); return true; }`;
const moveBy = (ms) => `() => { pageClock.moveBy(${ms}); return true; }`;

const SECOND = 1000;
const DAY = 24 * 60 * 60 * SECOND;

test(`${engine}: the seconds run on across local midnight`, { skip }, async (t) => {
  const page = await clockedPage(t, { locale: 'fi-FI' });
  await page.evaluate(setLocal(2026, 11, 31, 23, 59, 58));
  await press(page, '秒');
  assert.deepEqual(await readingsAt(page, '00:00:03'), ['00:00:03', '00.00.03', '00.00.03']);
});

// The clock set back by [how far from the start, at the third tick]: the
// difference is written as a time of day, without its sign or whole days.
// The real timers run on, so the clock goes back between the second tick
// and the third by so much that the third reads half a second more than
// the difference: a tick's lateness does not cross a whole second.
const SET_BACK = [
  [-59 * SECOND, '00:00:59'],
  [-(DAY + 90 * 60 * SECOND), '01:30:00'],
  [-DAY, '00:00:00'],
];

for (const [since, clock] of SET_BACK) {
  test(`${engine}: a clock set back to ${since / SECOND} s from the start reads ${clock}`, { skip }, async (t) => {
    const page = await clockedPage(t);
    await page.evaluate(setLocal(2026, 5, 1, 10, 0, 0));
    await press(page, '秒');
    assert.deepEqual(await readingsAt(page, '00:00:02'), ['00:00:02', '00:00:02', '00:00:02']);
    await page.evaluate(moveBy(since - 3 * SECOND - SECOND / 2));
    assert.deepEqual(await readingsAt(page, '00:00:03'), ['00:00:03', clock, clock]);
    // And the program goes on from there.
    await readingsAt(page, '00:00:04');
    assert.equal(await page.evaluate(String(() => document.querySelectorAll('dialog').length)), 0);
  });
}

// The regional format changed while the page runs, by each engine's protocol.
const localeChangeSkip = skip || host.localeChangeMissing || false;

test(`${engine}: a new regional format shows from the tick after languagechange`, { skip: localeChangeSkip },
     async (t) => {
  const page = await clockedPage(t);
  const announce = String(() => dispatchEvent(new Event('languagechange')) || true);
  await press(page, '秒');
  assert.equal((await readingsAt(page, '00:00:01'))[1], '00:00:01');
  await page.setLocale('fi-FI');
  // Held from the last reading until the browser announces the change.
  assert.equal((await readingsAt(page, '00:00:02'))[1], '00:00:02');
  await page.evaluate(announce);
  assert.equal((await readingsAt(page, '00:00:03'))[1], '00.00.03');
  await page.setLocale(null);
  await page.evaluate(announce);
  assert.equal((await readingsAt(page, '00:00:04'))[1], '00:00:04');
});

// The boxes open and the tick count, read at once; the centre of the last
// box's OK.
function boxesAndCount(form) {
  const boxes = [...document.querySelectorAll('dialog.counter-box')];
  const last = boxes.at(-1)?.querySelector('button').getBoundingClientRect();
  return {
    boxes: boxes.length,
    count: document.querySelector(`${form} [data-name="Label1"]`).textContent,
    ok: last && [Math.round(last.left + last.width / 2), Math.round(last.top + last.height / 2)],
  };
}

// WebKitGTK 2.50's first WebAssembly tier (IPInt) does not stop an exception
// thrown below a call_indirect at the caller's try: the handler is reached
// through std::function, so the tick's exception passes the catch in
// DispatchEvent and leaves the timer's callback as a WebAssembly.Exception.
// Its other tiers catch it (JSC_useWasmIPInt=0 shows the box), and so does
// the build with JavaScript-based exceptions (the window suite's).
const boxOfTickTodo = engine === 'webkit' &&
  'WebKit\'s IPInt tier lets a native exception thrown through call_indirect pass the catch: no box';

test(`${engine}: a local date past the year 9999 raises a box at each tick`, { skip, todo: boxOfTickTodo },
     async (t) => {
  const page = await clockedPage(t);
  const seconds = await page.evaluate(String((form) => {
    const button = document.querySelector(`${form} [data-name="Button2"]`).getBoundingClientRect();
    return [Math.round(button.left + button.width / 2), Math.round(button.top + button.height / 2)];
  }), FORM);
  // Half a second before the year 9999 ends, so that the press, a trusted
  // click that focuses the button, comes before the end and the first tick
  // of the seconds, a second after it, past it.
  await page.evaluate(setLocal(9999, 11, 31, 23, 59, 59, 500));
  await page.click(...seconds);
  const box = {
    role: 'alertdialog', modal: true, caption: 'counter', icons: ['error'],
    text: 'Invalid argument to date encode.', buttons: ['OK'], focused: 'OK',
  };
  const contentsOfLast = `() => (${boxContentsOf})([...document.querySelectorAll('dialog.counter-box')].at(-1))`;
  const first = await until(page,
                            `(form) => { const state = (${boxesAndCount})(form); return state.boxes > 0 && state; }`,
                            FORM, 'a box');
  assert.equal(first.boxes, 1);
  assert.deepEqual(await page.evaluate(contentsOfLast), box);
  // The tick failed before it counted.
  assert.equal(first.count, '00:00:00');
  // Ticks go on behind the box, and the next one's box stacks over it.
  await until(page, `(form) => (${boxesAndCount})(form).boxes > 1`, FORM, 'a second box');
  // The timers run in real time: the clock goes back to a date that can be
  // encoded so that no more boxes come while these are closed.
  await page.evaluate(setLocal(2026, 5, 1, 10, 0, 0));
  const held = await page.evaluate(boxesAndCount.toString(), FORM);
  assert.equal(held.boxes, 2);
  assert.deepEqual(await page.evaluate(contentsOfLast), box);
  for (const left of [1, 0]) {
    const { ok } = await page.evaluate(boxesAndCount.toString(), FORM);
    await page.click(...ok);
    await until(page, `(form) => (${boxesAndCount})(form).boxes === ${left}`, FORM, `${left} boxes left`, 5000);
    assert.equal((await page.evaluate(boxesAndCount.toString(), FORM)).boxes, left);
  }
  assert.equal(await page.evaluate(String(() => document.activeElement?.dataset.name)), 'Button2');
});
