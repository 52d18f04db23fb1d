#!/usr/bin/env node
// Where the program's start goes in Chromium, from the browser's own trace:
// ROUNDS first visits of the site (default 3), each traced over CDP, and
// for each the page's marks, what the page's thread spent on compiling and
// laying out between counter-started and counter-form-shown, and the
// functions that took the most of it by the sampling profiler (a site
// linked with --profiling-funcs names the module's). Traced runs are
// slower than untraced ones: read the figures as shares. Prints Markdown.
//
//   COUNTER_NODE_MODULES=FOLDER node bench/web/profile.mjs SITE_FOLDER
//   (FOLDER: where npm installed tests/web/support's packages, as for bench.mjs)
import { setTimeout as sleep } from 'node:timers/promises';
import { launchChromium } from '../../tests/web/support/browser.mjs';
import { serve } from '../../tests/web/support/serve.mjs';
import { siteFolder } from '../../tests/web/support/site.mjs';

const ROUNDS = Number(process.env.ROUNDS ?? 3);
const CATEGORIES = ['devtools.timeline', 'blink', 'blink.user_timing', 'loading', 'toplevel', 'v8', 'v8.wasm',
                    'disabled-by-default-v8.compile', 'disabled-by-default-v8.cpu_profiler'];
// What the page's thread does on the program's behalf, by trace event.
const WORK = {
  'JavaScript compiled at a first call': ['V8.CompileCode'],
  'the module compiled at a first call': ['wasm.CompileLazy'],
  'forced layouts': ['Blink.ForcedStyleAndLayout.UpdateTime'],
};

async function traceOneStart(browser, url) {
  const context = await browser.newContext();
  const session = await browser.newBrowserCDPSession();
  try {
    const page = await context.newPage();
    const events = [];
    session.on('Tracing.dataCollected', (data) => events.push(...data.value));
    const complete = new Promise((done) => session.once('Tracing.tracingComplete', done));
    await session.send('Tracing.start',
                       { traceConfig: { includedCategories: CATEGORIES }, transferMode: 'ReportEvents' });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0 &&
                                     performance.getEntriesByName('counter-form-shown').length > 0,
                               null, { timeout: 20000 });
    await sleep(200);
    await session.send('Tracing.end');
    await complete;
    return events;
  } finally {
    await session.detach().catch(() => {});
    await context.close();
  }
}

// The page's process and its main thread, the marks on its clock, and the
// profiler's samples as [time, node] with the call tree's nodes by id.
function read(events) {
  const shown = events.find((e) => e.name === 'counter-form-shown');
  const pid = shown.pid;
  const threads = events.filter((e) => e.pid === pid && e.ph === 'M' && e.name === 'thread_name');
  const main = threads.find((e) => e.args.name === 'CrRendererMain').tid;
  const at = (name) => events.filter((e) => e.pid === pid && e.name === name).map((e) => e.ts);
  const navigation = Math.max(...at('navigationStart').filter((ts) => ts < shown.ts));
  const marks = { started: at('counter-started')[0], shown: shown.ts, paint: at('firstContentfulPaint')[0] };
  const nodes = new Map();
  const samples = [];
  let time = 0;
  for (const e of events.filter((e) => e.pid === pid)) {
    if (e.name === 'Profile') time = e.args.data.startTime;
    if (e.name !== 'ProfileChunk') continue;
    const { cpuProfile = {}, timeDeltas = [] } = e.args.data;
    for (const node of cpuProfile.nodes ?? []) nodes.set(node.id, node);
    (cpuProfile.samples ?? []).forEach((node, i) => samples.push([(time += timeDeltas[i]), node]));
  }
  samples.sort((a, b) => a[0] - b[0]);
  return { events: events.filter((e) => e.pid === pid && e.tid === main), navigation, marks, nodes, samples };
}

const ms = (us) => (us / 1000).toFixed(1);

function report(round, { events, navigation, marks, nodes, samples }) {
  const within = (e) => e.ts >= marks.started && e.ts < marks.shown;
  console.log(`\n**Round ${round + 1}**: navigation → counter-started ${ms(marks.started - navigation)} ms, ` +
              `→ counter-form-shown ${ms(marks.shown - marks.started)}, ` +
              `→ first contentful paint ${ms(marks.paint - marks.shown)}\n`);
  console.log('| the program\'s start, on the page\'s thread | ms | times |\n|---|---:|---:|');
  for (const [what, names] of Object.entries(WORK)) {
    const found = events.filter((e) => e.ph === 'X' && names.includes(e.name) && within(e));
    console.log(`| ${what} | ${ms(found.reduce((sum, e) => sum + e.dur, 0))} | ${found.length} |`);
  }
  const self = new Map();
  for (let i = 0; i + 1 < samples.length; ++i) {
    const [ts, id] = samples[i];
    if (ts < marks.started || ts >= marks.shown) continue;
    const name = nodes.get(id).callFrame.functionName || '(anonymous)';
    self.set(name, (self.get(name) ?? 0) + samples[i + 1][0] - ts);
  }
  console.log('\n| the most time of its own (sampled) | ms |\n|---|---:|');
  for (const [name, us] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 12)) {
    console.log(`| \`${name.replaceAll('|', '\\|').slice(0, 90)}\` | ${ms(us)} |`);
  }
}

const server = await serve(siteFolder(process.argv[2]));
const browser = await launchChromium({ throttling: true });
try {
  console.log(`Chromium ${browser.version()}, headless; ${ROUNDS} traced first visits`);
  for (let round = 0; round < ROUNDS; ++round) report(round, read(await traceOneStart(browser, server.url)));
} finally {
  await browser.close();
  await server.close();
}
