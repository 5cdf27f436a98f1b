// The static server's answers (scripts/serve-web.mjs), against the built site: methods, codings
// with their weights, the stored compressed copies, revalidation, paths outside the site, and the
// one-line refusals of a bad PORT and of a folder without the site. Prints PASS/FAIL per case; exits 1 when any failed.
//   node tests/web/serve_test.mjs [SITE_DIR]
import { spawn } from 'node:child_process';
import { createServer, request } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { serve } from '../../scripts/serve-web.mjs';

const siteDir = process.argv[2] || 'build-web/site';
const server = new URL('../../scripts/serve-web.mjs', import.meta.url).pathname;
let failed = 0;

function ask(url, { method = 'GET', headers = {}, path = '/' } = {}) {
  return new Promise((done, fail) => {
    const target = new URL(url);
    // A raw path: no normalising of dots on the way.
    const req = request({ host: target.hostname, port: target.port, method, path, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => done({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', fail);
    req.end();
  });
}

// Runs the server as a visitor would and gives what it printed and its exit code.
function run(env, dir = siteDir) {
  return new Promise((done) => {
    const child = spawn(process.execPath, [server, dir], { env: { ...process.env, ...env } });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    const timer = setTimeout(() => child.kill(), 5000);
    child.on('exit', (code) => { clearTimeout(timer); done({ code, out, err }); });
  });
}

async function check(name, fn) {
  try {
    await fn();
    console.log(`PASS ${name}`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

function equal(found, wanted, what) {
  if (found !== wanted) throw new Error(`${what}: wanted ${JSON.stringify(wanted)}, found ${JSON.stringify(found)}`);
}

const site = await serve(siteDir);
const wasm = readFileSync(join(siteDir, 'kuflomat.wasm'));
try {
  await check('only GET and HEAD', async () => {
    for (const method of ['POST', 'PUT', 'DELETE', 'TRACE', 'OPTIONS', 'PATCH']) {
      const answer = await ask(site.url, { method, path: '/index.html' });
      equal(answer.status, 405, method);
      equal(answer.headers.allow, 'GET, HEAD', `${method}: Allow`);
    }
    const head = await ask(site.url, { method: 'HEAD', path: '/kuflomat.wasm', headers: { 'accept-encoding': 'br' } });
    equal(head.status, 200, 'HEAD');
    equal(head.body.length, 0, 'HEAD: no body');
    equal(Number(head.headers['content-length']), readFileSync(join(siteDir, 'kuflomat.wasm.br')).length, 'HEAD: the length of what GET sends');
  });

  await check('codings by their weights, from the stored copies', async () => {
    const cases = [
      ['gzip, deflate, br', 'br'], ['br;q=0, gzip', 'gzip'], ['br;q=0.5, gzip;q=0.9', 'gzip'], ['br; q=0', ''],
      ['gzip;q=0, br;q=0', ''], ['identity', ''], ['', ''], ['*', 'br'], ['*;q=0', ''], ['*, br;q=0', 'gzip'],
      ['BR', 'br'], ['gzip;q=1.0, br;q=0.001', 'gzip'],
      // A weight that is no number from 0 to 1 leaves its coding out.
      ['br;q=-1', ''], ['br;q=abc', ''], ['br;q=2', ''], ['br;q=1.5, gzip', 'gzip'], ['br;q=, gzip', 'gzip'],
      ['br;q=0.0001, gzip;q=0.5', 'gzip'], ['br;q=1.000', 'br'],
      // x-gzip is gzip's old name.
      ['x-gzip', 'gzip'], ['X-GZIP;q=0.5, br;q=0.2', 'gzip'],
    ];
    for (const [accepts, wanted] of cases) {
      const answer = await ask(site.url, { path: '/kuflomat.wasm', headers: accepts ? { 'accept-encoding': accepts } : {} });
      equal(answer.status, 200, accepts);
      equal(answer.headers['content-encoding'] || '', wanted, `"${accepts}"`);
      const body = wanted === 'br' ? brotliDecompressSync(answer.body) : wanted === 'gzip' ? gunzipSync(answer.body) : answer.body;
      if (!body.equals(wasm)) throw new Error(`"${accepts}": the body is not the module`);
      if (wanted) equal(answer.body.equals(readFileSync(join(siteDir, `kuflomat.wasm.${wanted === 'br' ? 'br' : 'gz'}`))), true, `"${accepts}": the stored copy`);
    }
    // A picture is sent as it is, whatever the browser takes.
    const picture = await ask(site.url, { path: '/photo.jpg', headers: { 'accept-encoding': 'br, gzip' } });
    equal(picture.headers['content-encoding'], undefined, 'photo.jpg');
    equal(picture.headers['content-type'], 'image/jpeg', 'photo.jpg type');
  });

  await check('revalidation', async () => {
    const first = await ask(site.url, { path: '/page.js', headers: { 'accept-encoding': 'br' } });
    const again = await ask(site.url, { path: '/page.js', headers: { 'accept-encoding': 'br', 'if-none-match': first.headers.etag } });
    equal(again.status, 304, 'the same copy');
    const other = await ask(site.url, { path: '/page.js', headers: { 'accept-encoding': 'gzip', 'if-none-match': first.headers.etag } });
    equal(other.status, 200, 'another coding');
  });

  await check('nothing outside the site, no stored copy by its own name', async () => {
    for (const path of ['/../README.md', '/%2e%2e/README.md', '/..%2fREADME.md', '/kuflomat.wasm.br', '/page.js.gz', '/nothing', '/%zz']) {
      equal((await ask(site.url, { path })).status, 404, path);
    }
    equal((await ask(site.url, { path: '/?tempo=4' })).status, 200, 'the page with a query');
    equal((await ask(site.url, { path: '/kuflomat.webmanifest' })).headers['content-type'], 'application/manifest+json', 'the manifest');
  });

  await check('every answer says nosniff', async () => {
    for (const [method, path] of [['GET', '/'], ['GET', '/kuflomat.wasm'], ['HEAD', '/page.js'], ['GET', '/nothing'], ['POST', '/']]) {
      const answer = await ask(site.url, { method, path, headers: { 'accept-encoding': 'br' } });
      equal(answer.headers['x-content-type-options'], 'nosniff', `${method} ${path} (${answer.status})`);
    }
    const first = await ask(site.url, { path: '/page.js' });
    const again = await ask(site.url, { path: '/page.js', headers: { 'if-none-match': first.headers.etag } });
    equal(again.headers['x-content-type-options'], 'nosniff', '304');
  });

  await check('a folder without the site: one line and exit 2', async () => {
    const unbuilt = mkdtempSync(join(tmpdir(), 'kuflomat-unbuilt-'));
    try {
      writeFileSync(join(unbuilt, 'index.html'), '<!doctype html>');
      for (const dir of [join(unbuilt, 'missing'), unbuilt, join(siteDir, 'index.html')]) {
        const { code, out, err } = await run({ PORT: '' }, dir);
        equal(code, 2, `${dir}: exit code`);
        equal(out, '', `${dir}: nothing on stdout`);
        equal(err.trim().split('\n').length, 1, `${dir}: one line (${err.trim()})`);
        if (!err.includes(dir)) throw new Error(`${dir}: the line does not name the folder (${err.trim()})`);
      }
    } finally {
      rmSync(unbuilt, { recursive: true, force: true });
    }
  });

  await check('a bad PORT: one line and exit 2', async () => {
    const busy = createServer();
    await new Promise((done) => busy.listen(0, '127.0.0.1', done));
    try {
      for (const port of ['abc', '99999', '-1', '1.5', String(busy.address().port)]) {
        const { code, out, err } = await run({ PORT: port });
        equal(code, 2, `PORT=${port}: exit code`);
        equal(out, '', `PORT=${port}: nothing on stdout`);
        equal(err.trim().split('\n').length, 1, `PORT=${port}: one line (${err.trim()})`);
        if (/\bat\b.*:\d+:\d+/.test(err)) throw new Error(`PORT=${port}: a stack trace`);
      }
    } finally {
      busy.close();
    }
  });
} finally {
  await site.close();
}
console.log(failed ? `${failed} server cases failed` : 'the server answers as it should');
process.exit(failed ? 1 : 0);
