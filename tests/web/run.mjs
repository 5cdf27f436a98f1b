// Runs the browser stories against the built site, a few at a time, each in a browser of its own
// and under a time limit. Prints PASS/FAIL per story and exits 1 when any failed.
//   node tests/web/run.mjs [SITE_DIR] [STORY NAME...]
import { mkdirSync } from 'node:fs';
import { cpus } from 'node:os';
import { resolve } from 'node:path';
import { serve } from '../../scripts/serve-web.mjs';
import { launch } from './harness.mjs';
import { locales, stories } from './stories.mjs';
import { stories as keyboardStories } from './stories_keyboard.mjs'; Object.assign(stories, keyboardStories);

const [siteDir = 'build-web/site', ...only] = process.argv.slice(2);
const screenshots = resolve(siteDir, '..', 'screenshots');
mkdirSync(screenshots, { recursive: true });
const storyTimeoutMs = Number(process.env.STORY_TIMEOUT_MS || 150000);
// A browser per story, a few at once: up to four, one for every two cores.
const parallel = Number(process.env.STORY_JOBS || Math.max(1, Math.min(4, Math.floor(cpus().length / 2))));

const site = await serve(siteDir);
const names = Object.keys(stories).filter((name) => only.length === 0 || only.includes(name));
let failed = 0;

async function run(name) {
  const started = Date.now();
  const chrome = await launch({ lang: locales[name] || 'pl-PL' });
  let timer;
  try {
    await Promise.race([
      stories[name]({ browser: chrome.browser, url: site.url, screenshots }),
      new Promise((_, fail) => { timer = setTimeout(() => fail(new Error(`timed out after ${storyTimeoutMs} ms`)), storyTimeoutMs); }),
    ]);
    console.log(`PASS ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}: ${error.message.split("\n")[0]}`);
    if (process.env.STORY_TRACE) console.log(error.stack);
  } finally {
    clearTimeout(timer);
    await chrome.close();
  }
}

const queue = [...names];
await Promise.all(Array.from({ length: Math.min(parallel, queue.length) }, async () => {
  while (queue.length) await run(queue.shift());
}));
await site.close();
console.log(`${names.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
