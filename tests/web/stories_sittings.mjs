// One sitting in the page: the pause holds every deadline of the game and shows itself, a new game
// asks first and starts afresh, the list of the game's boxes follows it, and the browser asks
// before a game under way is left. Played by keys, in Chromium and Firefox.
import {
  amidBoxes, boxes, closeBoxes, controlSel, dayOf, equal, expect, focusedBoxTakesKeys, openGame, sleep, typeInto, waitFor, waitForDay,
  windowSel,
} from './harness.mjs';

const caption = (page) => page.$eval(`${windowSel('MainForm')} .titlebar .caption`, (el) => el.textContent);
const spoken = (page) => page.$eval('#spoken-news', (el) => el.textContent);
const focusMain = (page) => page.click(controlSel('MainForm', 'Edit13'));

export const stories = {
  async 'the pause holds the game still and goes on where it stood'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=10');  // a day every 0.4 s
    await waitForDay(page, 3);
    // A box of the game that comes meanwhile takes the focus, and F8 with it: then, and only then,
    // the boxes are closed and F8 is pressed again.
    await amidBoxes(page, async () => {
      await focusMain(page);
      await page.keyboard.press('F8');
    }, () => document.querySelector('[data-window="MainForm"] .titlebar .caption').textContent === 'Kuflomat - pauza');
    // A day that began before the pause counts itself once its boxes are closed; then nothing moves.
    await closeBoxes(page);
    const day = await dayOf(page);
    expect(await page.$eval(`${windowSel('MainForm')} .pausemark`, (el) => !el.hidden && el.textContent === 'PAUZA'), 'the mark while paused');
    await waitFor(page, () => document.querySelector('#spoken-news').textContent.startsWith('Pauza'));
    equal(await page.$eval(controlSel('MainForm', 'Pauza1'), (el) => el.getAttribute('aria-checked')), 'true', 'the entry checked');
    // Ten days' time paused, the tab hidden behind another for part of it: no day, no rival's second.
    const rival = await page.$eval(controlSel('PrzeciwnikForm', 'lKasa_drabul'), (el) => el.textContent);
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(2000);
    const hidden = await page.evaluate(() => document.visibilityState);
    equal(hidden, 'hidden', 'the game\'s tab behind another');
    await other.close();
    await page.bringToFront();
    await sleep(2000);
    equal(await dayOf(page), day, 'the day while paused');
    equal(await page.$eval(controlSel('PrzeciwnikForm', 'lKasa_drabul'), (el) => el.textContent), rival, 'the rival while paused');
    // A box opened while paused still closes.
    await typeInto(page, 'MainForm', 'Edit1', 'x');
    await waitFor(page, () => document.querySelectorAll('[data-box]').length === 1
      && !!document.activeElement?.closest('[data-box]'));
    await focusedBoxTakesKeys(page);
    await page.keyboard.press('Enter');
    await waitFor(page, () => document.querySelectorAll('[data-box]').length === 0);
    await typeInto(page, 'MainForm', 'Edit1', '2');
    await waitFor(page, () => document.querySelectorAll('[data-box]').length === 0);
    equal(await dayOf(page), day, 'the day after the box');
    await focusMain(page);
    await page.keyboard.press('F8');
    await waitFor(page, () => document.querySelector('[data-window="MainForm"] .titlebar .caption').textContent === 'Kuflomat');
    await waitFor(page, () => document.querySelector('#spoken-news').textContent === 'Gra toczy się dalej');
    await waitForDay(page, day + 2);
    expect(page.errors.length === 0, page.errors.join('; '));
  },

  async 'a new game asks first, and Tak starts afresh'({ browser, url }) {
    // Slow time: no box of the game comes between a question and its answer.
    const page = await openGame(browser, url, '?tempo=0.01');
    await typeInto(page, 'MainForm', 'Edit3', '3');
    await focusMain(page);
    // Nie is the default: Enter, Escape and its underlined letter keep the game.
    for (const answer of ['Enter', 'Escape', 'n']) {
      await page.keyboard.press('F2');
      await page.waitForSelector('[data-box="nowa-gra"]');
      equal(await page.evaluate(() => document.activeElement.dataset.name), 'Nie', 'the default answer');
      equal(await page.$eval('[data-box="nowa-gra"] [data-name="Nie"] .accesskey', (el) => el.textContent), 'N', 'Nie\'s letter underlined');
      await focusedBoxTakesKeys(page);
      await page.keyboard.press(answer);
      await waitFor(page, () => !document.querySelector('[data-box="nowa-gra"]'));
      equal(await page.$eval(controlSel('MainForm', 'Edit3'), (el) => el.value), '3', `the game after ${answer}`);
      await focusMain(page);
    }
    // Tak: a fresh game, with no prompt of its own.
    page.leavePrompts = [];
    await focusMain(page);
    await page.keyboard.press('F2');
    await page.waitForSelector('[data-box="nowa-gra"]');
    await page.evaluate(() => { window.oldGame = true; });
    await page.click('[data-box="nowa-gra"] [data-name="Tak"]');
    // The page loads anew: a document without the old one's mark, its main window drawn.
    const fresh = () => page.evaluate(() => !window.oldGame && !!document.querySelector('[data-window="MainForm"]:not([hidden])'))
      .catch(() => false);
    for (let waited = 0; !(await fresh()); waited += 100) {
      expect(waited < 60000, 'no new game after Tak');
      await sleep(100);
    }
    expect(page.leavePrompts.length === 0, 'a leave prompt for the new game');
    equal(await page.$eval(controlSel('MainForm', 'Edit3'), (el) => el.value), '2', 'the new game\'s price');
    equal(await dayOf(page), 1, 'the new game\'s day');
    // While under way, leaving the page asks first: the browser's own prompt.
    await typeInto(page, 'MainForm', 'Edit3', '3');
    await page.evaluate(() => { setTimeout(() => window.location.reload(), 0); });
    for (let waited = 0; page.leavePrompts.length === 0 && waited < 5000; waited += 100) await sleep(100);
    expect(page.leavePrompts.length === 1, 'no leave prompt while the game was under way');
    await page.leavePrompts[0].dismiss();
    equal(await page.$eval(controlSel('MainForm', 'Edit3'), (el) => el.value), '3', 'the game kept');
  },

  async 'Wiadomości lists every box, newest first, and follows the game'({ browser, url }) {
    // Slow time: no day passes, so the only boxes are the player's own, all of day 1.
    const page = await openGame(browser, url, '?tempo=0.01');
    await typeInto(page, 'MainForm', 'Edit1', 'x');
    await waitFor(page, () => document.querySelectorAll('[data-box]').length === 1);
    const [first] = await boxes(page);
    await waitFor(page, () => !!document.activeElement?.closest('[data-box]'));
    await focusedBoxTakesKeys(page);
    await page.keyboard.press('Enter');
    await waitFor(page, () => !document.querySelector('[data-box]'));
    await typeInto(page, 'MainForm', 'Edit1', '2');
    await focusMain(page);
    await page.keyboard.press('F4');
    await page.waitForSelector('[data-window="WiadomosciForm"]:not([hidden])');
    const items = () => page.$$eval('[data-window="WiadomosciForm"] [role="option"]', (all) => all.map((el) => el.textContent));
    equal(JSON.stringify(await items()), JSON.stringify([`Dzień 1 · ${first.caption}${first.text}`]), 'the list');
    equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'listbox', 'the focus in the list');
    // It follows the game while open, and blocks nothing: a field of the main window still types.
    await typeInto(page, 'MainForm', 'Edit2', 'y');
    await waitFor(page, () => document.querySelectorAll('[data-window="WiadomosciForm"] [role="option"]').length === 2);
    expect((await items())[0].includes("'y'"), 'the newest first');
    // Its box may come a moment after its line: Enter is for the box once it has the focus.
    await waitFor(page, () => !!document.activeElement?.closest('[data-box]'));
    await focusedBoxTakesKeys(page);
    await page.keyboard.press('Enter');
    await waitFor(page, () => !document.querySelector('[data-box]'));
    await typeInto(page, 'MainForm', 'Edit2', '2');
    // Keys move through it.
    await page.click('[data-window="WiadomosciForm"] .message-list');
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowDown');
    const chosen = await page.$eval('[data-window="WiadomosciForm"] [aria-selected="true"]', (el) => el.textContent);
    expect(chosen.includes("'x'"), `ArrowDown to the older: ${chosen}`);
    await page.keyboard.press('Escape');
    await waitFor(page, () => document.querySelector('[data-window="WiadomosciForm"]').hidden);
    expect(page.errors.length === 0, page.errors.join('; '));
  },
};

const both = ['chromium', 'firefox'];
export const browsers = Object.fromEntries(Object.keys(stories).map((name) => [name, both]));
