// Runs the browser stories against the built site, a few at a time, each in a browser of its own
// and under a time limit. Prints PASS/FAIL per story and exits 1 when any failed.
//   node tests/web/run.mjs [SITE_DIR] [STORY NAME...]
// Every stories*.mjs file here gives `stories` (name -> story), and may give `locales` (name ->
// the visitor's language, pl-PL otherwise) and `browsers` (name -> the browsers it runs in,
// ['chromium'] otherwise). BROWSERS=firefox (or chromium) runs only the stories of that browser.
import { mkdirSync, readdirSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../scripts/serve-web.mjs';
import { launch } from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const stories = {};
const locales = {};
const browsers = {};
for (const file of readdirSync(here).filter((f) => /^stories.*\.mjs$/.test(f)).sort()) {
  const found = await import(resolve(here, file));
  Object.assign(stories, found.stories);
  Object.assign(locales, found.locales || {});
  Object.assign(browsers, found.browsers || {});
}

const [siteDir = 'build-web/site', ...only] = process.argv.slice(2);
const screenshots = resolve(siteDir, '..', 'screenshots');
mkdirSync(screenshots, { recursive: true });
const storyTimeoutMs = Number(process.env.STORY_TIMEOUT_MS || 300000);
// A browser per story, a few at once: up to four, one for each core this process may run on (a
// story spends most of its time waiting for the game's days). The cores allowed, not those the
// machine has: under taskset or a container's limit they are fewer.
const parallel = Number(process.env.STORY_JOBS || Math.max(1, Math.min(4, availableParallelism())));
const wantedBrowsers = process.env.BROWSERS ? process.env.BROWSERS.split(',') : null;

const site = await serve(siteDir);
const runs = Object.keys(stories).filter((name) => only.length === 0 || only.includes(name))
  .flatMap((name) => (browsers[name] || ['chromium']).map((browser) => ({ name, browser })))
  .filter(({ browser }) => !wantedBrowsers || wantedBrowsers.includes(browser));
let failed = 0;

async function run({ name, browser }) {
  const started = Date.now();
  const label = browser === 'chromium' ? name : `${name} [${browser}]`;
  let opened = null;
  let timer;
  try {
    await Promise.race([
      (async () => {
        opened = await launch({ lang: locales[name] || 'pl-PL', browser });
        await stories[name]({ browser: opened.browser, url: site.url, screenshots, site, siteDir });
      })(),
      new Promise((_, fail) => { timer = setTimeout(() => fail(new Error(`timed out after ${storyTimeoutMs} ms`)), storyTimeoutMs); }),
    ]);
    console.log(`PASS ${label} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${label}: ${error.message.split("\n")[0]}`);
    if (process.env.STORY_TRACE) console.log(error.stack);
  } finally {
    clearTimeout(timer);
    if (opened) await opened.close();
  }
}

// The Firefox runs first: each starts slower, so they do not all come last.
const queue = [...runs.filter((r) => r.browser !== 'chromium'), ...runs.filter((r) => r.browser === 'chromium')];
await Promise.all(Array.from({ length: Math.min(parallel, queue.length) }, async () => {
  while (queue.length) await run(queue.shift());
}));
await site.close();
console.log(`${runs.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
