// The JavaScript's lint and layout, in four dialects: the Emscripten
// library files, the page's own scripts, the Node.js modules of the tests,
// benchmarks and build, and the functions those modules hand to a page to
// run there. Its packages come from build/lint (tools/lint/lint_packages.mjs),
// which scripts/lint fills.
import { readFileSync } from 'node:fs';
import { importPackage } from './tools/lint/lint_packages.mjs';

const js = await importPackage('@eslint/js');
const globals = await importPackage('globals');
const stylistic = await importPackage('@stylistic/eslint-plugin');

const top = new URL('.', import.meta.url);
const read = (path) => readFileSync(new URL(path, top), 'utf8');

const emscriptenLibraries = ['backends/web/dom_toolkit.js', 'backends/web/code_page.js', 'backends/web/js_text.js',
                             'backends/web/platform.js', 'backends/web/compile_hint.js'];

// What a library file's code sees besides the browser's globals: the
// runtime's helpers, the module's exported functions (as the build exports
// them) and every library's $-named helpers, which Emscripten puts in the
// module's scope under their names without the $.
const emscriptenRuntime = ['mergeInto', 'LibraryManager', 'autoAddDeps', 'Module', 'HEAP8', 'HEAPU8', 'HEAP16',
                           'HEAPU16', 'HEAP32', 'HEAPU32', 'HEAPF32', 'HEAPF64', 'UTF8ToString', 'stringToUTF8',
                           'lengthBytesUTF8'];
const exportedFunctions = /-sEXPORTED_FUNCTIONS=([\w,]+)/.exec(read('backends/web/CMakeLists.txt'))[1].split(',');
const libraryHelpers = [...emscriptenLibraries, 'backends/web/big5_seed.mjs']
  .flatMap((file) => [...read(file).matchAll(/[{\s'"]\$(\w+?)(?:__deps)?['":]/g)].map((match) => match[1]));
const pageDriverGlobals = { ...globals.node, ...globals.browser, counterSuiteChannel: 'readonly' };
const readonly = (names) => Object.fromEntries(names.map((name) => [name, 'readonly']));

// The layout the files have: eslint's own rules for it, so that one tool
// checks both and no formatter rewrites every file. The indent is left to
// .editorconfig: continuation lines are aligned, not indented.
const layout = {
  '@stylistic/semi': ['error', 'always'],
  '@stylistic/quotes': ['error', 'single', { avoidEscape: true }],
  '@stylistic/max-len': ['error', { code: 120, ignoreUrls: true }],
  '@stylistic/eol-last': 'error',
  '@stylistic/no-trailing-spaces': 'error',
  '@stylistic/no-tabs': 'error',
  '@stylistic/no-multiple-empty-lines': ['error', { max: 1 }],
  '@stylistic/keyword-spacing': 'error',
  '@stylistic/space-infix-ops': 'error',
  '@stylistic/comma-spacing': 'error',
  '@stylistic/brace-style': ['error', '1tbs', { allowSingleLine: true }],
  '@stylistic/space-before-blocks': 'error',
  '@stylistic/arrow-spacing': 'error',
};

export default [
  { ignores: ['build/**', 'obj-*/**'] },
  {
    files: ['**/*.js', '**/*.mjs'],
    plugins: { '@stylistic': stylistic },
    rules: {
      ...js.configs.recommended.rules,
      ...layout,
      // A caught error that the handler has no use for goes unnamed.
      'no-unused-vars': ['error', { caughtErrors: 'all' }],
    },
  },

  // Node.js modules: the tests, the benchmarks, the build's helpers.
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', ecmaVersion: 'latest', globals: globals.node },
  },
  // The modules that drive a page hand it functions to run there
  // (page.evaluate and the like), which see the page's globals. eslint
  // scopes globals by file, not by function, so these files get both; the
  // suite channel's is the page's global that run_suite.mjs asks.
  // Of the tests' support modules only the browser launcher does.
  {
    files: ['tests/web/**/*.mjs', 'bench/web/**/*.mjs'],
    ignores: ['tests/web/support/**'],
    languageOptions: { globals: pageDriverGlobals },
  },
  {
    files: ['tests/web/support/browser.mjs'],
    languageOptions: { globals: pageDriverGlobals },
  },

  // Classic scripts in the page: their top-level names are the page's
  // globals, which the page's other scripts and the harness use.
  {
    files: ['tests/web/suite_channel.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
    rules: { 'no-unused-vars': ['error', { vars: 'local', caughtErrors: 'all' }] },
  },

  // Emscripten library files: scripts whose object of entries is merged
  // into the module, in the browser or under Node.js.
  {
    files: emscriptenLibraries,
    languageOptions: {
      sourceType: 'script',
      ecmaVersion: 2022,
      globals: {
        ...globals.browser, ...readonly(emscriptenRuntime), ...readonly(exportedFunctions),
        ...Object.fromEntries(libraryHelpers.map((name) => [name, 'writable'])),
        // Read where the module runs under Node.js (platform.js).
        __filename: 'readonly',
      },
    },
    rules: {
      // Emscripten 3.1.6 names an entry by rewriting its `function`
      // keyword, and its minifier cannot read `?.`, `??` or a pattern in a
      // for-of (backends/web/CMakeLists.txt).
      'no-restricted-syntax': ['error',
        { selector: 'ChainExpression', message: "Emscripten's minifier cannot read `?.`" },
        { selector: "LogicalExpression[operator='??']", message: "Emscripten's minifier cannot read `??`" },
        { selector: 'ForOfStatement > VariableDeclaration > VariableDeclarator > :matches(ObjectPattern, ArrayPattern)',
          message: "Emscripten's minifier cannot read a pattern in a for-of" },
        { selector: 'VariableDeclarator[id.name=/^Library/] > ObjectExpression > Property[method=true]',
          message: 'An entry is a function expression: Emscripten renames its `function` keyword' },
        { selector: 'VariableDeclarator[id.name=/^Library/] > ObjectExpression > Property > ArrowFunctionExpression',
          message: 'An entry is a function expression: Emscripten renames its `function` keyword' }],
      // The library's object is used by mergeInto, in the same file.
    },
  },
];
