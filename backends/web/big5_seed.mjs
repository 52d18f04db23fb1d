#!/usr/bin/env node
// The code page 950 pair of each character of the module's embedded texts
// (its window description), found by code_page.js's own search under the
// build's Node.js, written as a library file that hands them to the search
// as its first pairs (counterBig5Seed). Embedded files that are not UTF-8
// text (the icon) hold no characters. A character the code page lacks
// keeps its failure for the program to report: it is left out.
//
//   node big5_seed.mjs OUTPUT CODE_PAGE_JS EMBEDDED_FILE...
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import vm from 'node:vm';

const [output, library, ...files] = process.argv.slice(2);
if (!output || !library) throw new Error('usage: big5_seed.mjs OUTPUT CODE_PAGE_JS EMBEDDED_FILE...');

// The library's entries, as Emscripten would merge them, in a context of
// their own whose globals are the ones they share in the module.
const entries = {};
const context = vm.createContext({
  TextDecoder,
  LibraryManager: { library: {} },
  mergeInto: (_, items) => Object.assign(entries, items),
  counterBig5: null,
  counterBig5Seed: [],
});
vm.runInContext(readFileSync(library, 'utf8'), context, { filename: library });
const search = entries.$counterBig5Pair;
if (typeof search !== 'function') throw new Error(`${library} has no $counterBig5Pair`);

const codes = new Set();
const texts = [];
for (const file of files) {
  let text;
  try {
    text = new TextDecoder('utf-8', { fatal: true }).decode(readFileSync(file));
  } catch {
    continue;
  }
  texts.push(basename(file));
  for (const character of text) {
    const code = character.codePointAt(0);
    if (code >= 0x80) codes.add(code);
  }
}
const seed = [...codes].sort((a, b) => a - b).map((code) => [code, search(code)]).filter(([, pair]) => pair !== 0);

// In parentheses, as Emscripten takes a library string without them for
// the name of another entry.
const pairs = seed.map(([code, pair]) => `[0x${code.toString(16)}, 0x${pair.toString(16)}]`);
writeFileSync(output, `// Made by big5_seed.mjs from ${texts.join(', ') || 'no texts'}: do not edit.
mergeInto(LibraryManager.library, {$counterBig5Seed: '([${pairs.join(', ')}])'});
`);
