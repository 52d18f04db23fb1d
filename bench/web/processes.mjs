// The CPU of a browser that is not asked for it over its protocol, read
// from /proc: every process below the ones it was started as. A process
// that ends inside the window takes its time with it, which for a page
// that runs throughout is none of the page's own.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';

const TICKS_PER_SECOND = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());

function readOrNull(file) {
  try {
    return readFileSync(file, 'utf8');
  } catch {
    return null;
  }
}

function allProcesses() {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = readOrNull(`/proc/${entry}/stat`);
    if (!stat) continue;
    // The command name may hold spaces and brackets: the fields follow its last ')'.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    found.push({
      id: Number(entry),
      parent: Number(fields[1]),
      cpuTime: (Number(fields[11]) + Number(fields[12])) / TICKS_PER_SECOND,
      command: (readOrNull(`/proc/${entry}/cmdline`) ?? '').replaceAll('\0', ' '),
    });
  }
  return found;
}

// The processes at and below roots (PIDs), by PID: cpuTime in seconds, and
// command, the command line.
export function processTree(roots) {
  const processes = allProcesses();
  const inTree = new Set(roots);
  for (let grew = true; grew; ) {
    grew = false;
    for (const process of processes) {
      if (!inTree.has(process.id) && inTree.has(process.parent)) {
        inTree.add(process.id);
        grew = true;
      }
    }
  }
  return new Map(processes.filter((process) => inTree.has(process.id)).map((process) => [process.id, process]));
}
