// What the browser stories share: Debian's Chromium (or Firefox ESR), headless, with a fresh
// profile for each story, against the site served on 127.0.0.1, and a few helpers that read the
// page through its data-window / data-name / data-box contract.
import puppeteer from 'puppeteer-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// Exactly these flags: none of puppeteer's defaults, which would stop the throttling of hidden
// tabs that one story is about.
function chromiumArgs(profile, lang) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, `--lang=${lang}`,
    '--window-size=1280,900', '--mute-audio', '--hide-scrollbars', `--accept-lang=${lang},${lang.split('-')[0]}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

export const firefox = process.env.FIREFOX || '/usr/bin/firefox-esr';

// A fresh Chromium, or Debian's Firefox ESR driven through WebDriver BiDi. Firefox takes the
// visitor's languages from its preferences; its default number format stays English, as it does
// for a Polish visitor with no Polish language pack.
export async function launch({ lang = 'pl-PL', browser: name = 'chromium' } = {}) {
  if (name === 'firefox') {
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: firefox, headless: true, protocolTimeout: 120000,
      extraPrefsFirefox: { 'intl.accept_languages': `${lang},${lang.split('-')[0]}`, 'media.volume_scale': '0.0' },
    });
    browser.kuflomatLocale = lang;
    browser.kuflomatName = name;
    return { browser, close: () => browser.close().catch(() => {}) };
  }
  const profile = mkdtempSync(join(tmpdir(), 'kuflomat-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: false, ignoreDefaultArgs: true, pipe: true,
    args: chromiumArgs(profile, lang), env: { ...process.env, LANGUAGE: lang.replace('-', '_') },
    protocolTimeout: 120000,
  });
  browser.kuflomatLocale = lang;
  browser.kuflomatName = name;
  return {
    browser,
    async close() {
      await browser.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export class StoryFailure extends Error {}

export function expect(condition, message) {
  if (!condition) throw new StoryFailure(message);
}

export function equal(found, wanted, what) {
  if (found !== wanted) throw new StoryFailure(`${what}: wanted ${JSON.stringify(wanted)}, found ${JSON.stringify(found)}`);
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A game under way asks before the page is left or reloaded; a story that leaves it agrees, unless
// it keeps the prompts to answer them itself (page.leavePrompts, an array it answers from).
export function agreeToLeave(page) {
  page.leavePrompts = null;
  page.on('dialog', (dialog) => {
    if (dialog.type() !== 'beforeunload') return;
    if (page.leavePrompts) page.leavePrompts.push(dialog);
    else dialog.accept();
  });
  return page;
}

// Opens the game in a new page and waits until the main window is drawn.
export async function openGame(browser, siteUrl, query = '', locale = browser.kuflomatLocale) {
  const page = await browser.newPage();
  if (browser.kuflomatName !== 'firefox') {
    // Intl's default locale follows this; the page's separator follows the visitor's languages.
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', { locale });
  }
  page.errors = [];
  agreeToLeave(page);
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') page.errors.push(message.text()); });
  // Keeps the window tables as the module hands them to the page, for layoutOf.
  await page.evaluateOnNewDocument(() => {
    let shown;
    Object.defineProperty(window, 'kuflomatPage', {
      configurable: true,
      get: () => shown,
      set: (value) => {
        const start = value.start;
        value.start = (json) => { window.kuflomatLayout = json; return start(json); };
        shown = value;
      },
    });
  });
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(siteUrl + query);
  await page.waitForSelector('[data-window="MainForm"]:not([hidden])', { timeout: 15000 });
  return page;
}

// The windows' designs (positions, sizes, texts, fonts) the page was started with, by name.
export async function layoutOf(page) {
  const layout = JSON.parse(await page.evaluate(() => window.kuflomatLayout));
  return new Map(layout.windows.map((design) => [design.name, design]));
}

export const windowSel = (win) => `[data-window="${win}"]`;
export const controlSel = (win, name) => `[data-window="${win}"] [data-name="${name}"]`;

export function text(page, win, name) {
  return page.$eval(controlSel(win, name), (el) => (el instanceof HTMLInputElement ? el.value : el.textContent));
}

export function shown(page, win) {
  return page.$eval(windowSel(win), (el) => !el.hidden && el.offsetParent !== null);
}

export function boxes(page) {
  return page.$$eval('[data-box]', (all) => all.map((box) => ({
    id: Number(box.dataset.box),
    text: box.querySelector('[data-text]').textContent,
    caption: box.querySelector('[data-caption]').textContent,
    icon: box.dataset.icon,
  })));
}

// Replaces the whole text of a field as a player does: select it all, then type.
export async function typeInto(page, win, name, value) {
  const sel = controlSel(win, name);
  await page.click(sel, { clickCount: 3 });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  if (value === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(value);
}

// Replaces the whole text at once, as a paste over a selection does: one change.
export async function paste(page, win, name, value) {
  await page.$eval(controlSel(win, name), (el, v) => {
    el.focus();
    el.select();
    document.execCommand('insertText', false, v);
  }, value);
}

// Waits for a state of the page. The time limit only catches a hang: a loaded two-core machine running
// a build beside the browsers may be slow, never wrong.
export async function waitFor(page, fn, arg, timeout = 60000) {
  await page.waitForFunction(fn, { timeout, polling: 20 }, arg);
}

export function dayOf(page) {
  return text(page, 'MainForm', 'lDnie').then(Number);
}

export async function waitForDay(page, day, timeout = 60000) {
  await waitFor(page, (d) => Number(document.querySelector('[data-window="MainForm"] [data-name="lDnie"]').textContent) >= d,
    day, timeout);
}

// Waits until the box that has the focus, if one has, takes keys: a box ignores the keys of its
// first moments, and a player presses one into it once they have seen it.
export function focusedBoxTakesKeys(page, timeout = 60000) {
  return waitFor(page, () => document.activeElement?.closest('[data-box]')?.dataset.keys !== 'held', undefined, timeout);
}

// How many boxes the page has opened since the first call: a box takes the focus and closes an
// open menu, so a story tells from this whether a key or click of its own may have gone to one.
export function boxesOpened(page) {
  return page.evaluate(() => {
    if (window.storyBoxesOpened === undefined) {
      window.storyBoxesOpened = 0;
      new MutationObserver((changes) => {
        for (const change of changes) for (const n of change.addedNodes) if (n.dataset?.box) ++window.storyBoxesOpened;
      }).observe(document.body, { childList: true, subtree: true });
    }
    return window.storyBoxesOpened;
  });
}

// Pauses or resumes the game through its menu, with the mouse, so that no box that opens meanwhile
// takes the keys; waits until the menu's entry is checked (or not), in any language. A box that
// opened on the way may have closed the menu under the click: then, and only then, it is clicked
// again.
export async function setPaused(page, on) {
  const checked = () => page.$eval(controlSel('MainForm', 'Pauza1'), (el) => el.getAttribute('aria-checked') === 'true');
  for (let attempt = 0; attempt < 20; ++attempt) {
    if ((await checked()) === on) return;
    const opened = await boxesOpened(page);
    await page.click(controlSel('MainForm', 'Gra1'));
    const clicked = await page.click(controlSel('MainForm', 'Pauza1')).then(() => true, () => false);
    const until = Date.now() + 60000;
    while ((await checked()) !== on && clicked && (await boxesOpened(page)) === opened) {
      if (Date.now() > until) throw new StoryFailure(`the pause entry did not turn ${on ? 'on' : 'off'}`);
      await sleep(20);
    }
  }
  expect((await checked()) === on, 'the boxes never let the pause entry be clicked');
}

// Closes a box through the mouse, as a player does: a click on its title bar brings it to the
// front (newer boxes may cover its button), then one on its OK.
export async function closeBox(page, id) {
  // A box that opens meanwhile may land on top: then bring it to the front again.
  for (let attempt = 0; attempt < 5; ++attempt) {
    const box = await page.$(`[data-box="${id}"]`);
    if (!box) return;
    const bar = await box.$eval('.titlebar', (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top]; });
    await page.mouse.click(bar[0] + 6, bar[1] + 6);
    await page.click(`[data-box="${id}"] [data-name="OK"]`);
  }
}

// Closes every open box, and those the closing lets in (a day tick waiting in its box goes on once
// it is closed and may open the next), until none is open. Meant for a paused game, where no new
// day brings more.
export async function closeBoxes(page) {
  for (let open = await boxes(page); open.length; open = await boxes(page))
    for (const box of open) await closeBox(page, box.id).catch(() => {});
}

// Does what a player does while the game's boxes keep coming, until the page shows `done`. A box
// that opened meanwhile may have taken the key or the click: then, and only then, the boxes are
// closed and it is done again. Without a new box, the page not reaching `done` is its fault.
export async function amidBoxes(page, act, done, timeout = 60000) {
  for (let round = 0; ; ++round) {
    for (const box of await boxes(page)) await closeBox(page, box.id).catch(() => {});
    if (round > 0 && await page.evaluate(done)) return;
    const opened = await boxesOpened(page);
    await act();
    const until = Date.now() + timeout;
    while (!(await page.evaluate(done)) && (await boxesOpened(page)) === opened) {
      expect(Date.now() < until, `nothing happened in ${timeout} ms`);
      await sleep(20);
    }
    if (await page.evaluate(done)) return;
    expect(round < 20, 'the boxes never let the step through');
  }
}

// Buys an expansion of the premises the game cannot pay for: the next day is lost to the debt.
// Bought paused, so that no box of the running game covers a button on the way; the game runs
// again once the dialog is closed.
export async function expandIntoDebt(page, timeout = 60000) {
  await setPaused(page, true);
  await closeBoxes(page);
  await page.click(controlSel('MainForm', 'Button5'));
  await waitFor(page, () => !document.querySelector('[data-window="LokalForm"]').hidden, undefined, timeout);
  await page.click(controlSel('LokalForm', 'Button1'));
  await waitFor(page, () => !document.querySelector('[data-window="LokalForm"] [data-name="sklep2"]').hidden, undefined, timeout);
  await page.click(controlSel('LokalForm', 'Button4'));
  await waitFor(page, () => document.querySelector('[data-window="LokalForm"]').hidden, undefined, timeout);
  await setPaused(page, false);
}

// Closes the boxes until the end of the game shows. Every day tick that began while the first box
// of the loss was open found the debt too and waits in a box of its own, and the game ends once
// they have all been closed: paused, no day adds one faster than a player closes them.
export async function closeBoxesUntilTheEnd(page, timeout = 60000) {
  await setPaused(page, true);
  const until = Date.now() + timeout;
  while (await page.$eval('#ended', (el) => el.hidden)) {
    expect(Date.now() < until, `the game did not end in ${timeout} ms`);
    for (const box of await boxes(page)) await closeBox(page, box.id).catch(() => {});
    await sleep(50);
  }
}

// Whether a mouse click at the middle of the element reaches it (not covered, not inert).
// A window opened from its menu as a player with the keys does: Alt and the menu's letter, up
// `ups` entries from its top (round past the last), Enter.
export async function openFromMenuByKeys(page, letter, ups, win) {
  await page.focus(controlSel('MainForm', 'Button1'));
  await page.keyboard.down('Alt');
  await page.keyboard.press(`Key${letter}`);
  await page.keyboard.up('Alt');
  for (let i = 0; i < ups; ++i) await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Enter');
  await waitFor(page, (w) => !document.querySelector(`[data-window="${w}"]`).hidden, win);
}

// Opcje: Alt+G for the Gra menu, up twice from its top (round past Zakończ).
export const openOptionsByKeys = (page) => openFromMenuByKeys(page, 'G', 2, 'OpcjeForm');

export function reachable(page, selector) {
  return page.$eval(selector, (el) => {
    const r = el.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return !!hit && (hit === el || el.contains(hit)) && !el.closest('[inert]');
  });
}
