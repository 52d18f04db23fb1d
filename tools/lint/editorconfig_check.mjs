// Holds the tracked text files to what .editorconfig says of each: the
// character set, line ends, final newline, trailing whitespace and whether
// lines are indented with spaces or tabs. The indent's size is left to the
// language's own linter, since a continuation line is aligned, not indented.
//   node editorconfig_check.mjs [FILE...]   (default: git ls-files)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { importPackage } from './lint_packages.mjs';

const { parse } = await importPackage('editorconfig');

const files = process.argv.length > 2
  ? process.argv.slice(2)
  : execFileSync('git', ['ls-files', '-z'], { encoding: 'utf8' }).split('\0').filter(Boolean);

const utf8 = new TextDecoder('utf-8', { fatal: true });
const problems = [];

function check(file, properties, bytes) {
  const say = (line, what) => problems.push(`${file}${line ? `:${line}` : ''}: ${what}`);
  let text;
  try {
    text = utf8.decode(bytes);
  } catch {
    if (properties.charset === 'utf-8') say(0, 'not UTF-8');
    return;
  }
  if (properties.charset === 'utf-8' && text.startsWith('\uFEFF')) say(1, 'byte order mark');
  if (properties.end_of_line === 'lf' && text.includes('\r')) say(0, 'carriage return');
  if (properties.insert_final_newline === true && text !== '' && !text.endsWith('\n')) say(0, 'no final newline');
  const lines = text.split('\n');
  lines.forEach((line, index) => {
    if (properties.trim_trailing_whitespace === true && /[ \t]$/.test(line)) say(index + 1, 'trailing whitespace');
    const indent = /^[ \t]*/.exec(line)[0];
    if (properties.indent_style === 'space' && indent.includes('\t')) say(index + 1, 'tab in the indent');
    if (properties.indent_style === 'tab' && indent.startsWith(' ')) say(index + 1, 'spaces for the indent');
  });
}

for (const file of files) {
  const bytes = readFileSync(file);
  // Images and the like: a NUL byte in the first block, as git tells them.
  if (bytes.subarray(0, 8000).includes(0)) continue;
  check(file, await parse(resolve(file)), bytes);
}
for (const problem of problems) console.log(problem);
if (problems.length > 0) {
  console.log(`${problems.length} lines or files do not keep to .editorconfig`);
  process.exit(1);
}
