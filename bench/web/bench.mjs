#!/usr/bin/env node
// The browser build beside the same form written by hand (form.html) and a
// bare page that does the least the program does (bare.html), all served
// by the site's own server and measured in each browser engine in turn
// (ENGINES: chromium, firefox, webkit; default all three), the pages taking
// turns in the same browser: what a visitor downloads (once), navigation to
// the first contentful paint and to the page's mark of its whole form shown
// (and the program's path to its first frame, by its marks),
// the CPU at 1/100秒 of the page's own process and of the whole browser
// (the program against the bare page and the form written by hand), and
// the share of the ideal ticks counted in a visible and a hidden page
// (the program and the bare page). Prints the rows of scripts/bench-table,
// which scripts/bench-web makes the table of.
//
//   COUNTER_NODE_MODULES=FOLDER node bench/web/bench.mjs SITE_FOLDER
//   (FOLDER: where npm installed tests/web/support's packages; scripts/bench-web
//   does both, and gives WebKit an X display when there is none)
//   START_ROUNDS (default 15), SECONDS of CPU (default 30, in 3 rounds each,
//   0 for none), FIDELITY_SECONDS (default 60, 0 for none);
//   SITES="NAME=FOLDER ...": other builds of the site, whose start-ups and
//   CPU take their turns beside the others' (each change to the program
//   alone).
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { gzipSync } from 'node:zlib';
import * as chromium from './engines/chromium.mjs';
import * as firefox from './engines/firefox.mjs';
import * as webkit from './engines/webkit.mjs';
import { handWrittenPages } from './hand_written.mjs';
import { serve } from '../../tests/web/support/serve.mjs';
import { FORM, siteFolder, tickCount } from '../../tests/web/support/site.mjs';

const START_ROUNDS = Number(process.env.START_ROUNDS ?? 15);
const SECONDS = Number(process.env.SECONDS ?? 30);
const CPU_ROUNDS = 3;
const FIDELITY_SECONDS = Number(process.env.FIDELITY_SECONDS ?? 60);
const DOWNLOADS = ['counter.wasm', 'counter.js', 'index.html'];
const ALL_ENGINES = { chromium, firefox, webkit };
const ENGINES = (process.env.ENGINES ?? 'chromium firefox webkit').split(/[\s,]+/).filter(Boolean);
for (const key of ENGINES) {
  if (!ALL_ENGINES[key]) throw new Error(`ENGINES: no engine "${key}" (${Object.keys(ALL_ENGINES).join(', ')})`);
}

const folder = siteFolder(process.argv[2]);
const counterServer = await serve(folder);
const handWritten = await handWrittenPages();
const bareServer = await serve(handWritten.folder);
const otherSites = [];
for (const item of (process.env.SITES ?? '').split(/\s+/).filter(Boolean)) {
  const at = item.indexOf('=');
  if (at <= 0) throw new Error(`SITES: "${item}" is not NAME=FOLDER`);
  otherSites.push({ name: item.slice(0, at), server: await serve(siteFolder(item.slice(at + 1))) });
}

async function waitFor(page, fn, arg, what) {
  for (let tries = 0; tries < 200; ++tries) {
    if (await page.evaluate(fn, arg)) return;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

// The form is up; then a click at the middle of its 1/100秒 button, as a
// user's, which leaves the pointer over the form.
async function clickHundredths(page, form) {
  await waitFor(page, (selector) => {
    const box = document.querySelector(`${selector} button`)?.getBoundingClientRect();
    return Boolean(box && box.width > 0 && box.height > 0);
  }, form, 'the form');
  const { x, y } = await page.evaluate((selector) => {
    const target = [...document.querySelectorAll(`${selector} button`)].find((b) => b.textContent.trim() === '1/100秒');
    const box = target.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, form);
  await page.click(x, y);
}

// What each page is, how it is started at 1/100秒 and how many ticks it has
// counted at a moment of its own clock (the program's own tick-count
// reading for the program).
const PAGES = {
  counter: {
    url: counterServer.url,
    start: (page) => clickHundredths(page, FORM),
    async sample(page) {
      const { text, at } = await page.evaluate((selector) => ({
        text: document.querySelector(selector).textContent,
        at: performance.now(),
      }), `${FORM} [data-name="Label1"]`);
      return { ticks: tickCount(text), at };
    },
  },
  form: {
    url: `${bareServer.url}form.html`,
    start: (page) => clickHundredths(page, '#form'),
    sample: (page) => page.evaluate(() => ({ ticks: window.bare.ticks, at: performance.now() })),
  },
  bare: {
    url: `${bareServer.url}bare.html`,
    start: (page) => waitFor(page, () => window.bare?.ticks > 0, null, 'the bare page\'s ticks'),
    sample: (page) => page.evaluate(() => ({ ticks: window.bare.ticks, at: performance.now() })),
  },
};
// The two whose ticks are compared; the CPU is also the form's and the
// other sites'.
const NAMES = ['counter', 'bare'];
// Whose start-ups and CPU are compared: these and the other sites.
const STARTS = ['counter', ...otherSites.map((site) => site.name), 'form', 'bare'];
const CPU_NAMES = STARTS;
for (const site of otherSites) {
  if (PAGES[site.name]) throw new Error(`SITES: "${site.name}" names a page of its own`);
  PAGES[site.name] = { url: site.server.url, start: PAGES.counter.start };
}
// Round by round each page goes first in turn, so that none always runs on
// a browser another has just warmed.
const turns = (round, names = NAMES) => names.map((_, i) => names[(i + round) % names.length]);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
function quartiles(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return [sorted[Math.floor((sorted.length - 1) / 4)], sorted[Math.ceil(((sorted.length - 1) * 3) / 4)]];
}
const kb = (bytes) => (bytes / 1024).toFixed(1);
// One row of the table: the figure, its value, what it is measured against
// in the same run and that one's value, and the aim of the ratio (or of the
// value, where there is nothing to measure it against).
const row = (figure, value, baseline = '', baseValue = '', aim = '') =>
  [figure, value, baseline, baseValue, aim].join('\t');
const note = (text) => `# ${text}`;

async function sizes() {
  const rows = [];
  for (const name of DOWNLOADS) {
    const data = await readFile(join(folder, name));
    rows.push({ name, raw: data.length, gzip: gzipSync(data, { level: 9 }).length });
  }
  const total = (key) => rows.reduce((sum, r) => sum + r[key], 0);
  rows.push({ name: 'all three', raw: total('raw'), gzip: total('gzip') });
  return rows;
}

// Navigation to the first contentful paint, where the engine gives paint
// entries; where it gives none within a while, the page's own mark for its
// form being up (its readings, for the bare page), said as the source. And
// navigation to that mark, which the program sets as its whole form is
// shown, in the task before the frame that paints it.
async function firstPaint(engine, name) {
  const page = await engine.freshPage();
  try {
    await page.goto(PAGES[name].url);
    return await page.evaluate(
      () =>
        new Promise((found) => {
          const shown = () => performance.getEntriesByName('counter-form-shown', 'mark')[0];
          const after = (done) => {
            if (shown()) done(shown().startTime);
            else setTimeout(() => after(done), 50);
          };
          const report = (at, source, shownAt) => {
            const started = performance.getEntriesByName('counter-started', 'mark')[0];
            found({ at, source, shown: shownAt, started: started ? started.startTime : null });
          };
          const fallback = setTimeout(() => after((at) => report(at, 'mark', at)), 5000);
          new PerformanceObserver((list, observer) => {
            const entry = list.getEntriesByName('first-contentful-paint')[0];
            if (entry) {
              observer.disconnect();
              clearTimeout(fallback);
              after((at) => report(entry.startTime, 'paint', at));
            }
          }).observe({ type: 'paint', buffered: true });
        }),
    );
  } finally {
    await page.close();
  }
}

// CPU seconds over the window: the busiest of the pages' processes (the
// page's own; the others are the browser's idle ones) and every process of
// the browser.
async function cpuOver(engine, name, seconds) {
  const page = await engine.freshPage();
  try {
    await page.goto(PAGES[name].url);
    await PAGES[name].start(page);
    await sleep(1000);
    const before = await engine.cpu();
    const began = performance.now();
    await sleep(seconds * 1000);
    const after = await engine.cpu();
    const wall = (performance.now() - began) / 1000;
    let renderer = 0;
    let all = 0;
    for (const [id, process] of after) {
      const spent = process.cpuTime - (before.get(id)?.cpuTime ?? 0);
      all += spent;
      if (process.renderer) renderer = Math.max(renderer, spent);
    }
    return { renderer, all, wall };
  } finally {
    await page.close();
  }
}

// Both pages side by side for the whole span, visible or minimized; the
// share of the ideal (one tick per 10 ms) each counted over that span.
async function fidelity(engine, hidden) {
  const pages = {};
  for (const name of NAMES) {
    pages[name] = await engine.pageInWindow();
    await pages[name].goto(PAGES[name].url);
  }
  try {
    for (const name of NAMES) await PAGES[name].start(pages[name]);
    if (hidden) {
      for (const name of NAMES) {
        if (!(await pages[name].hide())) throw new Error(`the ${name} page could not be hidden`);
      }
    }
    const first = {};
    for (const name of NAMES) first[name] = await PAGES[name].sample(pages[name]);
    await sleep(FIDELITY_SECONDS * 1000);
    const shares = {};
    for (const name of NAMES) {
      const last = await PAGES[name].sample(pages[name]);
      shares[name] = { ticks: last.ticks - first[name].ticks, ideal: (last.at - first[name].at) / 10 };
    }
    return shares;
  } finally {
    for (const page of Object.values(pages)) await page.close();
  }
}

const middleHalf = (values) => quartiles(values).map((value) => value.toFixed(1)).join('–');

async function measure(engine, out) {
  const paints = Object.fromEntries(STARTS.map((name) => [name, []]));
  const shown = Object.fromEntries(STARTS.map((name) => [name, []]));
  const started = Object.fromEntries(STARTS.map((name) => [name, []]));
  const sources = new Set();
  for (let round = 0; round < START_ROUNDS; round++) {
    for (const name of turns(round, STARTS)) {
      const { at, source, shown: shownAt, started: startedAt } = await firstPaint(engine, name);
      paints[name].push(at);
      shown[name].push(shownAt);
      if (startedAt !== null) started[name].push(startedAt);
      sources.add(source);
    }
  }
  const paintSource = sources.has('mark')
    ? (sources.size > 1 ? 'paint entries, some rounds the form-shown mark' : 'no paint entries: the form-shown mark')
    : "the engine's paint entries";
  out.push(note(`${engine.description}: first contentful paint from ${paintSource}.`));
  const at = (values) => `${median(values).toFixed(1)} (${middleHalf(values)})`;
  const paintAim = engine.name === 'Chromium' ? '≤ 1.50' : '';
  for (const name of STARTS.filter((page) => page !== 'bare')) {
    const figure = `${engine.name}: navigation → first contentful paint (ms), ${name}`;
    const aim = name === 'counter' ? paintAim : '';
    if (name !== 'form') out.push(row(figure, at(paints[name]), 'form', at(paints.form), aim));
    out.push(row(figure, at(paints[name]), 'bare', at(paints.bare)));
  }
  for (const name of STARTS.filter((page) => page !== 'form')) {
    const figure = `${engine.name}: navigation → form-shown mark (ms), ${name}`;
    out.push(row(figure, at(shown[name]), 'form', at(shown.form)));
  }
  // The program's path to its first frame, by its own marks, where a
  // build sets them: the files downloaded and compiled and the runtime up,
  // then its own start, then the frame.
  for (const name of STARTS.filter((page) => started[page].length === START_ROUNDS)) {
    const step = (to, from) => median(to.map((value, i) => value - (from ? from[i] : 0))).toFixed(1);
    const figure = (what) => `${engine.name}: ${what} (ms, median), ${name}`;
    out.push(row(figure('navigation → counter-started'), step(started[name])),
      row(figure('counter-started → counter-form-shown'), step(shown[name], started[name])),
      row(figure('counter-form-shown → first contentful paint'), step(paints[name], shown[name])));
  }
  if (SECONDS > 0) await cpuRows(engine, out);
  if (FIDELITY_SECONDS > 0) await fidelityRows(engine, out);
}

async function cpuRows(engine, out) {
  const cpu = Object.fromEntries(CPU_NAMES.map((name) => [name, { renderer: 0, all: 0, wall: 0 }]));
  for (let round = 0; round < CPU_ROUNDS; round++) {
    for (const name of turns(round, CPU_NAMES)) {
      const spent = await cpuOver(engine, name, SECONDS / CPU_ROUNDS);
      for (const key of Object.keys(spent)) cpu[name][key] += spent[key];
    }
  }
  // The program against the bare page, and how much of that the form
  // itself costs, written by hand.
  const percent = (name, key) => ((100 * cpu[name][key]) / cpu[name].wall).toFixed(2);
  for (const [key, what] of [['renderer', engine.rendererName], ['all', 'all processes']]) {
    const figure = (name) => `${engine.name}: CPU at 1/100秒 over ${SECONDS} s (% of one CPU), ${what}, ${name}`;
    for (const [over, under] of [['counter', 'bare'], ['counter', 'form'], ['form', 'bare']]) {
      const aimed = engine.name === 'Chromium' && key === 'renderer' && over === 'counter' && under === 'bare';
      const aim = aimed ? '≤ 1.20' : '';
      out.push(row(figure(over), percent(over, key), under, percent(under, key), aim));
    }
  }
}

async function fidelityRows(engine, out) {
  const visible = await fidelity(engine, false);
  const hidden = await fidelity(engine, true);
  const share = ({ ticks, ideal }) => `${((100 * ticks) / ideal).toFixed(1)} % (${ticks} of ${Math.round(ideal)})`;
  for (const [when, shares] of [['visible', visible], ['hidden (minimized)', hidden]]) {
    const figure = `${engine.name}: ticks counted at 1/100秒 over ${FIDELITY_SECONDS} s, side by side, ${when}` +
      ' (% of the ideal)';
    out.push(row(figure, share(shares.counter), 'bare', share(shares.bare)));
  }
}

const out = [`#+ ${START_ROUNDS} start-up rounds, CPU over ${SECONDS} s in ${CPU_ROUNDS} rounds, ` +
  `fidelity over ${FIDELITY_SECONDS} s`];
try {
  for (const file of await sizes()) {
    const { name } = file;
    const aim = name === 'all three' ? '≤ 150' : '';
    out.push(row(`what a visitor downloads, ${name} (KB), raw`, kb(file.raw)),
      row(`what a visitor downloads, ${name} (KB), gzip -9`, kb(file.gzip), '', '', aim));
  }
  for (const key of ENGINES) {
    const module = ALL_ENGINES[key];
    const why = module.missing();
    if (why) {
      out.push(note(`${module.name}: skipped, ${why}.`));
      continue;
    }
    let engine;
    try {
      engine = await module.open();
      engine.name ??= module.name;
      await measure(engine, out);
    } catch (error) {
      // One engine's failure is reported; the others are still measured.
      out.push(note(`${module.name}: failed, ${error.message.split('\n')[0]}`));
      process.exitCode = 1;
    } finally {
      await engine?.close();
    }
  }
  console.log(out.join('\n'));
} finally {
  await counterServer.close();
  await bareServer.close();
  await handWritten.remove();
  for (const site of otherSites) await site.server.close();
}
