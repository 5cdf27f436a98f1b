// The page as a screen reader gets it from the browser itself, over AT-SPI: Chromium and Firefox
// ESR drawn on a virtual screen with their accessibility on, and their trees read by
// platform_tree.py as Orca would read them. Run by platform.sh, which gives them the accessibility
// bus and the screen; one browser at a time, so that each tree read is the one story's.
//   node tests/web/platform.mjs SITE_DIR [STORY NAME...]
import puppeteer from 'puppeteer-core';
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../scripts/serve-web.mjs';
import { chromium, controlSel, expect, firefox, openGame, openOptionsByKeys, setPaused, sleep, waitFor, windowSel } from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const storyTimeoutMs = Number(process.env.STORY_TIMEOUT_MS || 150000);

// A browser with its accessibility for the platform's screen readers on, in Polish.
async function launch(name) {
  const lang = 'pl-PL';
  if (name === 'firefox') {
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: firefox, headless: false, protocolTimeout: 120000,
      extraPrefsFirefox: { 'intl.accept_languages': 'pl-PL,pl', 'media.volume_scale': '0.0', 'accessibility.force_disabled': -1 },
    });
    Object.assign(browser, { kuflomatName: name, kuflomatLocale: lang, application: 'Firefox' });
    return { browser, close: () => browser.close().catch(() => {}) };
  }
  const profile = mkdtempSync(join(tmpdir(), 'kuflomat-chromium-'));
  const args = ['--force-renderer-accessibility', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, `--lang=${lang}`, '--window-size=1280,900',
    '--mute-audio', `--accept-lang=${lang},pl`, 'about:blank'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: false, ignoreDefaultArgs: true, pipe: true, args, protocolTimeout: 120000 });
  Object.assign(browser, { kuflomatName: name, kuflomatLocale: lang, application: 'Chromium' });
  return {
    browser,
    async close() {
      await browser.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The browser's tree below its first node of `role` named `name`, or null.
function platformTree(browser, role, name) {
  return new Promise((done, fail) => {
    execFile('/usr/bin/python3', [join(here, 'platform_tree.py'), browser.application, role, name], { timeout: 120000, maxBuffer: 1 << 24 },
      (error, stdout) => (error ? fail(error) : done(JSON.parse(stdout))));
  });
}

// The tree once `ready` holds of it: the platform learns of the page's changes a moment later (on a
// loaded machine many moments: the limit only catches a hang).
async function treeWhen(browser, role, name, ready, what) {
  let tree = null;
  for (const end = Date.now() + 60000; Date.now() < end; await sleep(100)) {
    // A read that fails (the tree changing under it) is tried again.
    tree = await platformTree(browser, role, name).catch(() => null);
    if (tree && ready(tree)) return tree;
  }
  throw new Error(`${what}: the browser's tree never had it (last: ${JSON.stringify(tree)?.slice(0, 300)})`);
}

const flat = (node) => [node, ...node.children.flatMap(flat)];

// The controls a reader reads by their names; a label's name is the control's it labels.
const controlRoles = new Set(['push button', 'entry', 'check box', 'slider', 'progress bar', 'link', 'image', 'menu item', 'label']);

// A text standing alone that a control's name, description or value text says again.
function readTwice(tree) {
  const texts = [];
  const said = [];
  const walk = (node) => {
    if (controlRoles.has(node.role)) {
      if (node.role !== 'label') for (const words of [node.name, node.description, node.valuetext]) if (words.trim()) said.push(`${node.role} "${words.trim()}"`);
      return;
    }
    // A text is read where it stands: in Chromium as a static node, in Firefox in its section.
    const statics = node.children.some((child) => child.role === 'static');
    if (node.role === 'static' || !statics) texts.push(...node.texts.filter((text) => text !== tree.name));
    node.children.forEach(walk);
  };
  walk(tree);
  const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const faults = [];
  for (const text of new Set(texts)) {
    const within = new RegExp(`(^|[\\s:"])${escape(text.replace(/:+$/, '').trim())}($|[\\s:,."])`);
    for (const control of said) if (within.test(control)) faults.push(`"${text}" read again in the ${control}`);
  }
  return faults;
}


const slider = (tree) => flat(tree).find((n) => n.role === 'slider' && n.name === 'Szybkość gry');

const stories = {
  // The slider's position in words, as the browser hands it to a screen reader, as it moves.
  async 'the slider says its position'(browser, url) {
    const page = await openGame(browser, url, '?tempo=0.01');
    await openOptionsByKeys(page);
    const says = async (words, what) => treeWhen(browser, 'dialog', 'Opcje', (t) => slider(t)?.valuetext === words, `${what}: "${words}"`);
    await says('5 z 10', 'at the start');
    for (const [key, words] of [['ArrowRight', '6 z 10'], ['PageUp', '4 z 10'], ['End', '10 z 10'], ['Home', '1 z 10']]) {
      await page.keyboard.press(key);
      await says(words, `after ${key}`);
    }
    expect(page.errors.length === 0, `page errors ${page.errors}`);
  },

  // No text read twice in any window, in the tree the browser hands to a screen reader.
  async 'every text read once'(browser, url) {
    const page = await openGame(browser, url, '?tempo=0.01');
    const faults = [];
    const check = async (win, role, caption, ready) => {
      const tree = await treeWhen(browser, role, caption, ready, win);
      faults.push(...readTwice(tree).map((f) => `${win}: ${f}`));
    };
    const hasEntries = (t) => flat(t).filter((n) => n.role === 'entry').length === 13;
    await check('MainForm', 'landmark', 'Kuflomat', hasEntries);
    for (const [opener, win, caption] of [['Button1', 'ReklamaForm', 'Reklama'], ['Button5', 'LokalForm', 'Lokal'], ['Button3', 'PrzeciwnikForm', 'Przeciwnik']]) {
      await page.click(controlSel('MainForm', opener));
      await waitFor(page, (w) => !document.querySelector(`[data-window="${w}"]`).hidden, win);
      await check(win, 'dialog', caption, (t) => flat(t).some((n) => n.role === 'push button' && n.name === 'OK'));
      await page.$eval(windowSel(win), (el) => el.focus());
      await page.keyboard.press('Escape');
      await waitFor(page, (w) => document.querySelector(`[data-window="${w}"]`).hidden, win);
    }
    await openOptionsByKeys(page);
    await check('OpcjeForm', 'dialog', 'Opcje', (t) => !!slider(t));
    await page.close();
    // The tricks, open from day 50.
    const tips = await openGame(browser, url, '?tempo=50');
    await waitFor(tips, () => !document.querySelector('[data-window="MainForm"] [data-name="Button4"]').disabled, undefined, 60000);
    await setPaused(tips, true);
    await tips.$eval(controlSel('MainForm', 'Button4'), (el) => el.click());
    await waitFor(tips, () => !document.querySelector('[data-window="TipsForm"]').hidden);
    await check('TipsForm', 'dialog', 'Sztuczki :-)', (t) => flat(t).filter((n) => n.role === 'push button').length >= 9);
    expect(faults.length === 0, faults.join('; '));
    expect(page.errors.length + tips.errors.length === 0, `page errors ${[...page.errors, ...tips.errors]}`);
  },
};

const [siteDir = 'build-web/site', ...only] = process.argv.slice(2);
const site = await serve(siteDir);
let failed = 0;
let ran = 0;
for (const name of Object.keys(stories).filter((n) => only.length === 0 || only.includes(n))) {
  for (const browserName of ['chromium', 'firefox']) {
    const label = `${name} [${browserName}, AT-SPI]`;
    const started = Date.now();
    let opened = null;
    let timer;
    ++ran;
    try {
      await Promise.race([
        (async () => {
          opened = await launch(browserName);
          await stories[name](opened.browser, site.url);
        })(),
        new Promise((_, fail) => { timer = setTimeout(() => fail(new Error(`timed out after ${storyTimeoutMs} ms`)), storyTimeoutMs); }),
      ]);
      console.log(`PASS ${label} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${label}: ${error.message.split('\n')[0]}`);
      if (process.env.STORY_TRACE) console.log(error.stack);
    } finally {
      clearTimeout(timer);
      if (opened) await opened.close();
    }
  }
}
await site.close();
console.log(`${ran - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
