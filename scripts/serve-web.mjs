// A static server for the browser edition's site, on 127.0.0.1 and a free port (or PORT).
// Sends the compressed copies the build stored beside each file (FILE.br, FILE.gz), as the browser
// accepts them, as a real static host would; it compresses nothing itself.
//   node scripts/serve-web.mjs [DIR]     serves DIR (build-web/site) and prints its address
// Imported by the tests and the benchmark: serve(dir, port, { onSent }) resolves to { url, close };
// onSent(path, bytes) hears of every answer's body as sent.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { createHash } from 'node:crypto';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.png': 'image/png',
  '.woff2': 'font/woff2',
};
const stored = [['br', '.br'], ['gzip', '.gz']];

// The files without which a folder is not the site.
const siteFiles = ['index.html', 'kuflomat.wasm'];

// A weight as HTTP writes one: 0 to 1 with at most three decimals.
const qvalue = /^q=(0(\.[0-9]{0,3})?|1(\.0{0,3})?)$/;
// The old names HTTP/1.1 still asks servers to take for the same codings.
const aliases = { 'x-gzip': 'gzip' };

// The codings the browser takes, best first: those it names with a weight above zero (no weight is
// 1), in the order of their weights; `*` stands for any it does not name. A coding with a weight
// that is no weight (q=-1, q=abc, q=2) is left out, as if not named.
export function acceptedEncodings(header) {
  const weights = new Map();
  for (const part of String(header || '').split(',')) {
    const [given, ...params] = part.trim().toLowerCase().split(';').map((p) => p.trim());
    if (!given) continue;
    const name = aliases[given] || given;
    let q = 1;
    for (const param of params) {
      if (!param.startsWith('q=')) continue;
      q = qvalue.test(param) ? Number(param.slice(2)) : NaN;
    }
    if (Number.isFinite(q)) weights.set(name, Math.max(q, weights.get(name) ?? 0));
  }
  const weight = (coding) => (weights.has(coding) ? weights.get(coding) : weights.get('*') ?? 0);
  return stored.map(([coding]) => coding).filter((c) => weight(c) > 0).sort((a, b) => weight(b) - weight(a));
}

// Serves DIR; refuses (an error with code ENOSITE) a folder that is missing or holds no built site,
// rather than answer 404 to everything.
export async function serve(dir, port = 0, { onSent } = {}) {
  const root = resolve(dir);
  for (const name of siteFiles) {
    const found = await stat(join(root, name)).catch(() => null);
    if (!found?.isFile()) {
      const error = new Error(`${dir} holds no built site (no ${name}; make web builds it into build-web/site)`);
      error.code = 'ENOSITE';
      throw error;
    }
  }
  const tags = new Map();  // file -> its ETag, from its contents, once
  const server = createServer(async (request, response) => {
    // Every answer is of the type it is sent as; a browser must not guess another.
    response.setHeader('X-Content-Type-Options', 'nosniff');
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD', 'Content-Type': 'text/plain' });
      response.end('method not allowed');
      return;
    }
    try {
      let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
      const type = extname(file);
      if (type === '.br' || type === '.gz') throw new Error('a stored copy, not a file of the site');
      let encoding = '';
      let body = null;
      for (const coding of acceptedEncodings(request.headers['accept-encoding'])) {
        const suffix = stored.find(([c]) => c === coding)[1];
        body = await readFile(file + suffix).catch(() => null);
        if (body) { encoding = coding; break; }
      }
      if (!body) body = await readFile(file);
      const { mtimeMs, size } = await stat(file);
      const tagKey = `${file}:${mtimeMs}:${size}`;
      if (!tags.has(tagKey)) tags.set(tagKey, createHash('sha1').update(await readFile(file)).digest('hex').slice(0, 16));
      const tag = `"${tags.get(tagKey)}-${encoding}"`;
      // Revalidated on every load, as a plain static host does: a warm browser gets 304s.
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' });
        response.end();
        onSent?.(path, 0);
        return;
      }
      const headers = { 'Content-Type': types[type] || 'application/octet-stream', 'Content-Length': body.length,
        'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding' };
      if (encoding) headers['Content-Encoding'] = encoding;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
      onSent?.(path, request.method === 'HEAD' ? 0 : body.length);
    } catch (e) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((closed) => { server.closeAllConnections?.(); server.close(closed); }),
    }));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const given = process.env.PORT;
  const port = given === undefined || given === '' ? 0 : /^[0-9]{1,5}$/.test(given) ? Number(given) : NaN;
  if (!(port >= 0 && port <= 65535)) {
    console.error(`serve-web: PORT must be a port number from 1 to 65535 (or unset for a free one), not "${given}"`);
    process.exit(2);
  }
  const dir = process.argv[2] || 'build-web/site';
  try {
    const site = await serve(dir, port);
    console.log(`Kuflomat is served at ${site.url}  (Ctrl+C ends)`);
  } catch (error) {
    const why = error.code === 'EADDRINUSE' ? `port ${port} is taken` : error.code === 'EACCES' ? `port ${port} is not allowed` : error.message;
    console.error(error.code === 'ENOSITE' ? `serve-web: ${why}` : `serve-web: cannot serve ${dir} on 127.0.0.1: ${why}`);
    process.exit(2);
  }
}
