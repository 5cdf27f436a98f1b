// A static server for the browser edition's site, on 127.0.0.1 and a free port (or PORT).
// Compresses what it sends (brotli or gzip, as the browser accepts), as a real static host would.
//   node scripts/serve-web.mjs [DIR]     serves DIR (build-web/site) and prints its address
// Imported by the tests and the benchmark: serve(dir) resolves to { url, close }.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { createHash } from 'node:crypto';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.json': 'application/json',
  '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.png': 'image/png', '.woff2': 'font/woff2',
};
const compressible = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.json', '.svg']);

export function serve(dir, port = 0) {
  const root = resolve(dir);
  const cache = new Map();
  const server = createServer(async (request, response) => {
    try {
      let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
      const type = extname(file);
      const accepts = String(request.headers['accept-encoding'] || '');
      const encoding = !compressible.has(type) ? '' : accepts.includes('br') ? 'br' : accepts.includes('gzip') ? 'gzip' : '';
      const cacheKey = `${file}:${encoding}`;
      let entry = cache.get(cacheKey);
      if (!entry) {
        const raw = await readFile(file);
        const body = encoding === 'br' ? brotliCompressSync(raw, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })
          : encoding === 'gzip' ? gzipSync(raw, { level: 9 }) : raw;
        entry = { body, tag: `"${createHash('sha1').update(raw).digest('hex').slice(0, 16)}-${encoding}"` };
        cache.set(cacheKey, entry);
      }
      const { body, tag } = entry;
      // Revalidated on every load, as a plain static host does: a warm browser gets 304s.
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' });
        response.end();
        return;
      }
      const headers = { 'Content-Type': types[type] || 'application/octet-stream', 'Content-Length': body.length,
        'Cache-Control': 'no-cache', ETag: tag };
      if (encoding) { headers['Content-Encoding'] = encoding; headers.Vary = 'Accept-Encoding'; }
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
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
  const site = await serve(process.argv[2] || 'build-web/site', Number(process.env.PORT || 0));
  console.log(`Kuflomat is served at ${site.url}  (Ctrl+C ends)`);
}
