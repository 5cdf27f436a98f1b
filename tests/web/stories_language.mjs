// The page in the visitor's language, with the decimal separator of the same languages: an
// English visitor reads English texts that name the point and types prices with it, a Polish one
// reads the design's texts that name the comma. Each story types the other separator and waits
// for the day's warning, and photographs the main window; one plays an English game to its end.
import {
  boxes, closeBoxes, closeBoxesUntilTheEnd, controlSel, equal, expandIntoDebt, expect, openGame, setPaused, text, typeInto, waitFor,
  waitForDay, windowSel,
} from './harness.mjs';

const languages = {
  en: {
    separator: '.', wrong: '1,5', right: '1.5', cash: 'Cash: ', menu: 'Game', caption: 'Kuflomat',
    warning: 'Only numbers and a decimal point may be typed in this field!!!',
    failed: 'The game could not start in this browser.', close: 'Close',
  },
  pl: {
    separator: ',', wrong: '1.5', right: '1,5', cash: 'Ilość kasy: ', menu: 'Gra', caption: 'Kuflomat',
    warning: 'W tym polu można wpisywać tylko liczby i przecinek!!!',
    failed: 'Nie udało się uruchomić gry w tej przeglądarce.', close: 'Zamknij',
  },
};

async function separatorAndTexts({ browser, url, screenshots }, language) {
  const expected = languages[language];
  const page = await openGame(browser, url, '?tempo=2');
  equal(await page.evaluate(() => document.documentElement.lang), language, 'the page\'s language');
  equal(await page.evaluate(() => window.kuflomatPage.decimalSeparator), expected.separator, 'the separator');
  equal(await text(page, 'MainForm', 'Label1'), expected.cash, 'the cash label');
  equal(await page.$eval('[data-window="MainForm"] .menutitle', (el) => el.textContent.trim()),
    expected.menu, 'the first menu');
  equal(await page.$eval('#failed > p', (el) => el.textContent), expected.failed, 'the page\'s own text');
  await page.screenshot({ path: `${screenshots}/language-${language}.png` });
  // Each price typed paused: a box of the running game that opened between the keys would take
  // them.
  await setPaused(page, true);
  await closeBoxes(page);
  await typeInto(page, 'MainForm', 'Edit1', expected.wrong);
  await setPaused(page, false);
  await waitFor(page, (t) => [...document.querySelectorAll('[data-box] [data-text]')].some((el) => el.textContent === t),
    expected.warning);
  const warning = (await boxes(page)).find((box) => box.text === expected.warning);
  equal(warning.caption, expected.caption, 'the warning\'s caption');
  // Every window's and box's close button named in the language (the warning's among them).
  const closeNames = await page.$$eval('.closebox', (all) => [...new Set(all.map((el) => el.getAttribute('aria-label')))]);
  equal(closeNames.join('|'), expected.close, 'the close buttons\' names');
  // The locale's own separator: the days after it bring no warning.
  await setPaused(page, true);
  await closeBoxes(page);
  await typeInto(page, 'MainForm', 'Edit1', expected.right);
  await setPaused(page, false);
  const day = Number(await text(page, 'MainForm', 'lDnie'));
  await waitForDay(page, day + 2);
  expect(!(await boxes(page)).some((box) => box.text === expected.warning), 'no warning for the locale\'s separator');
  equal(page.errors.length, 0, `page errors ${page.errors}`);
}

// Waits only catch a hang: a busy machine running several browsers at once is slow.
const patience = 60000;

// An expansion the cash cannot pay for loses the game to debt the next day.
async function loseByDebt(page) {
  await expandIntoDebt(page, patience);
  await waitFor(page, () => [...document.querySelectorAll('[data-box] [data-caption]')].some((el) => el.textContent === 'Kuflomat - Game over'),
    undefined, patience);
  await closeBoxesUntilTheEnd(page, patience);
}

// The end screen, its chart and its table speak English too.
async function englishEndScreen({ browser, url, screenshots }) {
  const page = await openGame(browser, url, '?tempo=4');
  await loseByDebt(page);
  const end = await page.evaluate(() => {
    const result = document.getElementById('result');
    const texts = (selector) => [...result.querySelectorAll(selector)].map((el) => el.textContent);
    return {
      heading: result.querySelector('h1')?.textContent,
      chart: result.querySelector('svg')?.getAttribute('aria-label'),
      svgTexts: texts('svg text'),
      caption: result.querySelector('.course-table caption')?.textContent,
      headers: texts('.course-table th'),
      best: result.querySelector('.best-games caption')?.textContent,
    };
  });
  equal(end.heading, 'Lost: debts', 'the result');
  equal(end.chart, "Chart of both shops' cash and popularity; the same figures are in the table beside it.", 'the chart');
  for (const title of ['Day', 'Cash (zł)', 'Popularity', 'Your cash', "Drabuł's cash", 'Your popularity',
    "Drabuł's popularity"])
    expect(end.svgTexts.includes(title), `the chart's "${title}" among ${end.svgTexts}`);
  equal(end.caption, 'Week by week', 'the table\'s caption');
  equal(end.headers.join('|'), "Day|Your cash|Popularity|Drabuł's cash|Drabuł's popularity", 'the table\'s headers');
  equal(end.best, 'Best games', 'the best games\' caption');
  await page.screenshot({ path: `${screenshots}/end-screen-en.png`, fullPage: true });
  equal(page.errors.length, 0, `page errors ${page.errors}`);
}

// The one line about the page's storage, when it is refused or full, in English as well.
async function englishStorageNotices({ browser, url }) {
  const cases = [
    ['refused', () => {
      const refuse = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
      Storage.prototype.getItem = refuse;
      Storage.prototype.setItem = refuse;
    }, 'Results are not being kept: the browser gives the page no storage (SecurityError). The game goes on.'],
    ['full', () => {
      Storage.prototype.setItem = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    }, "The result could not be written to the page's storage (QuotaExceededError). The game goes on."],
  ];
  for (const [what, storage, line] of cases) {
    const page = await openGame(browser, url, '?tempo=4');
    await page.evaluate(storage);
    await loseByDebt(page);
    const notice = await page.evaluate(() => document.querySelector('#result .notice')?.textContent ?? null);
    equal(notice, line, `storage ${what}: the line`);
    equal(page.errors.length, 0, `storage ${what}: page errors ${page.errors}`);
    await page.close();
  }
}

// What an English visitor's screen reader hears through the page's live region: the standing on
// F3 and a purchase's result, in English, the money as the cash label writes it.
async function englishScreenReader({ browser, url }) {
  const page = await openGame(browser, url, '?tempo=0.01');
  const spoken = () => page.$eval('#spoken-news', (el) => el.textContent).catch(() => '');
  const hear = async (what, pattern) => {
    await waitFor(page, (source) => new RegExp(source).test(document.querySelector('#spoken-news')?.textContent || ''),
      pattern.source, patience).catch(async () => { throw new Error(`${what}: heard ${JSON.stringify(await spoken())}`); });
    return spoken();
  };
  const cash = String.raw`-?\d+(\.\d+)?`;
  await page.focus(controlSel('MainForm', 'Edit1'));
  await page.keyboard.press('F3');
  await hear('the standing', new RegExp(
    `^Cash: ${cash} zł, day \\d+, popularity \\d+%\\. Drabuł: cash ${cash} zł, popularity \\d+%\\.$`));

  await page.click(controlSel('MainForm', 'Button1'));
  await waitFor(page, () => !document.querySelector('[data-window="ReklamaForm"]').hidden, undefined, patience);
  await page.click(`${windowSel('ReklamaForm')} [aria-label="Advertise: Flyers - 200 zł"]`);
  await hear('a campaign bought', new RegExp(`^Done: Advertise: Flyers - 200 zł\\. Cash: ${cash} zł\\.$`));
  equal(page.errors.length, 0, `page errors ${page.errors}`);
}

// A browser without script reads why there is no game, in Polish and in English, each in its
// own language.
async function withoutScript({ browser, url, screenshots }) {
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(url);
  const said = await page.$$eval('noscript p', (all) => all.map((p) => ({ lang: p.lang, text: p.textContent, shown: p.getClientRects().length > 0 })));
  await page.screenshot({ path: `${screenshots}/without-script.png` });
  equal(JSON.stringify(said), JSON.stringify([
    { lang: 'pl', text: 'Kuflomat potrzebuje JavaScriptu i WebAssembly.', shown: true },
    { lang: 'en', text: 'Kuflomat needs JavaScript and WebAssembly.', shown: true },
  ]), 'the page without script');
  await page.close();
}

export const stories = {
  'without script, the page says why in Polish and English': withoutScript,
  'English texts with the decimal point': (context) => separatorAndTexts(context, 'en'),
  'Polish texts with the decimal comma': (context) => separatorAndTexts(context, 'pl'),
  'the English end screen and its chart': englishEndScreen,
  'what an English screen reader hears': englishScreenReader,
  'storage refused or full, in English': englishStorageNotices,
};

export const locales = {
  'English texts with the decimal point': 'en-GB',
  'the English end screen and its chart': 'en-GB',
  'what an English screen reader hears': 'en-GB',
  'storage refused or full, in English': 'en-GB',
};
