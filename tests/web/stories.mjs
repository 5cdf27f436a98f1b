// The browser stories: the game played in Chromium through the page's contract.
import {
  StoryFailure, agreeToLeave, amidBoxes, boxes, closeBox, closeBoxes, closeBoxesUntilTheEnd, controlSel, dayOf, equal, expandIntoDebt, expect, layoutOf, openGame,
  paste, reachable, setPaused, shown, sleep, text, typeInto, waitFor, waitForDay, windowSel,
} from './harness.mjs';

const dialogs = ['ReklamaForm', 'OpcjeForm', 'AboutForm', 'HelpForm', 'PrzeciwnikForm', 'TipsForm', 'LokalForm'];
const overFour = 'Pogięło Cię z tymi cenami :-)';

// Waits for the day, closing every box that opens meanwhile (a day tick waits in its box); gives
// the texts of the boxes it closed.
async function daysPassClosingBoxes(page, day, timeout = 60000) {
  const until = Date.now() + timeout;
  const closed = [];
  while ((await dayOf(page)) < day) {
    if (Date.now() > until) throw new StoryFailure(`day ${day} not reached in ${timeout} ms (day ${await dayOf(page)})`);
    for (const box of await boxes(page)) {
      closed.push(box.text);
      await closeBox(page, box.id).catch(() => {});
    }
    await sleep(50);
  }
  return closed;
}

async function boxCount(page) {
  return page.$$eval('[data-box]', (all) => all.length);
}

// The controls of the page's menus and buttons that open each dialog.
const openers = {
  ReklamaForm: ['Button1'], OpcjeForm: ['Gra1', 'Opcje1'], AboutForm: ['Pomoc1', 'Ebat1'], HelpForm: ['Button2'],
  PrzeciwnikForm: ['Button3'], LokalForm: ['Button5'], TipsForm: ['Button4'],
};

async function openDialog(page, win) {
  for (const name of openers[win]) await page.click(controlSel('MainForm', name));
  await waitFor(page, (w) => !document.querySelector(`[data-window="${w}"]`).hidden, win);
  // Its faces loaded and the page's fitting drawn.
  await page.evaluate(() => document.fonts.ready.then(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))));
}

// How every label and check box of a shown window sits against its design: the faults found, and
// the labels left out because the game has changed their text.
function textFitFaults(page, design) {
  return page.evaluate((design) => {
    const root = document.querySelector(`[data-window="${design.name}"]`);
    const faults = [];
    const changed = [];
    const faces = new Map();
    const px = (v) => v.toFixed(1);
    for (const c of design.controls) {
      if ((c.kind !== 'label' && c.kind !== 'checkbox') || !c.text) continue;
      const el = root.querySelector(`[data-name="${c.name}"]`);
      const fault = (what) => faults.push(`${c.name} "${c.text}": ${what}`);
      if (el.offsetLeft !== c.left || el.offsetTop !== c.top) fault(`at ${el.offsetLeft},${el.offsetTop}, designed ${c.left},${c.top}`);
      // The text as drawn, stretch included: from after a check box's box to the end.
      const range = document.createRange();
      range.selectNodeContents(el);
      const input = el.querySelector('input');
      if (input) range.setStartAfter(input);
      const textRect = range.getBoundingClientRect();
      const box = el.getBoundingClientRect();
      if (c.kind === 'label' && c.wordWrap) {
        if (Math.abs(box.width - c.width) > 3) fault(`box ${px(box.width)} px wide, designed ${c.width}`);
        if (el.scrollWidth > el.clientWidth) fault(`text ${el.scrollWidth} px overflows its box of ${el.clientWidth}`);
      } else if (c.kind === 'label') {
        if (el.textContent !== c.text) { changed.push(c.name); continue; }
        // A label with no width, or a box drawn far wider or narrower than its text, keeps the
        // text's own width. The others of one face share one stretch, which brings them together
        // to their designed widths, each within a tenth.
        const natural = el.offsetWidth;
        const ratio = c.width / natural;
        if (c.width <= 0 || ratio < 0.8 || ratio > 1.25) {
          if (Math.abs(textRect.width - natural) > 1) fault(`${px(textRect.width)} px wide, its own width ${natural}`);
        } else {
          if (Math.abs(textRect.width - c.width) > Math.max(3, c.width / 10)) fault(`${px(textRect.width)} px wide, designed ${c.width}`);
          const style = getComputedStyle(el);
          const face = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
          const group = faces.get(face) || { stretches: new Set(), designed: 0, drawn: 0, names: [] };
          group.stretches.add(el.style.transform);
          group.designed += c.width;
          group.drawn += textRect.width;
          group.names.push(c.name);
          faces.set(face, group);
        }
      } else {
        if (Math.abs(box.width - c.width) > 3) fault(`box ${px(box.width)} px wide, designed ${c.width}`);
        if (textRect.right > box.right + 0.5) fault(`text ends ${px(textRect.right - box.right)} px past its box`);
      }
      // Nothing clips the text: its letters (a trailing space is none) lie inside the control
      // holding it, and nothing covers their ends.
      const letters = input ? input.nextSibling.firstChild || input.nextSibling : el.firstChild;
      const ink = document.createRange();
      ink.setStart(letters, 0);
      ink.setEnd(letters, letters.textContent.trimEnd().length);
      const inkRect = ink.getBoundingClientRect();
      const holder = el.parentElement.getBoundingClientRect();
      if (inkRect.left < holder.left - 0.5 || inkRect.right > holder.right + 0.5) fault(`text outside its ${el.parentElement.dataset.name || 'window'}`);
      for (const x of [inkRect.left + 1, inkRect.right - 1]) {
        const hit = document.elementFromPoint(x, inkRect.top + inkRect.height / 2);
        // Message boxes float above every window.
        if (!hit || (!el.contains(hit) && !hit.closest('[data-box]'))) fault(`covered at ${px(x - box.left)} px by ${hit && (hit.dataset.name || hit.className)}`);
      }
    }
    for (const [face, group] of faces) {
      const names = group.names.join(' ');
      if (group.stretches.size > 1) faults.push(`${names} in ${face}: stretched unlike (${[...group.stretches].join(', ')})`);
      if (Math.abs(group.drawn - group.designed) > 1 + group.names.length / 2) {
        faults.push(`${names} in ${face}: ${px(group.drawn)} px wide together, designed ${group.designed}`);
      }
    }
    return { faults, changed };
  }, design);
}

async function screenshotWindow(page, win, file) {
  const element = await page.$(windowSel(win));
  await page.mouse.move(1, 1);
  await element.screenshot({ path: file });
}

export const stories = {
  // The design values before the first day tick; every window exists, only the main one is shown.
  async 'start state'({ browser, url }) {
    // Slow time: the first day does not come while the start is read.
    const page = await openGame(browser, url, '?tempo=0.01');
    equal(await text(page, 'MainForm', 'lKasa'), '1000 ', 'lKasa before the first tick');
    equal(await text(page, 'MainForm', 'lDnie'), '1', 'lDnie');
    equal(await text(page, 'MainForm', 'Label1'), 'Ilość kasy: ', 'Label1');
    equal(await page.$eval(controlSel('MainForm', 'fame'), (el) => el.textContent.trim().slice(0, 3)), '20%', 'fame');
    for (let i = 1; i <= 13; ++i) equal(await text(page, 'MainForm', `Edit${i}`), '2', `Edit${i}`);
    expect(await page.$eval(controlSel('MainForm', 'Button4'), (el) => el.hasAttribute('disabled')), 'Button4 disabled');
    expect(!(await page.$eval(controlSel('MainForm', 'Button1'), (el) => el.hasAttribute('disabled'))), 'Button1 enabled');
    for (const name of ['Gra1', 'Lokal1', 'Reklama1', 'Opcje1', 'Zakocz1', 'Pomoc1', 'OdwiedwInternecie1', 'POMOC2', 'Ebat1'])
      expect(await page.$(controlSel('MainForm', name)), `menu entry ${name}`);
    expect(!(await page.$(controlSel('MainForm', 'Sztuczki1'))), 'no menu entry for the tricks');
    for (const win of dialogs) {
      expect(await page.$(windowSel(win)), `${win} exists`);
      expect(!(await shown(page, win)), `${win} hidden`);
    }
    equal(await boxCount(page), 0, 'boxes at start');
    const size = await page.$eval(`${windowSel('MainForm')} .client`, (el) => [el.offsetWidth, el.offsetHeight]);
    equal(size.join('x'), '635x411', 'client area');
    const edit = await page.$eval(controlSel('MainForm', 'Edit7'), (el) => [el.offsetLeft, el.offsetTop, el.offsetWidth, el.offsetHeight]);
    equal(edit.join(','), `80,${69 + 24 * 7},60,21`, 'Edit7 at its place');
    // The picture's hint, after the mouse has rested on it for half a second: the page's own
    // clock tells how long it waited after the last move, however slowly the story runs.
    const picture = await page.$(controlSel('MainForm', 'Image1'));
    await page.evaluate((sel) => {
      window.storyHint = { moved: 0, shown: 0 };
      document.querySelector(sel).addEventListener('mousemove', () => { window.storyHint.moved = performance.now(); });
      const hint = document.querySelector('.hint');
      new MutationObserver(() => { if (!hint.hidden && !window.storyHint.shown) window.storyHint.shown = performance.now(); })
        .observe(hint, { attributes: true, attributeFilter: ['hidden'] });
    }, controlSel('MainForm', 'Image1'));
    const box = await picture.boundingBox();
    await page.mouse.move(box.x + 100, box.y + 100);
    await page.mouse.move(box.x + 102, box.y + 101);
    await waitFor(page, () => !document.querySelector('.hint').hidden);
    equal(await page.$eval('.hint', (el) => el.textContent), 'No co ?  :-P', 'the hint');
    const rested = await page.evaluate(() => (window.storyHint.moved ? window.storyHint.shown - window.storyHint.moved : -1));
    expect(rested >= 495, `the hint shown ${rested.toFixed(0)} ms after the mouse's last move`);
    equal(page.errors.length, 0, `page errors ${page.errors}`);
    // The first day, at the game's own pace: the cash read as the day turns, not a day later.
    const ticking = await openGame(browser, url);
    const turned = await ticking.waitForFunction(() => {
      const read = (name) => document.querySelector(`[data-window="MainForm"] [data-name="${name}"]`).textContent;
      return Number(read('lDnie')) >= 2 && [read('lDnie'), read('lKasa')];
    }, { polling: 'mutation', timeout: 60000 });
    equal((await turned.jsonValue()).join(' '), '2 1004', 'the day and lKasa after the first tick');
    equal(ticking.errors.length, 0, `page errors ${ticking.errors}`);
  },

  // The worked example of a day: Edit1 lowered to 3; the tick books 21 x 27/13 x 0.1.
  // A day every 8 s, and the price typed paused: the first tick reads the whole of it, however
  // slowly the keys come.
  async 'a typed price and the next day\'s cash'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.5');
    await setPaused(page, true);
    equal(await dayOf(page), 1, 'paused before the first tick');
    await typeInto(page, 'MainForm', 'Edit1', '3');
    await setPaused(page, false);
    await waitForDay(page, 2, 60000);
    equal(await text(page, 'MainForm', 'lKasa'), '1004,36151123047', 'cash after the tick');
    expect((await text(page, 'MainForm', 'fame')).startsWith('21%'), 'popularity 21');
    // Under a Polish locale the separator is the comma: a point is rejected at once.
    await typeInto(page, 'MainForm', 'Edit1', '1.5');
    await waitFor(page, () => document.querySelectorAll('[data-box]').length >= 1);
    const reports = await boxes(page);
    equal(reports.at(-1).text, "'1.' is not a valid floating point value.", 'the report of the point');
    equal(reports.at(-1).icon, 'stop', 'its icon');
  },

  // The warning waits while the player sets the price back: the days go on under the box, and
  // the warning takes its popularity once it is closed.
  async 'the over-4 warning while the day counter keeps moving'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=8');
    await typeInto(page, 'MainForm', 'Edit2', '5');
    await waitFor(page, (t) => [...document.querySelectorAll('[data-box] [data-text]')].some((el) => el.textContent === t), overFour);
    const [first] = await boxes(page);
    equal(first.caption, 'Kuflomat', 'caption');
    equal(first.icon, 'info', 'icon');
    // Set back in one change: a nested tick's warning that opens between a click and the keys
    // takes the focus and the keys with it, the price stays over 4, and every day that follows
    // nests one more warning.
    await paste(page, 'MainForm', 'Edit2', '2');
    equal(await text(page, 'MainForm', 'Edit2'), '2', 'the price set back');
    // Nested ticks that evaluated before the change opened warnings of their own; on a slow machine
    // one may still open after the change was typed. Until they are closed, the first warning's
    // handler cannot resume.
    for (let round = 0; round < 20; ++round) {
      const nested = (await boxes(page)).filter((b) => b.id !== first.id);
      if (nested.length === 0 && round > 0) break;
      for (const box of nested) await closeBox(page, box.id);
      await sleep(150);
    }
    const day = await dayOf(page);
    await waitForDay(page, day + 3);
    expect((await boxes(page)).some((b) => b.id === first.id), 'the first warning is still open');
    const rival = await page.$eval('[data-window="PrzeciwnikForm"] [data-name="lKasa_drabul"]', (el) => el.textContent);
    expect(rival !== '0', 'the rival earns meanwhile');
    const fame = parseInt(await text(page, 'MainForm', 'fame'), 10);
    await closeBox(page, first.id);
    // −3 for the warning (a nested tick's cheap-price bonus, +1, may come just before). A life
    // event's box opened meanwhile holds the warning's handler under its own until it is closed.
    const fameNow = () => text(page, 'MainForm', 'fame').then((t) => parseInt(t, 10));
    for (const until = Date.now() + 60000; (await fameNow()) > fame - 2;) {
      if (Date.now() > until) throw new StoryFailure(`popularity ${await fameNow()}%, ${fame}% before the warning was closed`);
      for (const box of await boxes(page)) await closeBox(page, box.id).catch(() => {});
      await sleep(50);
    }
    const after = await dayOf(page);
    const later = [...await daysPassClosingBoxes(page, after + 2), ...(await boxes(page)).map((b) => b.text)];
    equal(later.filter((t) => t === overFour).length, 0, 'the warning is given once its box is closed');
  },

  // Boxes pile up; the oldest closed first vanishes at once, the rest stay, the game goes on.
  async 'boxes piled and closed in any order'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=8');
    await typeInto(page, 'MainForm', 'Edit1', '5');
    await waitFor(page, () => document.querySelectorAll('[data-box]').length >= 4);
    // The newest boxes lie on top of the older ones, cascading.
    // (The first four: the cascade starts again after a dozen, and a slow machine piles up more.)
    // A box is centred on the screen, so a life event's bigger box that comes among them sits
    // further up and left: the step is the one of their middles.
    const tops = await page.$$eval('[data-box]', (all) => all.slice(0, 4).map((b) =>
      [Number(b.style.zIndex), b.offsetLeft + b.offsetWidth / 2, b.offsetTop + b.offsetHeight / 2]));
    expect(tops.every((t, i) => i === 0 || (t[0] > tops[i - 1][0] && t[1] > tops[i - 1][1] && t[2] > tops[i - 1][2])),
      `newer boxes lie on top, a step down and right: ${JSON.stringify(tops)}`);
    // No more warnings once these are closed; set back in one change, which a warning that opens
    // meanwhile cannot take the focus from.
    await paste(page, 'MainForm', 'Edit1', '2');
    equal(await text(page, 'MainForm', 'Edit1'), '2', 'the price set back');
    const pile = (await boxes(page)).map((b) => b.id);
    const oldest = pile[0];
    await closeBox(page, oldest);
    expect(!(await page.$(`[data-box="${oldest}"]`)), 'the oldest box is gone at once');
    for (const id of pile.slice(1)) expect(await page.$(`[data-box="${id}"]`), `box ${id} still open`);
    // A click on its title bar brings an older box to the front, above the newer ones.
    const second = pile[1];
    const bar = await page.$eval(`[data-box="${second}"] .titlebar`, (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top]; });
    await page.mouse.click(bar[0] + 6, bar[1] + 6);
    const front = await page.$$eval('[data-box]', (all, id) => {
      const z = (b) => Number(b.style.zIndex);
      const mine = all.find((b) => b.dataset.box === String(id));
      return all.every((b) => b === mine || z(b) < z(mine));
    }, second);
    expect(front, 'the clicked box is in front');
    await closeBox(page, second);
    expect(!(await page.$(`[data-box="${second}"]`)), 'the second box closed before the newer ones');
    // Close the rest middle first, then from the newest.
    const rest = (await boxes(page)).map((b) => b.id);
    const order = [rest[Math.floor(rest.length / 2)], ...rest.filter((id, i) => i !== Math.floor(rest.length / 2)).reverse()];
    for (const id of order) {
      if (await page.$(`[data-box="${id}"]`)) await closeBox(page, id);
    }
    // New boxes may have come meanwhile: warnings of ticks that began before the price was back,
    // life events.
    for (let round = 0; round < 10 && (await boxCount(page)) > 0; ++round) {
      for (const box of await boxes(page)) await closeBox(page, box.id).catch(() => {});
      await sleep(100);
    }
    const day = await dayOf(page);
    await waitForDay(page, day + 2);
  },

  // A dialog blocks the main window and takes Escape; a box that opens over it still takes input.
  async 'a dialog blocks the main window but not the boxes'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=4');
    await typeInto(page, 'MainForm', 'Edit3', '5');  // a warning at the next tick
    await page.click(controlSel('MainForm', 'Button1'));
    await waitFor(page, () => !document.querySelector('[data-window="ReklamaForm"]').hidden);
    expect(await page.$eval(windowSel('MainForm'), (el) => el.inert), 'the main window is blocked');
    expect(!(await reachable(page, controlSel('MainForm', 'Edit1'))), 'a price field cannot be reached');
    await page.keyboard.type('9');
    equal(await text(page, 'MainForm', 'Edit1'), '2', 'typing goes nowhere near the main window');
    // The box of the day tick opens over the dialog and closes with the mouse. A busy machine may
    // have let the day begin before the click: that box lies under the dialog, and F6 brings it
    // up, as it would for a player. Which came first is read from the focus, not guessed.
    // The next day's box may come over it at any moment, taking the focus: the box with the focus
    // and whether a click reaches its OK are read together, in one step of the page.
    await waitFor(page, () => document.querySelectorAll('[data-box]').length >= 1);
    const focusedBox = () => page.evaluate(() => {
      const box = document.activeElement?.closest('[data-box]');
      if (!box) return null;
      const ok = box.querySelector('[data-name="OK"]');
      const r = ok.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return { id: box.dataset.box, reachable: !!hit && ok.contains(hit) && !ok.closest('[inert]') };
    });
    if (!(await focusedBox())) await page.keyboard.press('F6');
    const box = await focusedBox();
    expect(box !== null, 'a box has the focus');
    expect(box.reachable, 'the box takes input');
    await closeBox(page, box.id);
    expect(await shown(page, 'ReklamaForm'), 'the dialog is still open');
    // The price over four warns at every day tick: boxes keep coming, each taking the focus as it
    // would a player's, who closes it and presses Escape again.
    // Escape closes the dialog; the main window takes input again.
    await amidBoxes(page, async () => {
      if (await shown(page, 'ReklamaForm')) {
        await page.focus(controlSel('ReklamaForm', 'CheckBox1') + ' input');
        await page.keyboard.press('Escape');
      }
    }, () => document.querySelector('[data-window="ReklamaForm"]').hidden);
    expect(!(await page.$eval(windowSel('MainForm'), (el) => el.inert)), 'the main window takes input again');
    // Paused: no further box comes in the way.
    await setPaused(page, true);
    await closeBoxes(page);
    // A purchase in the dialog acts at once.
    await page.click(controlSel('MainForm', 'Button1'));
    await waitFor(page, () => !document.querySelector('[data-window="ReklamaForm"]').hidden);
    // However many days passed before the pause, the leaflets take 200 zł of the cash at once.
    const before = Number((await text(page, 'MainForm', 'lKasa')).trim().replace(',', '.'));
    await page.click(controlSel('ReklamaForm', 'Button3'));  // leaflets, 200 zł
    await waitFor(page, (wanted) => Math.abs(Number(document.querySelector('[data-window="MainForm"] [data-name="lKasa"]')
      .textContent.trim().replace(',', '.')) - wanted) < 0.01, before - 200);
    await page.keyboard.press('Escape');
    await waitFor(page, () => document.querySelector('[data-window="ReklamaForm"]').hidden);
    // Enter presses the options dialog's default button (OK).
    await page.click(controlSel('MainForm', 'Gra1'));
    await page.click(controlSel('MainForm', 'Opcje1'));
    await waitFor(page, () => !document.querySelector('[data-window="OpcjeForm"]').hidden);
    await page.keyboard.press('Enter');
    await waitFor(page, () => document.querySelector('[data-window="OpcjeForm"]').hidden);
  },

  // Tab walks the design's tab order, in the main window and in a dialog.
  async 'Tab follows the design\'s tab order'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    const focused = () => page.evaluate(() => document.activeElement.closest('[data-name]')?.dataset.name);
    await page.click(controlSel('MainForm', 'Edit12'));
    const walk = [];
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press('Tab');
      walk.push(await focused());
    }
    // Button4 ("Sztuczki") is disabled, so Tab passes it by.
    equal(walk.join(' '), 'Edit13 Button1 Button2 Button3 Button5 Edit1', 'the main window\'s order');
    await page.click(controlSel('MainForm', 'Gra1'));
    await page.click(controlSel('MainForm', 'Opcje1'));
    await waitFor(page, () => !document.querySelector('[data-window="OpcjeForm"]').hidden);
    const dialogWalk = [await focused()];
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press('Tab');
      dialogWalk.push(await focused());
    }
    equal(dialogWalk.join(' '), 'track Button1 CheckBox1 track', 'the options dialog\'s order, kept inside it');
  },

  // The web address opens in a new tab, cut off from the game's page; the game goes on.
  async 'the web address opens in a new tab'({ browser, url }) {
    const page = agreeToLeave(await browser.newPage());
    // No network: the page's window.open is recorded instead of followed.
    await page.evaluateOnNewDocument(() => {
      window.opened = [];
      window.open = (...args) => { window.opened.push(args); return null; };
    });
    await page.goto(`${url}?tempo=4`);
    await page.waitForSelector('[data-window="MainForm"]:not([hidden])');
    // The menus played paused: a box of the running game closes an open menu under the click.
    await setPaused(page, true);
    await closeBoxes(page);
    await page.click(controlSel('MainForm', 'Pomoc1'));
    await page.click(controlSel('MainForm', 'OdwiedwInternecie1'));
    await page.click(controlSel('MainForm', 'Pomoc1'));
    await page.click(controlSel('MainForm', 'Ebat1'));
    await waitFor(page, () => !document.querySelector('[data-window="AboutForm"]').hidden);
    equal(await text(page, 'AboutForm', 'Label6'), 'https://kuflomat.example/', 'the address in the About box');
    await page.click(controlSel('AboutForm', 'Label6'));
    await waitFor(page, () => window.opened.length === 2);
    equal(JSON.stringify(await page.evaluate(() => window.opened)),
      JSON.stringify([['https://kuflomat.example/', '_blank', 'noopener'], ['https://kuflomat.example/', '_blank', 'noopener']]),
      'window.open calls');
    expect(await shown(page, 'AboutForm'), 'the About box stays open');
    await page.keyboard.press('Escape');
    await waitFor(page, () => document.querySelector('[data-window="AboutForm"]').hidden);
    const day = await dayOf(page);
    await setPaused(page, false);
    await waitForDay(page, day + 1);
  },

  // The tricks open on day 50 and not before.
  async 'Sztuczki enabled on day 50'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=50');
    // Read day and button together, from one state of the page.
    const seen = await page.evaluate(() => new Promise((done) => {
      const day = document.querySelector('[data-window="MainForm"] [data-name="lDnie"]');
      const button = document.querySelector('[data-window="MainForm"] [data-name="Button4"]');
      const record = [];
      const observer = new MutationObserver(() => {
        record.push([Number(day.textContent), button.hasAttribute('disabled')]);
        if (Number(day.textContent) >= 51) { observer.disconnect(); done(record); }
      });
      observer.observe(day, { childList: true, characterData: true, subtree: true });
    }));
    for (const [day, disabled] of seen) equal(disabled, day < 50, `Button4 disabled on day ${day}`);
    expect(seen.some(([day]) => day === 49) && seen.some(([day]) => day === 50), 'days 49 and 50 seen');
    await page.click(controlSel('MainForm', 'Button4'));
    await waitFor(page, () => !document.querySelector('[data-window="TipsForm"]').hidden);
  },

  // "Zakończ": the windows go away and the page offers a new game.
  async 'the end of the game'({ browser, url }) {
    const page = await openGame(browser, url);
    await page.click(controlSel('MainForm', 'Gra1'));
    await page.click(controlSel('MainForm', 'Zakocz1'));
    await waitFor(page, () => !document.getElementById('ended').hidden);
    expect(!(await shown(page, 'MainForm')), 'the main window is gone');
    const link = await page.$('#ended a');
    expect(link, 'a link to a new game');
    await Promise.all([page.waitForNavigation(), link.click()]);
    await page.waitForSelector('[data-window="MainForm"]:not([hidden])');
    equal(await text(page, 'MainForm', 'lDnie'), '1', 'a new game');
  },

  // The loss: the box first, then the end once it is closed.
  async 'the loss ends the game after its box'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=4');
    // An expansion the cash cannot pay for: the next day is lost to the debt.
    await expandIntoDebt(page);
    await waitFor(page, (t) => [...document.querySelectorAll('[data-box] [data-text]')].some((el) => el.textContent.startsWith(t)),
      'Koniec gry.');
    const loss = (await boxes(page)).find((b) => b.text.startsWith('Koniec gry.'));
    equal(loss.caption, 'Kuflomat - Koniec gry', 'the loss caption');
    expect(await shown(page, 'MainForm'), 'the game is on while the box is open');
    await closeBoxesUntilTheEnd(page);
  },

  // 500 boxes inside each other: each day tick waits in its warning while the next one opens.
  async '500 nested boxes'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=400');
    await typeInto(page, 'MainForm', 'Edit1', '5');
    const started = Date.now();
    await waitFor(page, () => document.querySelectorAll('[data-box]').length >= 500, undefined, 90000);
    const filled = Date.now() - started;
    expect(await page.$eval('#failed', (el) => el.hidden), 'the module still runs');
    // At the nesting limit the ticks wait: the count of boxes stops growing, and only the newest
    // box takes input.
    let limit = await boxCount(page);
    for (let grown = true; grown;) {
      await sleep(1000);
      const count = await boxCount(page);
      grown = count !== limit;
      limit = count;
    }
    expect(limit < 1000, `the nesting stops at a limit (${limit})`);
    const ids = (await boxes(page)).map((b) => b.id);
    expect(!(await reachable(page, `[data-box="${ids[0]}"] [data-name="OK"]`)), 'an older box waits at the limit');
    expect(!(await reachable(page, controlSel('MainForm', 'Edit1'))), 'the main window waits at the limit');
    expect(await reachable(page, `[data-box="${ids.at(-1)}"] [data-name="OK"]`), 'the newest box takes input');
    // Closing the newest lets a waiting tick in: it opens the warning again, up to the limit.
    await closeBox(page, ids.at(-1));
    await waitFor(page, (n) => document.querySelectorAll('[data-box]').length === n, limit, 10000);
    // Closing them all, newest first, lets every handler return. Each waiting day tick then goes
    // on to count its day, so the days run past 365, and an end of the game (a verdict, or the
    // debt) comes.
    const closing = Date.now();
    await page.evaluate(() => {
      for (const box of [...document.querySelectorAll('[data-box]')].reverse()) box.querySelector('[data-name="OK"]').click();
    });
    await waitFor(page, () => !document.getElementById('desktop').inert, undefined, 30000);
    const closed = Date.now() - closing;
    await paste(page, 'MainForm', 'Edit1', '2');
    for (let round = 0; round < 100 && (await page.$eval('#ended', (el) => el.hidden)); ++round) {
      await page.evaluate(() => { for (const box of document.querySelectorAll('[data-box]')) box.querySelector('[data-name="OK"]').click(); });
      await sleep(200);
    }
    expect(!(await page.$eval('#ended', (el) => el.hidden)), 'the game has ended');
    expect(await page.$eval('#failed', (el) => el.hidden), 'the module survived');
    console.log(`    500 boxes in ${filled} ms, ${limit} at the limit; all closed in ${closed} ms`);
  },

  // A hidden tab keeps the game's time: the worker's timer is not throttled.
  async 'a hidden tab keeps time'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=40');  // a day every 100 ms
    const other = agreeToLeave(await browser.newPage());
    await other.goto('about:blank');
    await other.bringToFront();
    await waitFor(page, () => document.visibilityState === 'hidden', undefined, 5000);
    const before = await dayOf(page);
    const started = Date.now();
    await sleep(4000);
    const days = (await dayOf(page)) - before;
    const seconds = (Date.now() - started) / 1000;
    equal(await page.evaluate(() => document.visibilityState), 'hidden', 'the tab was hidden throughout');
    // Throttled to a timer a second, the tab would manage about one day a second; ten are due.
    // Twice the throttled pace tells the two apart without failing a busy machine's slower days.
    expect(days > 2 * seconds + 1, `${days} days passed in a hidden tab in ${seconds.toFixed(1)} s, ${(seconds * 10).toFixed(0)} due`);
  },

  // Bad input: the same reports as on the desktop, and the game goes on.
  async 'bad input handled as on the desktop'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=4');
    // The keys are played paused: a day tick's warning would take the focus between them.
    await setPaused(page, true);
    // The box of the first keystroke takes the focus, as on the desktop; the player clicks back.
    await typeInto(page, 'MainForm', 'Edit1', 'a');
    await waitFor(page, () => document.querySelectorAll('[data-box]').length >= 1);
    await page.click(controlSel('MainForm', 'Edit1'));
    await page.keyboard.press('End');
    await page.keyboard.type('b');
    await waitFor(page, () => document.querySelectorAll('[data-box][data-icon="stop"]').length >= 2);
    const reports = (await boxes(page)).filter((b) => b.icon === 'stop');
    equal(reports.map((b) => b.text).join('|'), "'a' is not a valid floating point value.|'ab' is not a valid floating point value.",
      'one report per change');
    for (const box of await boxes(page)) await closeBox(page, box.id);
    // The day tick warns about the field and goes on.
    await setPaused(page, false);
    await waitFor(page, () => [...document.querySelectorAll('[data-box]')].some((b) => b.dataset.icon === 'warning'));
    const warning = (await boxes(page)).find((b) => b.icon === 'warning');
    equal(warning.text, 'W tym polu można wpisywać tylko liczby i przecinek!!!', 'the warning of the day tick');
    await setPaused(page, true);
    for (const box of await boxes(page)) await closeBox(page, box.id);
    await typeInto(page, 'MainForm', 'Edit1', '2');
    await setPaused(page, false);
    // A tick that read the field before the change may still warn after it: its day goes on only
    // once its box is closed, so the boxes are closed as they come until two days have passed.
    const day = await dayOf(page);
    await daysPassClosingBoxes(page, day + 2);
    // Huge numbers, a lone separator and emptiness.
    await setPaused(page, true);
    for (const box of await boxes(page)) await closeBox(page, box.id);
    await typeInto(page, 'MainForm', 'Edit1', '');
    await waitFor(page, () => [...document.querySelectorAll('[data-box] [data-text]')].some((el) => el.textContent === "'' is not a valid floating point value."));
    for (const box of await boxes(page)) await closeBox(page, box.id);
    await paste(page, 'MainForm', 'Edit1', '1e99999');
    await waitFor(page, () => [...document.querySelectorAll('[data-box] [data-text]')].some((el) => el.textContent === "'1e99999' is not a valid floating point value."));
    expect(await page.$eval('#failed', (el) => el.hidden), 'the module still runs');
  },

  // Under an English locale prices take a decimal point. A day every 8 s, and the price typed
  // paused: the first tick reads the whole of it, and the cash is read before the second.
  async 'the locale\'s decimal separator'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.5');
    await setPaused(page, true);
    equal(await dayOf(page), 1, 'paused before the first tick');
    await typeInto(page, 'MainForm', 'Edit3', '1.5');
    await setPaused(page, false);
    await waitForDay(page, 2, 60000);
    equal(await text(page, 'MainForm', 'lKasa'), '1004.31536865234', 'cash with a decimal point');
  },

  // The page's mark that the main window is drawn (the start-up figures count to it) comes with
  // the window whole: its pictures in, its faces loaded, its texts stretched.
  async 'the main window whole at its drawn mark'({ browser, url }) {
    const page = await browser.newPage();
    agreeToLeave(page);
    await page.evaluateOnNewDocument(() => {
      const mark = performance.mark.bind(performance);
      performance.mark = (name, ...rest) => {
        if (name === 'kuflomat-drawn') {
          const main = document.querySelector('[data-window="MainForm"]');
          window.atDrawn = {
            shown: !!main && !main.hidden,
            pictures: [...main.querySelectorAll('img:not([hidden])')].map((img) => `${img.getAttribute('src')} ${img.complete && img.naturalWidth > 0}`),
            faces: [...document.fonts].filter((face) => /Sans|Serif/.test(face.family)).map((face) => face.status),
            stretched: [...main.querySelectorAll('.label')].some((label) => label.style.transform !== ''),
          };
        }
        return mark(name, ...rest);
      };
    });
    await page.goto(`${url}?tempo=0.01`);
    await waitFor(page, () => !!window.atDrawn);
    const found = await page.evaluate(() => window.atDrawn);
    expect(found.shown, 'the main window shown');
    equal(found.pictures.join(', '), 'favicon.svg true, photo.jpg true', 'its pictures in');
    equal(found.faces.join(' '), 'loaded loaded loaded loaded', 'its faces');
    expect(found.stretched, 'its texts stretched');
  },

  // The separator found on a first visit is kept in the page's storage for the next one, with the
  // languages and browser it was found for.
  async 'the visitor\'s separator kept for the next visit'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    await waitFor(page, () => localStorage.getItem('kuflomat-decimal-separator') !== null);
    const kept = await page.evaluate(() => JSON.parse(localStorage.getItem('kuflomat-decimal-separator')));
    equal(kept.separator, '.', 'the separator kept');
    equal(kept.for, await page.evaluate(() => JSON.stringify([navigator.languages, navigator.language, navigator.userAgent])), 'kept for');
  },

  // Every label and check box of the eight windows as wide as designed, within 3 px, in the free
  // faces the page draws them with; none clipped or covered. Each window is also photographed.
  async 'labels and check boxes at their design widths'({ browser, url, screenshots }) {
    const faults = [];
    const check = async (page, win) => {
      const found = await textFitFaults(page, (await layoutOf(page)).get(win));
      faults.push(...found.faults.map((f) => `${win} ${f}`));
      await screenshotWindow(page, win, `${screenshots}/fit-${win}.png`);
      return found.changed;
    };
    // Slow time: no day passes, so the labels still show the texts they were designed with.
    const page = await openGame(browser, url, '?tempo=0.01');
    equal((await check(page, 'MainForm')).join(' '), '', 'labels whose text the game changed');
    for (const win of ['ReklamaForm', 'OpcjeForm', 'AboutForm', 'HelpForm', 'PrzeciwnikForm', 'LokalForm']) {
      await openDialog(page, win);
      equal((await check(page, win)).join(' '), '', `${win}: labels whose text the game changed`);
      await page.keyboard.press('Escape');
      await waitFor(page, (w) => document.querySelector(`[data-window="${w}"]`).hidden, win);
    }
    // The tricks open on day 50.
    const late = await openGame(browser, url, '?tempo=50');
    await waitFor(late, () => !document.querySelector('[data-window="MainForm"] [data-name="Button4"]').hasAttribute('disabled'));
    // The game's own boxes keep coming: paused, none comes over the dialog, and those open are
    // closed first.
    await setPaused(late, true);
    for (const box of await boxes(late)) await closeBox(late, box.id);
    await openDialog(late, 'TipsForm');
    await check(late, 'TipsForm');
    expect(faults.length === 0, `${faults.length} faults: ${faults.join('; ')}`);
  },

  // The picture of the page with a box over a dialog, for a person to look at.
  async 'screenshot with a box and a dialog'({ browser, url, screenshots }) {
    const page = await openGame(browser, url, '?tempo=4');
    await typeInto(page, 'MainForm', 'Edit2', '5');
    await page.click(controlSel('MainForm', 'Button1'));
    await waitFor(page, () => document.querySelectorAll('[data-box]').length >= 1);
    await page.mouse.move(5, 5);
    await page.screenshot({ path: `${screenshots}/box-and-dialog.png` });
  },
};

// Stories that need another locale than Polish.
export const locales = { 'the locale\'s decimal separator': 'en-US', 'the visitor\'s separator kept for the next visit': 'en-US' };

// Stories that also run in Firefox ESR: the separator (a Polish visitor whose Firefox formats
// numbers in English), a whole short game, the boxes. The rest run in Chromium alone, to keep the
// run short.
const both = ['chromium', 'firefox'];
export const browsers = {
  'a typed price and the next day\'s cash': both,
  'the loss ends the game after its box': both,
  'boxes piled and closed in any order': both,
};
