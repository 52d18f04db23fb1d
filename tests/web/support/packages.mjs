// The npm packages of the page tests and the benchmark, which npm installs
// from this folder's lock file into a build folder (COUNTER_NODE_MODULES),
// never beside the sources, so that two builds never share one.
import { createRequire } from 'node:module';
import { join } from 'node:path';

export function requirePackage(name) {
  const folder = process.env.COUNTER_NODE_MODULES;
  if (!folder) {
    throw new Error('Set COUNTER_NODE_MODULES to the node_modules folder npm installed this folder\'s ' +
                    'package-lock.json into (the build does, for the tests; scripts/bench-web for the benchmark)');
  }
  return createRequire(join(folder, '..', 'package.json'))(name);
}
