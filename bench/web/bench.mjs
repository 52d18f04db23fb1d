#!/usr/bin/env node
// The browser build beside a bare page that does the least the program does
// (bare.html), both served by the site's own server and measured in one
// headless Chromium, the two pages taking turns: what a visitor downloads,
// navigation to the first contentful paint, the renderer's CPU at 1/100秒,
// and the share of the ideal ticks counted in a visible and a hidden page.
// Prints Markdown.
//
//   COUNTER_NODE_MODULES=FOLDER node bench/web/bench.mjs SITE_FOLDER
//   (FOLDER: where npm installed tools/web's packages; scripts/bench-web
//   does both)
//   START_ROUNDS (default 15), SECONDS of CPU (default 30, in 3 rounds each),
//   FIDELITY_SECONDS (default 60)
import { readFile } from 'node:fs/promises';
import { cpus } from 'node:os';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { hidePage, launchChromium, pageInNewWindow } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';
import { FORM, button, formShown, siteFolder, tickCount } from '../../tools/web/site.mjs';

const START_ROUNDS = Number(process.env.START_ROUNDS ?? 15);
const SECONDS = Number(process.env.SECONDS ?? 30);
const CPU_ROUNDS = 3;
const FIDELITY_SECONDS = Number(process.env.FIDELITY_SECONDS ?? 60);
const DOWNLOADS = ['counter.wasm', 'counter.js', 'index.html'];

const folder = siteFolder(process.argv[2]);
const counterServer = await serve(folder);
const bareServer = await serve(dirname(fileURLToPath(import.meta.url)));

// What each page is, how it is started at 1/100秒 and how many ticks it has
// counted at a moment of its own clock (the program's own tick-count
// reading for the program).
const PAGES = {
  counter: {
    url: counterServer.url,
    async start(page) {
      await formShown(page);
      await button(page, '1/100秒').click();
    },
    async sample(page) {
      const { text, at } = await page.evaluate((selector) => ({
        text: document.querySelector(selector).textContent,
        at: performance.now(),
      }), `${FORM} [data-name="Label1"]`);
      return { ticks: tickCount(text), at };
    },
  },
  bare: {
    url: `${bareServer.url}bare.html`,
    async start(page) {
      await page.waitForFunction(() => window.bare?.ticks > 0);
    },
    sample: (page) => page.evaluate(() => ({ ticks: window.bare.ticks, at: performance.now() })),
  },
};
const NAMES = Object.keys(PAGES);
// Round by round the other page goes first, so that neither always runs
// on a browser the other has just warmed.
const turns = (round) => (round % 2 ? [...NAMES].reverse() : NAMES);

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
const ratio = (a, b) => (b > 0 ? `${(a / b).toFixed(2)}×` : '—');

async function sizes() {
  const rows = [];
  for (const name of DOWNLOADS) {
    const data = await readFile(join(folder, name));
    rows.push({ name, raw: data.length, gzip: gzipSync(data, { level: 9 }).length });
  }
  rows.push({ name: '**total**', raw: rows.reduce((s, r) => s + r.raw, 0), gzip: rows.reduce((s, r) => s + r.gzip, 0) });
  return rows;
}

// A page of its own browser context: a cold cache and no service worker.
async function freshPage(browser) {
  const context = await browser.newContext();
  return { context, page: await context.newPage() };
}

async function firstPaint(browser, name) {
  const { context, page } = await freshPage(browser);
  try {
    await page.goto(PAGES[name].url, { waitUntil: 'load' });
    return await page.evaluate(
      () =>
        new Promise((found) => {
          new PerformanceObserver((list, observer) => {
            const entry = list.getEntriesByName('first-contentful-paint')[0];
            if (entry) {
              observer.disconnect();
              found(entry.startTime);
            }
          }).observe({ type: 'paint', buffered: true });
        }),
    );
  } finally {
    await context.close();
  }
}

async function cpuTimes(session) {
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  return new Map(processInfo.map((process) => [process.id, process]));
}

// CPU seconds over the window: the busiest renderer (the page's own; the
// others are the browser's idle ones) and every process of the browser.
async function cpuOver(browser, session, name, seconds) {
  const { context, page } = await freshPage(browser);
  try {
    await page.goto(PAGES[name].url);
    await PAGES[name].start(page);
    await sleep(1000);
    const before = await cpuTimes(session);
    const began = performance.now();
    await sleep(seconds * 1000);
    const after = await cpuTimes(session);
    const wall = (performance.now() - began) / 1000;
    let renderer = 0;
    let all = 0;
    for (const [id, process] of after) {
      const spent = process.cpuTime - (before.get(id)?.cpuTime ?? 0);
      all += spent;
      if (process.type === 'renderer') renderer = Math.max(renderer, spent);
    }
    return { renderer, all, wall };
  } finally {
    await context.close();
  }
}

// Both pages side by side for the whole span, visible or minimized; the
// share of the ideal (one tick per 10 ms) each counted over that span.
async function fidelity(browser, hidden) {
  const pages = {};
  for (const name of NAMES) {
    pages[name] = await pageInNewWindow(browser);
    await pages[name].goto(PAGES[name].url);
  }
  try {
    for (const name of NAMES) await PAGES[name].start(pages[name]);
    if (hidden) {
      for (const name of NAMES) {
        if (!(await hidePage(browser, pages[name]))) throw new Error(`the ${name} page could not be hidden`);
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

const browser = await launchChromium({ throttling: true });
try {
  const session = await browser.newBrowserCDPSession();
  const out = [];
  out.push(`Chromium ${browser.version()}, headless; ${cpus().length} CPUs; ${new Date().toISOString().slice(0, 16)}Z`, '');

  out.push('**What a visitor downloads**', '', '| file | raw KB | gzip -9 KB |', '|---|---:|---:|');
  for (const row of await sizes()) out.push(`| ${row.name} | ${kb(row.raw)} | ${kb(row.gzip)} |`);

  const paints = { counter: [], bare: [] };
  for (let round = 0; round < START_ROUNDS; round++) {
    for (const name of turns(round)) paints[name].push(await firstPaint(browser, name));
  }
  out.push('', `**Navigation to first contentful paint** (${START_ROUNDS} rounds, ms)`, '',
    '| page | median | middle half |', '|---|---:|---:|');
  for (const name of NAMES) {
    const [low, high] = quartiles(paints[name]);
    out.push(`| ${name} | ${median(paints[name]).toFixed(1)} | ${low.toFixed(1)}–${high.toFixed(1)} |`);
  }
  out.push(`| ratio | ${ratio(median(paints.counter), median(paints.bare))} | |`);

  const cpu = { counter: { renderer: 0, all: 0, wall: 0 }, bare: { renderer: 0, all: 0, wall: 0 } };
  for (let round = 0; round < CPU_ROUNDS; round++) {
    for (const name of turns(round)) {
      const spent = await cpuOver(browser, session, name, SECONDS / CPU_ROUNDS);
      for (const key of Object.keys(spent)) cpu[name][key] += spent[key];
    }
  }
  out.push('', `**CPU at 1/100秒** (${SECONDS} s each, ${CPU_ROUNDS} rounds; % of one CPU)`, '',
    '| page | renderer | all processes |', '|---|---:|---:|');
  for (const name of NAMES) {
    const { renderer, all, wall } = cpu[name];
    out.push(`| ${name} | ${((100 * renderer) / wall).toFixed(2)} | ${((100 * all) / wall).toFixed(2)} |`);
  }
  out.push(`| ratio | ${ratio(cpu.counter.renderer / cpu.counter.wall, cpu.bare.renderer / cpu.bare.wall)} | ` +
    `${ratio(cpu.counter.all / cpu.counter.wall, cpu.bare.all / cpu.bare.wall)} |`);

  out.push('', `**Tick fidelity at 1/100秒** (${FIDELITY_SECONDS} s, both pages side by side; ticks counted / ideal)`, '',
    '| page | visible | hidden (minimized) |', '|---|---:|---:|');
  const visible = await fidelity(browser, false);
  const hidden = await fidelity(browser, true);
  for (const name of NAMES) {
    const share = ({ ticks, ideal }) => `${((100 * ticks) / ideal).toFixed(1)} % (${ticks} of ${Math.round(ideal)})`;
    out.push(`| ${name} | ${share(visible[name])} | ${share(hidden[name])} |`);
  }
  console.log(out.join('\n'));
} finally {
  await browser.close();
  await counterServer.close();
  await bareServer.close();
}
