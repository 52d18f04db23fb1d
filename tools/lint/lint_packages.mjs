// The lint's npm packages, which scripts/lint installs from this folder's
// lock file into build/lint (or LINT_NODE_MODULES names the node_modules
// folder), never beside the sources; the test install stays as it is.
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const top = join(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '..', '..');
const folder = process.env.LINT_NODE_MODULES || join(top, 'build', 'lint', 'node_modules');

// The package's main module, CommonJS or ES module alike.
export async function importPackage(name) {
  const path = createRequire(join(folder, '..', 'package.json')).resolve(name);
  const module = await import(pathToFileURL(path));
  return module.default ?? module;
}
