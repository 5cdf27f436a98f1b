// The browser edition's figures, in headless Chromium (make bench; they report, they do not fail):
//   start-up   navigation to the main window drawn and to the module's loop ticking, median of
//              RUNS warm loads, against the same page with an empty module
//   cold       the main window drawn on a first visit with the CPU throttled 4 x
//   transfer   bytes sent (compressed) for a first visit, the offline worker's caching included
//   nesting    one suspension of the module (an event taken: rewind, dispatch, unwind) with no box
//              open and with the nesting limit of boxes open
//   node bench-handlers.js and its native twin give the handlers' ratio (scripts/bench.sh)
//   node bench/web.mjs SITE_DIR EMPTY_SITE_DIR
import { serve } from '../scripts/serve-web.mjs';
import { launch, openGame, typeInto, waitFor } from '../tests/web/harness.mjs';

const [siteDir = 'build-web/site', emptyDir = 'build-web/site-empty'] = process.argv.slice(2);
const runs = Number(process.env.WEB_BENCH_RUNS || 9);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (v) => `${v.toFixed(1)} ms`;

async function startTimes(browser, url, marks) {
  const page = await browser.newPage();
  const times = Object.fromEntries(marks.map((m) => [m, []]));
  for (let i = 0; i <= runs; ++i) {
    await page.goto(url);
    await page.waitForFunction((last) => performance.getEntriesByName(last).length > 0, { timeout: 15000 }, marks.at(-1));
    const found = await page.evaluate((names) => names.map((n) => performance.getEntriesByName(n)[0].startTime), marks);
    if (i > 0) found.forEach((t, k) => times[marks[k]].push(t));  // the first load warms the cache
  }
  await page.close();
  return Object.fromEntries(marks.map((m) => [m, median(times[m])]));
}

// Everything sent for a first visit, counted by the server: the page's own loads and the offline
// worker's (the pictures and the face the page has not shown yet), in a fresh context (no cache,
// no worker).
async function transferred(browser, dir) {
  const files = new Map();
  const site = await serve(dir, 0, { onSent: (path, bytes) => files.set(path, (files.get(path) || 0) + bytes) });
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForFunction(() => performance.getEntriesByName('kuflomat-drawn').length > 0, { timeout: 15000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((done) => setTimeout(done, 500));
  await context.close();
  await site.close();
  return [...files].map(([path, bytes]) => ({ path, bytes }));
}

// A first visit on a slow machine: a fresh context (nothing cached, no worker), the CPU throttled
// four times, the median of RUNS.
async function coldTimes(browser, url) {
  const times = [];
  for (let i = 0; i < Math.min(runs, 5); ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('kuflomat-drawn').length > 0, { timeout: 30000 });
    times.push(await page.evaluate(() => performance.getEntriesByName('kuflomat-drawn')[0].startTime));
    await context.close();
  }
  return median(times);
}

// The time from posting an event the module ignores to the module waiting again, averaged.
async function suspension(page, count = 300) {
  return page.evaluate(async (n) => {
    const p = window.kuflomatPage;
    const wait = p.wait;
    let resumed = null;
    p.wait = (t) => { if (resumed) { const r = resumed; resumed = null; r(); } return wait(t); };
    const start = performance.now();
    for (let i = 0; i < n; ++i) {
      const back = new Promise((r) => { resumed = r; });
      // A click on a control of a window that is not shown: taken, and dropped.
      p.queueEvent(1, 'TipsForm', 'Button6');
      await back;
    }
    p.wait = wait;
    return (performance.now() - start) / n;
  }, count);
}

const site = await serve(siteDir);
const empty = await serve(emptyDir);
const chrome = await launch();
try {
  const game = await startTimes(chrome.browser, site.url, ['kuflomat-ticking', 'kuflomat-drawn']);
  const bare = await startTimes(chrome.browser, empty.url, ['kuflomat-drawn']);
  console.log(`start-up, warm, median of ${runs}:`);
  console.log(`  empty module, page drawn             ${ms(bare['kuflomat-drawn'])}`);
  console.log(`  the game, its loop ticking           ${ms(game['kuflomat-ticking'])}`);
  console.log(`  the game, main window drawn          ${ms(game['kuflomat-drawn'])}   (target <= 150 ms)`);

  const cold = await coldTimes(chrome.browser, site.url);
  console.log(`  cold cache, CPU throttled 4 x, drawn ${ms(cold)}   (target <= 1000 ms)`);

  const files = await transferred(chrome.browser, siteDir);
  const total = files.reduce((sum, f) => sum + f.bytes, 0);
  console.log(`sent for a first visit, compressed, offline worker included: ${(total / 1024).toFixed(1)} KiB (${total} B, target <= 350 KB)`);
  for (const f of files.sort((a, b) => b.bytes - a.bytes))
    console.log(`  ${(f.bytes / 1024).toFixed(1).padStart(7)} KiB  ${f.path}`);

  const page = await openGame(chrome.browser, site.url, '?tempo=400');
  const idle = await suspension(page);
  await typeInto(page, 'MainForm', 'Edit1', '5');
  await waitFor(page, () => document.getElementById('desktop').inert, undefined, 120000);
  const depth = await page.$$eval('[data-box]', (all) => all.length);
  const deep = await suspension(page);
  console.log(`one suspension of the module (an event taken, dispatched, waited again), mean of 300:`);
  console.log(`  no box open                          ${(idle * 1000).toFixed(0)} µs`);
  console.log(`  ${depth} boxes open (the nesting limit)   ${(deep * 1000).toFixed(0)} µs`);
} finally {
  await chrome.close();
  await site.close();
  await empty.close();
}
