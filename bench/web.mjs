// The browser edition's figures, in headless Chromium (make bench; they report, they do not fail):
//   start-up   navigation to the main window drawn and to the module's loop ticking, median of
//              RUNS warm loads, against the same page with an empty module; and each page's time
//              from its scripts run to drawn, the part of the start that is the game's own
//   cold       the main window drawn on a first visit with the CPU throttled 4 x, against the
//              empty module's page likewise
//   transfer   bytes sent (compressed) for a first visit, the offline worker's caching included
//   nesting    one suspension of the module (an event taken: rewind, dispatch, unwind) with no box
//              open and with the nesting limit of boxes open
//   paste      the longest frame on a 10-million-letter paste into a price field, in Chromium and
//              in Firefox ESR
//   node bench-handlers.js and its native twin give the handlers' ratio (scripts/bench.sh)
//   node bench/web.mjs SITE_DIR EMPTY_SITE_DIR
import { cpus, loadavg } from 'node:os';
import { serve } from '../scripts/serve-web.mjs';
import { agreeToLeave, launch, openGame, typeInto, waitFor } from '../tests/web/harness.mjs';

const [siteDir = 'build-web/site', emptyDir = 'build-web/site-empty'] = process.argv.slice(2);
const runs = Number(process.env.WEB_BENCH_RUNS || 15);
const coldRuns = Number(process.env.WEB_BENCH_COLD_RUNS || 9);
const pasted = 10000000;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (v) => `${v.toFixed(1)} ms`;

// Warm loads of each site in turn, in one tab each (the first load of each warms its cache and
// its worker); the medians of RUNS. Interleaved, so that a busy machine weighs on both alike.
async function startTimes(browser, sites) {
  // A game under way asks before it is left; each load leaves the one before.
  const pages = await Promise.all(sites.map(async () => agreeToLeave(await browser.newPage())));
  const times = sites.map(({ marks }) => Object.fromEntries(marks.map((m) => [m, []])));
  for (let i = 0; i <= runs; ++i) {
    // Each site first in every other round, so that neither always loads right after the other.
    const order = i % 2 ? [...sites.keys()].reverse() : [...sites.keys()];
    for (const k of order) {
      const { url, marks } = sites[k];
      const page = pages[k];
      // A tab behind another draws no frames.
      await page.bringToFront();
      await page.goto(url);
      await page.waitForFunction((last) => performance.getEntriesByName(last).length > 0, { timeout: 15000 }, marks.at(-1));
      const found = await page.evaluate((names) => names.map((n) => performance.getEntriesByName(n)[0].startTime), marks);
      if (i > 0) found.forEach((t, m) => times[k][marks[m]].push(t));
      // From the page's scripts run (the end of its loading, which both pages share and which a
      // busy machine stretches most) to drawn: the part that is the game's own.
      const loaded = await page.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventStart);
      if (i > 0) times[k].own = [...(times[k].own || []), found.at(-1) - loaded];
    }
  }
  await Promise.all(pages.map((page) => page.close()));
  return times.map((byMark) => Object.fromEntries(Object.entries(byMark).map(([m, values]) => [m, median(values)])));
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
// four times; each site in turn, the medians of COLD_RUNS.
async function coldTimes(browser, urls) {
  const times = urls.map(() => []);
  for (let i = 0; i < coldRuns; ++i) {
    for (const k of i % 2 ? [...urls.keys()].reverse() : [...urls.keys()]) {
      const url = urls[k];
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await page.goto(url);
      await page.waitForFunction(() => performance.getEntriesByName('kuflomat-drawn').length > 0, { timeout: 30000 });
      times[k].push(await page.evaluate(() => performance.getEntriesByName('kuflomat-drawn')[0].startTime));
      await context.close();
    }
  }
  return times.map(median);
}

// A paste of `letters` letters into a price field, as a player's from the clipboard would be
// inserted: the longest gap between two frames from just before it until its box has been shown
// for a second (the game's conversion failure, the text the field holds in it).
async function pasteFrames(browser, url, letters) {
  const page = await openGame(browser, url, '?tempo=0.01');
  await page.evaluate((n) => { window.benchPaste = 'x'.repeat(n); }, letters);
  const longest = await page.evaluate(async () => {
    let last = performance.now();
    let longestGap = 0;
    let counting = true;
    const frame = (t) => { longestGap = Math.max(longestGap, t - last); last = t; if (counting) requestAnimationFrame(frame); };
    await new Promise((done) => requestAnimationFrame((t) => { last = t; done(); }));
    requestAnimationFrame(frame);
    const field = document.querySelector('[data-window="MainForm"] [data-name="Edit1"]');
    field.focus();
    field.select();
    document.execCommand('insertText', false, window.benchPaste);
    await new Promise((done) => { const seen = () => (document.querySelector('[data-box]') ? done() : setTimeout(seen, 5)); seen(); });
    await new Promise((done) => setTimeout(done, 1000));
    counting = false;
    return longestGap;
  });
  await page.close();
  return longest;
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

// The times follow the machine's load: it is printed with them, at the start and after the times.
const load = () => `load average ${loadavg().map((l) => l.toFixed(1)).join(' ')} on ${cpus().length} cores`;
console.log(`the start-up figures below: ${load()}`);
const site = await serve(siteDir);
const empty = await serve(emptyDir);
const chrome = await launch();
try {
  const [game, bare] = await startTimes(chrome.browser, [
    { url: site.url, marks: ['kuflomat-ticking', 'kuflomat-drawn'] }, { url: empty.url, marks: ['kuflomat-drawn'] }]);
  const ratio = (a, b) => `${(a / b).toFixed(2)} x`;
  console.log(`start-up, warm, median of ${runs}, interleaved with the empty module's page:`);
  console.log(`  empty module, page drawn             ${ms(bare['kuflomat-drawn'])}`);
  console.log(`  the game, its loop ticking           ${ms(game['kuflomat-ticking'])}`);
  console.log(`  the game, main window drawn          ${ms(game['kuflomat-drawn'])}   (target <= 150 ms)`);
  console.log(`  the game against the empty page      ${ratio(game['kuflomat-drawn'], bare['kuflomat-drawn'])}   (target <= 1.25 x)`);
  console.log(`  from the scripts run to drawn: the empty page ${ms(bare.own)}, the game ${ms(game.own)}`);

  const [cold, coldBare] = await coldTimes(chrome.browser, [site.url, empty.url]);
  console.log(`cold cache, CPU throttled 4 x, drawn, median of ${coldRuns}, interleaved:`);
  console.log(`  empty module, page drawn             ${ms(coldBare)}`);
  console.log(`  the game, main window drawn          ${ms(cold)}   (target <= 1000 ms)`);
  console.log(`  the game against the empty page      ${ratio(cold, coldBare)}   (target <= 2.0 x)`);

  console.log(`after the start-up figures: ${load()}`);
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

  console.log(`the longest frame on a paste of ${pasted} letters into a price field (target <= 100 ms):`);
  console.log(`  Chromium                             ${ms(await pasteFrames(chrome.browser, site.url, pasted))}`);
  const fox = await launch({ browser: 'firefox' });
  try {
    console.log(`  Firefox ESR                          ${ms(await pasteFrames(fox.browser, site.url, pasted))}`);
  } finally {
    await fox.close();
  }
} finally {
  await chrome.close();
  await site.close();
  await empty.close();
}
