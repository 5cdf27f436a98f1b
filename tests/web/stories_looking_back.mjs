// The end screen and the best games kept in the browser's localStorage, by the same rules as the
// desktop's file: a damaged list set aside under a key of its own, storage refused or full one line.
import {
  boxes, closeBox, closeBoxesUntilTheEnd, controlSel, equal, expandIntoDebt, expect, openGame, waitFor, waitForDay,
} from './harness.mjs';

const key = 'kuflomat.best-games';
const win = 'kuflomat-best-games 1\n1766329200 won-verdict 365 50000 4999.5\nend 1\n';

// Waits only catch a hang: a busy machine running several browsers at once is slow.
const patience = 60000;

// An expansion the cash cannot pay for: the next day is lost to the debt.
async function loseByDebt(page) {
  await expandIntoDebt(page, patience);
  await waitFor(page, () => [...document.querySelectorAll('[data-box] [data-text]')].some((el) => el.textContent.startsWith('Koniec gry.')),
    undefined, patience);
  await closeBoxesUntilTheEnd(page, patience);
}

const endScreen = (page) => page.evaluate(() => {
  const result = document.getElementById('result');
  const all = (selector) => [...result.querySelectorAll(selector)];
  return {
    heading: result.querySelector('h1')?.textContent,
    cash: result.querySelector('.final-cash')?.textContent,
    lines: all('svg polyline').map((line) => [line.dataset.series, line.getAttribute('points').split(' ').length]),
    courseRows: all('.course-table tbody tr').map((row) => row.cells[0].textContent),
    best: all('.best-games tbody tr').map((row) => [row.cells[0].textContent, row.cells[2].textContent, row.getAttribute('aria-current')]),
    place: result.querySelector('.place')?.textContent,
    notice: result.querySelector('.notice')?.textContent ?? null,
  };
});

const stored = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));

const ownWindow = (page, name) => page.evaluate((n) => {
  const element = document.querySelector(`.own-window[data-window="${n}"]`);
  if (!element || element.hidden) return null;
  const rows = [...element.querySelectorAll('tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent));
  return {
    rows, lines: element.querySelectorAll('svg polyline').length, focused: element.contains(document.activeElement),
    focusedTable: document.activeElement?.tagName === 'TABLE', place: element.querySelector('.place')?.textContent,
    mainTakesInput: !document.querySelector('[data-window="MainForm"]').inert,
  };
}, name);

// Closes the boxes the game opens meanwhile (life events come every few seconds at this tempo).
async function closeBoxes(page) {
  for (let open = await boxes(page); open.length; open = await boxes(page))
    for (const box of open) await closeBox(page, box.id);
}

// Where the focus is once no box is open: a box takes the focus while it is open.
async function focusOnceNoBox(page) {
  for (let round = 0; round < 20; ++round) {
    await closeBoxes(page);
    const seen = await page.evaluate(() => (document.querySelector('[data-box]') ? null
      : document.activeElement?.closest('.own-window') && document.activeElement.tagName === 'TABLE' ? 'table'
        : document.activeElement?.dataset.name || document.activeElement?.tagName));
    if (seen) return seen;
  }
  return 'a box always open';
}

export const stories = {
  async 'Wykres and Najlepsze wyniki beside the game'({ browser, url, screenshots }) {
    // A day a second; the first life event's box comes after five.
    const page = await openGame(browser, url, '?tempo=4');
    await page.evaluate((k, text) => localStorage.setItem(k, text), key, win);
    await page.focus(controlSel('MainForm', 'Edit1'));

    // "Najlepsze wyniki" by the menu's keys: Alt+G, then down to the entry.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyG');
    await page.keyboard.up('Alt');
    for (let i = 0; i < 12 && (await page.evaluate(() => document.activeElement?.dataset.name)) !== 'NajlepszeWyniki1'; ++i)
      await page.keyboard.press('ArrowDown');
    equal(await page.evaluate(() => document.activeElement?.dataset.name), 'NajlepszeWyniki1', 'the entry reached by the arrows');
    await page.keyboard.press('Enter');
    await waitFor(page, () => !!document.querySelector('.own-window[data-window="NajlepszeWyniki"]:not([hidden])'), undefined, patience);
    const best = await ownWindow(page, 'NajlepszeWyniki');
    equal(best.rows.length, 1, 'the one stored game');
    equal(best.rows[0][2], 'Wygrana: więcej kasy niż Drabuł', 'its result');
    equal(best.rows[0][4], '50\u00a0000,00 zł', 'its cash, grouped as Polish groups it');
    equal(await focusOnceNoBox(page), 'table', 'the focus in its table');
    await page.keyboard.press('Escape');
    equal(await ownWindow(page, 'NajlepszeWyniki'), null, 'Escape closes it');

    // F9 from the main window: the chart beside the game, which goes on.
    await page.focus(controlSel('MainForm', 'Edit1'));
    await page.keyboard.press('F9');
    await waitFor(page, () => !!document.querySelector('.own-window[data-window="Wykres"]:not([hidden])'), undefined, patience);
    let chart = await ownWindow(page, 'Wykres');
    equal(chart.lines, 4, 'four lines');
    expect(chart.mainTakesInput, 'the main window still takes input');
    equal(await focusOnceNoBox(page), 'table', 'the focus in its table');
    // It follows the days while open.
    await waitForDay(page, 4, patience);
    await waitFor(page, () => {
      const rows = document.querySelectorAll('.own-window[data-window="Wykres"] tbody tr');
      return rows.length >= 2 && Number(rows[rows.length - 1].cells[0].textContent) >= 4;
    }, undefined, patience);
    chart = await ownWindow(page, 'Wykres');
    equal(chart.rows[0].join('|'), '1|1000,00 zł|20|0,00 zł|10', 'day 1 in the table');
    await page.screenshot({ path: `${screenshots}/wykres.png` });
    // A box that opens meanwhile takes the focus; closed, it gives it back to the table.
    equal(await focusOnceNoBox(page), 'table', 'the focus still in its table');
    await page.keyboard.press('Escape');
    equal(await ownWindow(page, 'Wykres'), null, 'Escape closes it');
    equal(await focusOnceNoBox(page), 'Edit1', 'the focus back where it was');
  },

  async 'the end screen keeps the game among the best'({ browser, url, screenshots }) {
    const page = await openGame(browser, url, '?tempo=4');
    await page.evaluate((k, text) => localStorage.setItem(k, text), key, win);
    await loseByDebt(page);
    const end = await endScreen(page);
    equal(end.heading, 'Przegrana: długi', 'the result');
    expect(/^Dzień \d+\. Twoja kasa: -\d+,\d\d zł, kasa Drabuła: \d+,\d\d zł\.$/.test(end.cash), `the final cash: ${end.cash}`);
    equal(end.lines.map(([name]) => name).join('|'), 'Twoja kasa|Kasa Drabuła|Twoja popularność|Popularność Drabuła', 'the four lines');
    expect(end.lines.every(([, points]) => points === end.lines[0][1] && points >= 2), `a point a day in each line: ${end.lines}`);
    equal(end.courseRows[0], '1', 'the table starts on day 1');
    equal(JSON.stringify(end.best), JSON.stringify([['1.', 'Wygrana: więcej kasy niż Drabuł', null], ['2. (ta gra)', 'Przegrana: długi', 'true']]),
      'the best games, this one marked');
    equal(end.place, 'Ta gra: miejsce 2.', 'its place');
    equal(end.notice, null, 'nothing went wrong');
    const list = (await stored(page))[key].split('\n');
    equal(list.length, 5, 'two games stored');
    expect(list[2].includes(' lost-debt ') && list[3] === 'end 2', `the stored list: ${list}`);
    await page.screenshot({ path: `${screenshots}/end-screen.png`, fullPage: true });

    // A damaged list is kept under a key of its own, and the next game starts a new one.
    await page.evaluate((k) => localStorage.setItem(k, 'kuflomat-best-games 1\n1766329200 won-ver'), key);
    await Promise.all([page.waitForNavigation(), page.click('#ended a')]);
    await page.waitForSelector('[data-window="MainForm"]:not([hidden])');
    await loseByDebt(page);
    const again = await endScreen(page);
    expect(/^Zapisane wyniki były uszkodzone: odłożono je pod kluczem kuflomat\.best-games\.unreadable-\d{8}-\d{6}, nowa lista zaczęta\.$/
      .test(again.notice), `one line about the damaged list: ${again.notice}`);
    equal(again.place, 'Ta gra: miejsce 1.', 'a new list');
    const keys = await stored(page);
    const aside = Object.keys(keys).filter((k) => k.startsWith(`${key}.unreadable-`));
    equal(aside.length, 1, 'the damaged list kept');
    equal(keys[aside[0]], 'kuflomat-best-games 1\n1766329200 won-ver', 'as it was');
    expect(keys[key].endsWith('\nend 1\n'), 'the new list holds this game');
  },

  async 'storage refused or full: one line, the game goes on'({ browser, url }) {
    const cases = [
      ['refused', () => {
        const refuse = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
        Storage.prototype.getItem = refuse;
        Storage.prototype.setItem = refuse;
      }, 'Wyniki nie są zapisywane: przeglądarka nie daje pamięci strony (SecurityError). Gra toczy się dalej.'],
      ['full', () => {
        Storage.prototype.setItem = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
      }, 'Nie udało się zapisać wyniku w pamięci strony (QuotaExceededError). Gra toczy się dalej.'],
    ];
    for (const [what, storage, line] of cases) {
      const page = await openGame(browser, url, '?tempo=4');
      await page.evaluate(storage);
      await loseByDebt(page);
      const end = await endScreen(page);
      equal(end.notice, line, `storage ${what}: the line`);
      equal(end.heading, 'Przegrana: długi', `storage ${what}: the result still shown`);
      equal(end.place, 'Ta gra: miejsce 1.', `storage ${what}: this game's place`);
      expect(await page.$eval('#failed', (el) => el.hidden), `storage ${what}: the module runs on`);
      await page.close();
    }
  },
};

export const browsers = {
  'Wykres and Najlepsze wyniki beside the game': ['chromium', 'firefox'],
  'the end screen keeps the game among the best': ['chromium', 'firefox'],
  'storage refused or full: one line, the game goes on': ['chromium', 'firefox'],
};
