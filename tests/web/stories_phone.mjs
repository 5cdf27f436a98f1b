// The game on a phone: laid out for it in one column, played by touch upright and turned.
import { join } from 'node:path';
import { agreeToLeave, boxes, controlSel, equal, expect, openGame, waitFor, windowSel } from './harness.mjs';

const sizes = [
  { width: 360, height: 640 },
  { width: 390, height: 844 },
  { width: 844, height: 390, isLandscape: true },
].map((size) => ({ ...size, deviceScaleFactor: 2, isMobile: true, hasTouch: true }));

// The menus' entries and the buttons that open each dialog.
const openers = {
  ReklamaForm: ['Button1'], OpcjeForm: ['Gra1', 'Opcje1'], AboutForm: ['Pomoc1', 'Ebat1'], HelpForm: ['Button2'],
  PrzeciwnikForm: ['Button3'], LokalForm: ['Button5'],
};

async function openOnPhone(browser, url, viewport, tempo = 0.01) {
  const page = agreeToLeave(await browser.newPage());
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport(viewport);
  // Slow days unless asked: no box of the game's own comes during the story.
  await page.goto(`${url}?tempo=${tempo}`);
  await page.waitForSelector('[data-window="MainForm"]:not([hidden])', { timeout: 15000 });
  await page.evaluate(() => document.fonts.ready.then(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))));
  return page;
}

// A finger on the middle of the element, scrolled into view first as a player would.
async function tap(page, selector) {
  const r = await page.$eval(selector, (el) => {
    el.scrollIntoView({ block: 'center', inline: 'nearest' });
    const b = el.getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  await page.touchscreen.tap(r.x, r.y);
}

// Chromium's touch emulation now and then drops a tap: the player's second tap then does it.
async function tapUntil(page, selector, done, arg) {
  for (let attempt = 0; attempt < 3; ++attempt) {
    await tap(page, selector);
    if (await page.waitForFunction(done, { timeout: 1500, polling: 20 }, arg).then(() => true, () => false)) return;
  }
  await waitFor(page, done, arg, 3000);
}

// The targets a finger meets in a window (or box) that are smaller than 24 x 24 CSS px, and
// those of the column's buttons and fields below 44 px high.
function smallTargets(page, selector) {
  return page.$eval(selector, (root) => {
    const faults = [];
    const targets = root.querySelectorAll('button, input, textarea, .checkbox, .label.link, .menutitle');
    for (const el of targets) {
      if (!el.getClientRects().length || el.closest('[hidden]') || (el.matches('.checkbox input'))) continue;
      const r = el.getBoundingClientRect();
      const name = el.dataset.name || el.closest('[data-name]')?.dataset.name || el.className;
      if (r.width < 24 || r.height < 24) faults.push(`${name} ${r.width.toFixed(1)} x ${r.height.toFixed(1)}`);
      else if (el.matches('.client .button, .client .edit, .boxbuttons .button') && r.height < 44) faults.push(`${name} ${r.height.toFixed(1)} high`);
    }
    return faults;
  });
}

// A sheet over the game: as wide as the screen, at its foot, no higher than it.
async function checkSheet(page, selector, viewport, what) {
  const r = await page.$eval(selector, (el) => { const b = el.getBoundingClientRect(); return [b.left, b.right, b.top, b.bottom]; });
  expect(Math.abs(r[0]) < 1 && Math.abs(r[1] - viewport.width) < 1, `${what}: as wide as the screen (${r[0]}..${r[1]})`);
  expect(Math.abs(r[3] - viewport.height) < 1 && r[2] >= -0.5, `${what}: at the foot of the screen (${r[2]}..${r[3]})`);
}

async function playOnPhone({ browser, url, screenshots }, viewport) {
  const size = `${viewport.width}x${viewport.height}`;
  const page = await openOnPhone(browser, url, viewport);
  expect(await page.evaluate(() => document.body.classList.contains('phone')), `${size}: laid out for the phone`);
  const view = await page.evaluate(() => {
    const main = document.querySelector('[data-window="MainForm"]').getBoundingClientRect();
    const photo = document.querySelector('[data-window="MainForm"] [data-name="Image1"]').getBoundingClientRect();
    const client = document.querySelector('[data-window="MainForm"] .client').getBoundingClientRect();
    return { scale: visualViewport.scale, scrollWidth: document.scrollingElement.scrollWidth, main: [main.left, main.width], photo: [photo.width, photo.height], client: client.width };
  });
  equal(view.scale, 1, `${size}: the browser's own zoom`);
  expect(view.scrollWidth <= viewport.width, `${size}: nothing wider than the screen (${view.scrollWidth})`);
  expect(view.main[0] === 0 && Math.abs(view.main[1] - viewport.width) < 1, `${size}: the main window as wide as the screen (${view.main})`);
  expect(view.photo[0] >= view.client - 24 && view.photo[1] > 0, `${size}: the photograph as wide as the column (${view.photo} in ${view.client})`);
  equal((await smallTargets(page, windowSel('MainForm'))).join(', '), '', `${size}: small targets in the main window`);
  // The controls keep their names and order: the design's tab order is the DOM's tabindex still.
  const fields = await page.$$eval('[data-window="MainForm"] .edit', (all) => all.map((el) => `${el.dataset.name}:${el.inputMode}:${el.type}`));
  expect(fields.length >= 8, `${size}: the price fields (${fields})`);
  expect(fields.every((f) => f.endsWith(':decimal:text')), `${size}: the price fields take the decimal keypad (${fields})`);
  await page.screenshot({ path: join(screenshots, `phone-${size}-main.png`), fullPage: true });

  // A price typed by touch: a tap gives the field the focus, the keypad's digits and separator go in.
  await tap(page, controlSel('MainForm', 'Edit3'));
  await waitFor(page, () => document.activeElement?.dataset.name === 'Edit3', undefined, 3000);
  await page.$eval(controlSel('MainForm', 'Edit3'), (el) => el.select());
  await page.keyboard.type('3,5');
  equal(await page.$eval(controlSel('MainForm', 'Edit3'), (el) => el.value), '3,5', `${size}: the price typed`);
  // A price the game cannot read: its box comes as a sheet and is answered by a tap on OK.
  const before = (await boxes(page)).length;
  await page.keyboard.type('x');
  await waitFor(page, (n) => document.querySelectorAll('[data-box]').length > n, before, 10000);
  const box = (await boxes(page)).at(-1);
  equal(box.text, "'3,5x' is not a valid floating point value.", `${size}: the box of a price it cannot read`);
  await checkSheet(page, `[data-box="${box.id}"]`, viewport, `${size}: the box`);
  equal((await smallTargets(page, `[data-box="${box.id}"]`)).join(', '), '', `${size}: small targets in the box`);
  await page.screenshot({ path: join(screenshots, `phone-${size}-box.png`) });
  await tapUntil(page, `[data-box="${box.id}"] [data-name="OK"]`, (id) => !document.querySelector(`[data-box="${id}"]`), box.id);
  await page.$eval(controlSel('MainForm', 'Edit3'), (el) => el.blur());

  // Every dialog opened by touch, a sheet over the game, and closed by a tap on its close box.
  for (const [win, names] of Object.entries(openers)) await openAndClose(page, win, names, viewport, size, screenshots);
  // The page's own windows beside the game, from the menu by touch: sheets too, closed by a tap.
  for (const [win, entry] of [['WiadomosciForm', 'Wiadomosci1'], ['Wykres', 'Wykres1'], ['NajlepszeWyniki', 'NajlepszeWyniki1']]) {
    await openAndClose(page, win, ['Gra1', entry], viewport, size, screenshots);
  }
  equal(page.errors.length, 0, `${size}: page errors ${page.errors}`);
  await page.close();
  // The tricks open on day 50: fast days, then the pause holds the game's boxes back.
  const late = await openOnPhone(browser, url, viewport, 50);
  await waitFor(late, () => !document.querySelector('[data-window="MainForm"] [data-name="Button4"]').hasAttribute('disabled'));
  // The pause by its key (a box arriving may take the focus, and the key, first).
  const paused = () => !!document.querySelector('.pausemark:not([hidden])');
  for (let attempt = 0; attempt < 10 && !(await late.evaluate(paused)); ++attempt) {
    await late.$eval(controlSel('MainForm', 'Label17'), (el) => el.closest('.window').focus());
    await late.keyboard.press('F8');
    await late.waitForFunction(paused, { timeout: 500, polling: 20 }).catch(() => {});
  }
  await waitFor(late, paused, undefined, 3000);
  for (const box of (await boxes(late)).reverse()) await tapUntil(late, `[data-box="${box.id}"] [data-name="OK"]`, (id) => !document.querySelector(`[data-box="${id}"]`), box.id);
  await late.screenshot({ path: join(screenshots, `phone-${size}-paused.png`) });
  await openAndClose(late, 'TipsForm', ['Button4'], viewport, size, screenshots);
  await late.close();
}

async function openAndClose(page, win, names, viewport, size, screenshots) {
  for (const [i, name] of names.entries()) {
    const opened = (w) => !!document.querySelector(`[data-window="${w}"]:not([hidden])`);
    if (i === names.length - 1) await tapUntil(page, controlSel('MainForm', name), opened, win);
    else await tapUntil(page, controlSel('MainForm', name), (n) => !!document.querySelector(`[data-window="MainForm"] [data-name="${n}"]`)?.getClientRects().length, names[i + 1]);
  }
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await checkSheet(page, windowSel(win), viewport, `${size}: ${win}`);
  equal((await smallTargets(page, windowSel(win))).join(', '), '', `${size}: small targets in ${win}`);
  const wide = await page.$eval(windowSel(win), (el) => el.scrollWidth <= el.clientWidth + 1);
  expect(wide, `${size}: ${win} no wider than the screen`);
  await page.screenshot({ path: join(screenshots, `phone-${size}-${win}.png`) });
  const close = [`${windowSel(win)} .closebox`, `${windowSel(win)} [data-name="close"]`, `${windowSel(win)} .button`];
  for (const selector of close) {
    if (!(await page.$(selector))) continue;
    await tapUntil(page, selector, (w) => document.querySelector(`[data-window="${w}"]`).hidden, win);
    break;
  }
}

// The help's text as the open help window holds it, and whether it runs past the box's width.
async function helpText(page) {
  await page.click(controlSel('MainForm', 'Button2'));
  await waitFor(page, () => !document.querySelector('[data-window="HelpForm"]').hidden);
  const memo = controlSel('HelpForm', 'Memo1');
  return page.$eval(memo, (el) => ({ text: el.value, wider: el.scrollWidth > el.clientWidth + 1 }));
}

async function closeHelp(page) {
  await page.$eval(windowSel('HelpForm'), (el) => el.focus());
  await page.keyboard.press('Escape');
  await waitFor(page, () => document.querySelector('[data-window="HelpForm"]').hidden);
}

// On a phone the help's lines run on to the column's width: a line the window broke in the middle
// of a sentence (ending with a space) goes on, and the sentences and paragraphs that end a line
// still end it; on a screen the window fits, the window's own lines again.
async function helpFlows({ browser, url, screenshots }, language) {
  const page = await openGame(browser, url, '?tempo=0.01');
  const designed = await helpText(page);
  await closeHelp(page);
  expect(/ \n/.test(designed.text), `${language}: the window's lines break sentences (${JSON.stringify(designed.text.slice(0, 80))})`);

  await page.setViewport({ width: 360, height: 640 });
  await waitFor(page, () => document.body.classList.contains('phone'));
  const phone = await helpText(page);
  await page.screenshot({ path: join(screenshots, `phone-help-${language}.png`) });
  await closeHelp(page);
  const lines = phone.text.split('\n');
  const broken = lines.filter((line) => line.endsWith(' '));
  equal(broken.join(' | '), '', `${language}: lines of the phone's help broken mid-sentence`);
  equal(phone.text.split(/\s+/).join(' '), designed.text.split(/\s+/).join(' '), `${language}: the phone's help says the same`);
  equal(phone.text.split('\n\n').length, designed.text.split('\n\n').length, `${language}: the help's paragraphs`);
  expect(lines.length < designed.text.split('\n').length, `${language}: the phone's help in ${lines.length} lines`);
  expect(!phone.wider, `${language}: the phone's help wraps at the column's width`);

  await page.setViewport({ width: 1280, height: 900 });
  await waitFor(page, () => !document.body.classList.contains('phone'));
  equal((await helpText(page)).text, designed.text, `${language}: the help on a screen the window fits`);
  equal(page.errors.length, 0, `page errors ${page.errors}`);
  await page.close();
}

export const stories = {
  ...Object.fromEntries(sizes.map((viewport) => [
    `a phone laid out for it, ${viewport.width} x ${viewport.height}`, (context) => playOnPhone(context, viewport)])),
  'on a phone, the help flows to the width': (context) => helpFlows(context, 'pl'),
  'on a phone, the help flows to the width, in English': (context) => helpFlows(context, 'en'),
};

export const locales = { 'on a phone, the help flows to the width, in English': 'en-US' };
