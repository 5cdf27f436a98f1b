// The page's script stays in small parts: no module over 300 lines and no function over 60, so
// that each part keeps one concern (see src/web/page/page.js for which holds what). Each module
// must parse as one.
//
//   node tests/web/page_shape.mjs src/web/page
import { readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

// Debian's acorn, which emscripten uses too.
const require = createRequire(import.meta.url);
const acorn = require('/usr/share/nodejs/acorn');
const walk = require('/usr/share/nodejs/acorn-walk');

const maxFileLines = 300;
const maxFunctionLines = 60;
const dir = process.argv[2] || 'src/web/page';
const faults = [];
const modules = readdirSync(dir).filter((name) => name.endsWith('.js') && name !== 'sw.js').sort();
for (const name of modules) {
  const source = readFileSync(join(dir, name), 'utf8');
  const lines = source.split('\n').length - (source.endsWith('\n') ? 1 : 0);
  if (lines > maxFileLines) faults.push(`${name}: ${lines} lines (at most ${maxFileLines})`);
  let tree;
  try {
    tree = acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'module', locations: true });
  } catch (error) {
    faults.push(`${name}: ${error.message}`);
    continue;
  }
  walk.full(tree, (node) => {
    if (!/^(FunctionDeclaration|FunctionExpression|ArrowFunctionExpression)$/.test(node.type)) return;
    const length = node.loc.end.line - node.loc.start.line + 1;
    if (length > maxFunctionLines) faults.push(`${name}:${node.loc.start.line}: a function of ${length} lines (at most ${maxFunctionLines})`);
  });
}
for (const fault of faults) console.log(fault);
console.log(`page shape: ${modules.length} modules, ${faults.length} faults`);
process.exit(faults.length ? 1 : 0);
