// The page as a web application: on a phone, offline, against long pastes and hostile addresses.
import { cpSync, mkdtempSync, rmSync, writeFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { serve } from '../../scripts/serve-web.mjs';
import {
  StoryFailure, agreeToLeave, boxes, controlSel, equal, expect, openGame, paste, reachable, sleep, text, waitFor, waitForDay, windowSel,
} from './harness.mjs';

// Where an element lies on the screen, and whether the whole of it is on it.
function rectOf(page, selector) {
  return page.$eval(selector, (el) => {
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
      onScreen: r.left >= -0.5 && r.top >= -0.5 && r.right <= window.innerWidth + 0.5 && r.bottom <= window.innerHeight + 0.5 };
  });
}

// The most letters a field holds, as on the desktop (src/layout/design.h).
const fieldLimit = 32767;

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const turned = { ...phone, width: 844, height: 390, isLandscape: true };

async function openOnPhone(browser, url, viewport, query = '?tempo=0.01') {
  const page = agreeToLeave(await browser.newPage());
  await page.setViewport(viewport);
  await page.goto(url + query);
  await page.waitForSelector('[data-window="MainForm"]:not([hidden])', { timeout: 15000 });
  await page.evaluate(() => document.fonts.ready);
  return page;
}

// The main window on the phone's screen: laid out for it, as wide as the screen, at the top, and
// not zoomed out by the browser (which would leave the page's texts tiny).
async function checkFitted(page, what) {
  const main = await rectOf(page, windowSel('MainForm'));
  expect(main.top <= 1 && main.left === 0, `${what}: the main window at the top, found at ${main.left}, ${main.top}`);
  const view = await page.evaluate(() => ({
    scale: window.visualViewport.scale, width: window.innerWidth, phone: document.body.classList.contains('phone'),
    scrollWidth: document.scrollingElement.scrollWidth,
  }));
  equal(view.scale, 1, `${what}: the browser's own zoom`);
  equal(view.width, page.viewport().width, `${what}: the page laid out at the screen's width`);
  expect(view.phone, `${what}: laid out for the phone`);
  expect(Math.abs(main.width - view.width) < 1 && view.scrollWidth <= view.width, `${what}: the window as wide as the screen, ${main.width} in ${view.width}`);
  // The design's own texts are drawn as they are, with room in the column: none overruns the
  // control beside it.
  const overrun = await page.evaluate(() => {
    const range = document.createRange();
    range.selectNodeContents(document.querySelector('[data-window="MainForm"] [data-name="Label17"]'));
    return range.getBoundingClientRect().right - document.querySelector('[data-window="MainForm"] [data-name="Label17"]').getBoundingClientRect().right;
  });
  expect(overrun <= 0.5, `${what}: "Twój sklep istnieje już" runs ${overrun.toFixed(1)} px out of its place`);
}

// A finger on the element, scrolled into sight first as a player scrolls the column.
async function tap(page, selector) {
  await page.$eval(selector, (el) => el.scrollIntoView({ block: 'nearest' }));
  const r = await rectOf(page, selector);
  await page.touchscreen.tap(r.left + r.width / 2, r.top + r.height / 2);
}

export const stories = {
  // A phone upright and turned: laid out for it, taps work as clicks, a long press shows a hint.
  async 'on a phone, upright and turned'({ browser, url }) {
    const page = await openOnPhone(browser, url, phone);
    await checkFitted(page, 'upright');
    // A long press on the picture shows its hint, as the mouse resting on it does: the page's own
    // clock tells how long the finger had rested, however slowly the story runs.
    const picture = await rectOf(page, controlSel('MainForm', 'Image1'));
    await page.evaluate((sel) => {
      window.storyHint = { pressed: 0, shown: 0 };
      document.querySelector(sel).addEventListener('pointerdown', () => { window.storyHint.pressed = performance.now(); });
      const hint = document.querySelector('.hint');
      new MutationObserver(() => { if (!hint.hidden && !window.storyHint.shown) window.storyHint.shown = performance.now(); })
        .observe(hint, { attributes: true, attributeFilter: ['hidden'] });
    }, controlSel('MainForm', 'Image1'));
    await page.touchscreen.touchStart(picture.left + 40, picture.top + 40);
    await waitFor(page, () => !document.querySelector('.hint').hidden);
    await page.touchscreen.touchEnd();
    const rested = await page.evaluate(() => (window.storyHint.pressed ? window.storyHint.shown - window.storyHint.pressed : -1));
    expect(rested >= 495, `the hint shown ${rested.toFixed(0)} ms after the finger came down`);
    equal(await page.$eval('.hint', (el) => el.textContent), 'No co ?  :-P', 'the hint of a long press');
    expect((await rectOf(page, '.hint')).onScreen, 'the hint on the screen');
    // A tap presses a button: the advertising dialog opens, on the screen, and closes by a tap.
    await tap(page, controlSel('MainForm', 'Button1'));
    await waitFor(page, () => !document.querySelector('[data-window="ReklamaForm"]').hidden, undefined, 5000);
    expect(await page.$eval('.hint', (el) => el.hidden), 'the next touch takes the hint away');
    // A sheet over the game, on the screen: it stays where it is under a finger, and a tap on its
    // close box closes it.
    const dialog = await rectOf(page, windowSel('ReklamaForm'));
    expect(dialog.left >= 0 && dialog.top >= 0 && dialog.right <= phone.width + 0.5, `the dialog on the screen (${JSON.stringify(dialog)})`);
    const bar = await rectOf(page, `${windowSel('ReklamaForm')} .titlebar`);
    const from = [bar.left + 30, bar.top + 8];
    await page.touchscreen.touchStart(...from);
    await page.touchscreen.touchMove(from[0] + 10, from[1] + 20);
    await page.touchscreen.touchMove(from[0] + 20, from[1] + 40);
    await page.touchscreen.touchEnd();
    const moved = await rectOf(page, windowSel('ReklamaForm'));
    expect(moved.left === dialog.left && moved.top === dialog.top, `the sheet stays: moved by ${moved.left - dialog.left}, ${moved.top - dialog.top}`);
    // Right after a touch, Chromium's touch emulation now and then drops the first tap (about one
    // run in five): a second tap, as a player's, then closes it.
    await tap(page, `${windowSel('ReklamaForm')} .closebox`);
    const closed = () => document.querySelector('[data-window="ReklamaForm"]').hidden;
    if (!(await page.waitForFunction(closed, { timeout: 1500 }).then(() => true, () => false)))
      await tap(page, `${windowSel('ReklamaForm')} .closebox`);
    await waitFor(page, closed, undefined, 5000);
    // Turned: still laid out for the phone, as the window is higher than the screen.
    await page.setViewport(turned);
    await waitFor(page, () => window.innerWidth === 844, undefined, 5000);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await checkFitted(page, 'turned');
    // A tap in a price field gives it the focus for the screen's keyboard.
    await tap(page, controlSel('MainForm', 'Edit3'));
    equal(await page.evaluate(() => document.activeElement.dataset.name), 'Edit3', 'the tapped field has the focus');
    // Opened on a phone held turned.
    await checkFitted(await openOnPhone(browser, url, turned), 'opened turned');
    equal(page.errors?.length ?? 0, 0, 'page errors');
  },

  // Once loaded, the game starts again with no server at all.
  // Chromium only, as it asks Chromium's own protocol whether the page can be installed.
  async 'offline start after a first load'({ browser, siteDir }) {
    // A server of its own, to stop: the other stories go on with theirs. It counts the bodies it
    // sends: the worker fills its cache with what the page loaded (revalidated, no body again)
    // and fetches only the rest, the page itself under one name.
    const sent = new Map();
    let site = await serve(siteDir, 0, { onSent: (path, bytes) => { if (bytes) sent.set(path, (sent.get(path) || 0) + 1); } });
    const page = agreeToLeave(await browser.newPage());
    // The address a visitor opens, which the worker keeps the page under.
    await page.goto(site.url);
    await page.waitForSelector('[data-window="MainForm"]:not([hidden])', { timeout: 15000 });
    const build = await page.evaluate(() => navigator.serviceWorker.ready.then(async (registration) => {
      const names = await caches.keys();
      return { active: registration.active.state, names };
    }));
    expect(build.names.length === 1 && /^kuflomat-[0-9a-f]{16}$/.test(build.names[0]), `one cache named after the build: ${build.names}`);
    // Installable from Chromium's menu: its manifest read without a fault, nothing missing.
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    equal(JSON.stringify(manifest.errors), '[]', 'faults in the manifest');
    equal(JSON.parse(manifest.data).display, 'standalone', 'the manifest\'s display');
    // Its own id, the site's address: the installed app stays itself whatever start_url becomes.
    equal(new URL(JSON.parse(manifest.data).id, site.url).href, site.url, 'the manifest\'s id');
    // The icons launchers ask for (192 and 512, one maskable) and the install prompt's picture,
    // each of the size it is declared.
    const declared = JSON.parse(manifest.data);
    const sizes = declared.icons.map((icon) => icon.sizes);
    expect(['192x192', '512x512'].every((size) => sizes.includes(size)), `icons of 192 and 512: ${sizes}`);
    expect(declared.icons.some((icon) => icon.purpose === 'maskable'), 'a maskable icon');
    expect(declared.screenshots?.length > 0, 'a screenshot');
    const wrong = await page.evaluate((images) => Promise.all(images.map(({ src, sizes }) => new Promise((done) => {
      const image = new Image();
      image.onload = () => done(sizes === 'any' || `${image.naturalWidth}x${image.naturalHeight}` === sizes ? '' : `${src} is ${image.naturalWidth}x${image.naturalHeight}`);
      image.onerror = () => done(`${src} does not load`);
      image.src = src;
    }))), [...declared.icons, ...declared.screenshots].map(({ src, sizes }) => ({ src, sizes })));
    equal(wrong.filter(Boolean).join('; '), '', 'the manifest\'s pictures');
    equal(JSON.stringify((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors), '[]', 'what keeps it from being installed');
    const twice = [...sent].filter(([, times]) => times > 1).map(([path]) => path);
    equal(twice.join(' '), '', 'files whose whole body was sent twice');
    const port = new URL(site.url).port;
    await site.close();
    site = null;
    await page.reload();
    await page.waitForSelector('[data-window="MainForm"]:not([hidden])', { timeout: 15000 });
    equal(await text(page, 'MainForm', 'lDnie'), '1', 'a new game offline');
    await waitForDay(page, 2, 12000);
    // The shop's pictures were kept too, though the page had not shown them yet.
    await page.click(controlSel('MainForm', 'Button5'));
    await waitFor(page, () => !document.querySelector('[data-window="LokalForm"]').hidden);
    await waitFor(page, () => [...document.querySelectorAll('[data-window="LokalForm"] img:not([hidden])')]
      .every((img) => img.complete && img.naturalWidth > 0), undefined, 5000);
    expect(await page.$eval('#failed', (el) => el.hidden), 'the module runs offline');
    await page.close();
    equal(Number(port) > 0, true, 'served on a port');
  },

  // A new build replaces the old one as a whole, once no page of the old one is open.
  async 'a new build replaces the kept one'({ browser, siteDir }) {
    const work = mkdtempSync(join(tmpdir(), 'kuflomat-builds-'));
    let server = null;
    try {
      const v1 = join(work, 'v1');
      const v2 = join(work, 'v2');
      cpSync(siteDir, v1, { recursive: true });
      cpSync(siteDir, v2, { recursive: true });
      // The second build: another page title, and the worker made for it by the build's own step.
      const index = readFileSync(join(v2, 'index.html'), 'utf8').replace('<title>Kuflomat</title>', '<title>Kuflomat 2</title>');
      writeFileSync(join(v2, 'index.html'), index);
      execFileSync('/usr/bin/python3', [new URL('../../src/web/finish_site.py', import.meta.url).pathname, v2,
        new URL('../../src/web/page/sw.js', import.meta.url).pathname]);
      server = await serve(v1);
      const port = Number(new URL(server.url).port);
      const cacheNames = (page) => page.evaluate(() => caches.keys());
      let page = agreeToLeave(await browser.newPage());
      await page.goto(server.url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const [first] = await cacheNames(page);
      await server.close();
      server = await serve(v2, port);
      // The open page keeps its build; so does a reload while it is the old worker's page.
      await page.reload();
      await page.waitForSelector('[data-window="MainForm"]:not([hidden])', { timeout: 15000 });
      equal(await page.title(), 'Kuflomat', 'a reload while the old build is open');
      // The new worker comes, keeps the new build, and waits.
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await waitFor(page, () => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting), undefined, 10000);
      equal((await cacheNames(page)).length, 2, 'the new build kept beside the old one, which goes on');
      equal(await page.evaluate(() => fetch('index.html').then((r) => r.text()).then((t) => t.includes('<title>Kuflomat</title>'))), true,
        'the open page still gets its own build\'s files');
      // A quiet notice says so; the game goes on in the old build until the player says otherwise.
      await waitFor(page, () => document.getElementById('new-build')?.textContent.includes('Jest nowa wersja gry.'), undefined, 5000);
      await sleep(1000);
      equal(await page.title(), 'Kuflomat', 'no new build without the player\'s word');
      expect(await page.$eval('#new-build', (el) => el.getAttribute('role') === 'status'), 'the notice is a status');
      // On the player's word the new build takes over this page at once.
      await Promise.all([page.waitForNavigation({ timeout: 15000 }), page.click('#new-build button')]);
      await page.waitForSelector('[data-window="MainForm"]:not([hidden])', { timeout: 15000 });
      equal(await page.title(), 'Kuflomat 2', 'the new build on the player\'s word');
      await page.close();
      // No page of the old build open: the next visit is the new build, all of it.
      for (let attempt = 0; ; ++attempt) {
        page = agreeToLeave(await browser.newPage());
        await page.goto(server.url);
        await page.waitForSelector('[data-window="MainForm"]:not([hidden])', { timeout: 15000 });
        if ((await page.title()) === 'Kuflomat 2' || attempt === 10) break;
        await page.close();
        await sleep(300);
      }
      equal(await page.title(), 'Kuflomat 2', 'the new build after the old pages closed');
      await waitFor(page, () => caches.keys().then((names) => names.length === 1), undefined, 10000);
      const [second] = await cacheNames(page);
      expect(second !== first, `a cache of its own for the new build (${first} then ${second})`);
    } finally {
      if (server) await server.close();
      rmSync(work, { recursive: true, force: true });
    }
  },

  // A 100 000-letter price, with and without spaces: its box stays on the screen, OK with it.
  async 'a long paste keeps its box on the screen'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    const word = 'x'.repeat(100000);
    const words = Array.from({ length: 20000 }, () => 'xxxx').join(' ');
    for (const [what, pasted, viewport] of [['one word', word, null], ['words', words, null],
      ['one word on a phone', word, phone], ['words on a phone', words, phone]]) {
      if (viewport) await page.setViewport(viewport);
      const before = (await boxes(page)).length;
      await paste(page, 'MainForm', 'Edit1', pasted);
      await waitFor(page, (n) => document.querySelectorAll('[data-box]').length > n, before, 10000);
      const id = (await boxes(page)).at(-1).id;
      const box = await rectOf(page, `[data-box="${id}"]`);
      expect(box.onScreen, `${what}: the box on the screen (${Math.round(box.width)} x ${Math.round(box.height)} at ${Math.round(box.left)},${Math.round(box.top)})`);
      const ok = await rectOf(page, `[data-box="${id}"] [data-name="OK"]`);
      expect(ok.onScreen && ok.height > 10, `${what}: OK on the screen`);
      expect(await reachable(page, `[data-box="${id}"] [data-name="OK"]`), `${what}: OK takes a click`);
      // The text is all there, scrolling inside the box.
      const inside = await page.$eval(`[data-box="${id}"] .boxbody`, (el) => [el.scrollHeight > el.clientHeight, el.scrollWidth <= el.clientWidth + 1]);
      expect(inside[0], `${what}: the text scrolls inside the box`);
      expect(inside[1], `${what}: no line wider than the box`);
      equal((await boxes(page)).at(-1).text.length, fieldLimit + "'' is not a valid floating point value.".length, `${what}: the text the field holds`);
      await page.mouse.click(ok.left + ok.width / 2, ok.top + ok.height / 2);
      await waitFor(page, (n) => !document.querySelector(`[data-box="${n}"]`), id, 5000);
    }
    // Half a surrogate pair is no letter: the box shows the replacement character, as the desktop.
    await page.setViewport({ width: 1280, height: 900 });
    await paste(page, 'MainForm', 'Edit1', '1\uD800');
    await waitFor(page, () => [...document.querySelectorAll('[data-box] [data-text]')].some((el) => el.textContent.startsWith("'1")), undefined, 5000);
    equal((await boxes(page)).at(-1).text, "'1\uFFFD' is not a valid floating point value.", 'a lone surrogate');
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },

  // A price field holds what the desktop's holds: a longer paste is cut there, at any length, and
  // the game is given what the field shows.
  async 'a price field holds at most 32 767 letters'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    const field = controlSel('MainForm', 'Edit1');
    const pasteOf = (count, letter) => page.$eval(field, (el, [n, l]) => {
      el.focus();
      el.select();
      document.execCommand('insertText', false, l.repeat(n));
      return el.value.length;
    }, [count, letter]);
    const boxWith = async (prefix) => {
      await waitFor(page, (t) => [...document.querySelectorAll('[data-box] [data-text]')].some((el) => el.textContent.startsWith(t)), prefix, 10000);
      return (await boxes(page)).find((box) => box.text.startsWith(prefix));
    };
    for (const count of [fieldLimit - 1, fieldLimit, fieldLimit + 1, 10000000]) {
      const letter = count % 2 ? 'x' : 'y';
      equal(await pasteOf(count, letter), Math.min(count, fieldLimit), `${count} letters pasted`);
      const box = await boxWith(`'${letter}`);
      equal(box.text, `'${letter.repeat(Math.min(count, fieldLimit))}' is not a valid floating point value.`, `the box of ${count} letters`);
      await page.click(`[data-box="${box.id}"] [data-name="OK"]`);
      await waitFor(page, (n) => !document.querySelector(`[data-box="${n}"]`), box.id, 5000);
    }
    // Full, the field takes no more letters, typed or pasted at its end; the whole of it chosen,
    // a paste replaces it.
    await page.$eval(field, (el) => { el.focus(); el.setSelectionRange(el.value.length, el.value.length); });
    await page.keyboard.type('7');
    await page.$eval(field, (el) => document.execCommand('insertText', false, '77'));
    equal(await page.$eval(field, (el) => el.value.length), fieldLimit, 'a full field after typing and pasting');
    equal(await pasteOf(1, '3'), 1, 'a paste over the whole field');
    await waitFor(page, () => document.querySelector('[data-window="MainForm"] [data-name="Edit1"]').value === '3', undefined, 5000);
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },

  // Addresses anyone may type: a tempo that is no plain number is ignored, a plain one is held
  // between 0.01 and 1000; the game keeps its pace and the page stays idle.
  async 'hostile tempos'({ browser, url }) {
    const cases = [['1e-9', 1], ['1e308', 1], ['abc', 1], ['-5', 1], ['0x10', 1], ['Infinity', 1], ['', 1],
      ['0.000001', 0.01], ['99999999', 1000], ['2.5', 2.5]];
    const pages = [];
    for (const [value, wanted] of cases) {
      const page = await openGame(browser, url, `?tempo=${encodeURIComponent(value)}`);
      equal(await page.evaluate(() => window.kuflomatPage.tempo), wanted, `?tempo=${value}`);
      if (wanted === 1) pages.push([value, page]); else await page.close();
    }
    // At the plain pace: a day every 4 s of the page's time, not faster, and the days come.
    const pace = (page) => page.evaluate(() => [Number(document.querySelector('[data-window="MainForm"] [data-name="lDnie"]').textContent),
      performance.now()]);
    for (const [value, page] of pages) {
      const [day, ms] = await pace(page);
      expect(day <= 1 + Math.floor(ms / 4000), `?tempo=${value}: day ${day} after ${ms.toFixed(0)} ms`);
    }
    for (const [value, page] of pages) {
      await waitForDay(page, 2, 60000).catch(() => { throw new StoryFailure(`?tempo=${value}: no day 2 in a minute`); });
      const [day, ms] = await pace(page);
      expect(day <= 1 + Math.floor(ms / 4000), `?tempo=${value}: day ${day} after ${ms.toFixed(0)} ms`);
    }
    // Idle between its timers: the module's loop wakes a few times a second (the rival's second,
    // the day), not over and over as it would for an interval past what a browser's timer takes.
    await Promise.all(pages.map(async ([value, page]) => {
      const wakes = await page.evaluate(() => new Promise((done) => {
        const p = window.kuflomatPage;
        const wait = p.wait;
        let count = 0;
        p.wait = (ms) => { ++count; return wait(ms); };
        setTimeout(() => { p.wait = wait; done(count); }, 2000);
      }));
      expect(wakes <= 10, `?tempo=${value}: the module woke ${wakes} times in 2 s`);
    }));
  },

  // The design's texts are stretched once, when their window is first shown; what the game writes
  // later is drawn in the face as it is.
  async 'texts the game writes are not stretched'({ browser, url }) {
    // Slow time: no day passes, so the cash label keeps its design text until leaflets are bought.
    const page = await openGame(browser, url, '?tempo=0.01');
    const stretchOf = (name) => page.$eval(controlSel('MainForm', name), (el) => el.style.transform);
    // Fitted once its faces have loaded.
    await waitFor(page, (sel) => document.querySelector(sel).style.transform !== '', controlSel('MainForm', 'lKasa'))
      .catch(() => { throw new StoryFailure('the cash label\'s design text "1000 " is not stretched'); });
    equal(await text(page, 'MainForm', 'lKasa'), '1000 ', 'the cash label\'s design text');
    const designed = await stretchOf('lKasa');
    await page.click(controlSel('MainForm', 'Button1'));
    await waitFor(page, () => !document.querySelector('[data-window="ReklamaForm"]').hidden);
    await page.click(controlSel('ReklamaForm', 'Button3'));  // leaflets, 200 zł
    await waitFor(page, (sel) => document.querySelector(sel).textContent.startsWith('8'), controlSel('MainForm', 'lKasa'));
    await page.keyboard.press('Escape');
    equal(await stretchOf('lKasa'), '', 'the money text in the face as it is');
    // The other labels of the cash label's face (bold) keep the one stretch they shared with it.
    equal(await stretchOf('Label3'), designed, 'the stretch of "_Asortyment_"');
  },
};

export const browsers = {
  'a price field holds at most 32 767 letters': ['chromium', 'firefox'],
  // Chromium only: puppeteer emulates a phone (a touch screen, a mobile viewport) through Chromium's
  // own protocol; Firefox has no such emulation over WebDriver BiDi.
  'on a phone, upright and turned': ['chromium'],
};
