// A clock of the test's own that every engine's page can be given in the
// same way: the site copied beside a test page, which moves the page's Date
// by an offset the test sets before the module's script runs. Only Date is
// replaced; the real timers keep their pace, so the ticks come in real time
// and read the moved clock.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const CLOCKED_PAGE = 'clocked.html';

// A page function, run first in the test page: Date, read as the real one
// plus an offset; pageClock.setLocal(fields of new Date(...)) moves it so
// that the local time now is that one, pageClock.moveBy(ms) by so much from
// where it is, which keeps its phase against the real timers.
function shiftDate() {
  const RealDate = Date;
  let offset = 0;
  const now = () => RealDate.now() + offset;
  function ShiftedDate(...fields) {
    if (!new.target) return new RealDate(now()).toString();
    return Reflect.construct(RealDate, fields.length ? fields : [now()], new.target);
  }
  Object.setPrototypeOf(ShiftedDate, RealDate);
  ShiftedDate.prototype = RealDate.prototype;
  ShiftedDate.now = now;
  window.Date = ShiftedDate;
  window.pageClock = {
    setLocal: (...fields) => { offset = new RealDate(...fields).getTime() - RealDate.now(); },
    moveBy: (ms) => { offset += ms; },
  };
}

// A copy of the site folder with the test page beside its index page, the
// same but for the clock's script before the module's; removed with the
// test t.
export async function clockedSite(t, site) {
  const folder = await mkdtemp(join(tmpdir(), 'counter-clocked-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  await cp(site, folder, { recursive: true });
  const index = await readFile(join(site, 'index.html'), 'utf8');
  const module = '<script src="counter.js"';
  if (!index.includes(module)) throw new Error(`no ${module}> in the index page`);
  await writeFile(join(folder, CLOCKED_PAGE),
                  index.replace(module, `<script>(${shiftDate})();</script>\n${module}`));
  return folder;
}
