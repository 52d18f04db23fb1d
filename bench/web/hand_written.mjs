// The pages written by hand that the program is measured against
// (form.html, bare.html). Each file holds a page from its title on; the
// lines before it, which every such page shares with the site's page, are
// written here once. Made into a folder of their own, to be served.
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const PAGES = ['form.html', 'bare.html'];
const HEAD = `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="light">
`;

// The folder, and a function that removes it.
export async function handWrittenPages() {
  const here = dirname(fileURLToPath(import.meta.url));
  const folder = await mkdtemp(join(tmpdir(), 'counter-hand-written-'));
  for (const name of PAGES) {
    const rest = await readFile(join(here, name), 'utf8');
    if (!rest.startsWith('<title>')) throw new Error(`bench/web/${name}: a page written by hand starts at its <title>`);
    await writeFile(join(folder, name), HEAD + rest);
  }
  return { folder, remove: () => rm(folder, { recursive: true, force: true }) };
}
