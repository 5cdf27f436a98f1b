// The game by keyboard alone and by screen reader: what the page's accessibility tree says of each
// window, and a whole game played with keys, the focus always on a control a player can see.
import { boxesOpened, controlSel, equal, expect, focusedBoxTakesKeys, openGame, sleep, waitFor, windowSel } from './harness.mjs';

// ---- What a screen reader reads.

// The tree below `root` (the whole page when null) as Chromium gives it to screen readers, as a
// flat list of nodes.
async function readTree(page, root = null) {
  const handle = root ? await page.$(root) : null;
  // Every node under a root: puppeteer's choice of the interesting ones leaves a box's own out.
  const tree = await page.accessibility.snapshot(handle ? { root: handle, interestingOnly: false } : {});
  const nodes = [];
  const walk = (node) => { if (!node) return; nodes.push(node); for (const child of node.children || []) walk(child); };
  walk(tree);
  return nodes;
}

// Checks each wanted node (role, name and the properties given) is in `nodes`, and each unwanted
// one is not; returns the faults.
function treeFaults(nodes, wanted, unwanted = []) {
  const faults = [];
  // A state wanted undefined is one not set: puppeteer reports a menu title's as false.
  const matches = (node, want) => Object.entries(want).every(([key, value]) => (value === undefined ? !node[key] : node[key] === value));
  for (const want of wanted)
    if (!nodes.some((node) => matches(node, want))) faults.push(`missing ${JSON.stringify(want)}`);
  for (const want of unwanted)
    if (nodes.some((node) => matches(node, want))) faults.push(`unwanted ${JSON.stringify(want)}`);
  return faults;
}

const beers = ['Żywiec', 'Tyskie', 'Okocim', 'Warka', 'Carlsberg', 'Heineken', "Redd's", 'Harnaś', 'Lech', 'Żubr', 'EB',
  'Gingers', 'Leżajsk'];
const campaigns = ['Reklama w prasie - 1000 zł', 'Ulotki - 200 zł', 'Reklama w telewizji - 5000 zł',
  'Reklama w Internecie - 1500 zł', 'Reklama w radiu - 1250 zł', 'Reklama na bilboardach - 600 zł'];

// ---- Keys alone.

// Where the focus is, and whether a player can see it there: on a control of a shown window, a
// message box's button, a menu title or entry, or the link to a new game.
function focusNow(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    const box = el && el.closest('[data-box]');
    const win = el && el.closest('[data-window]');
    const where = box ? `box ${box.dataset.box}` : win ? `${win.dataset.window}.${el.closest('[data-name]')?.dataset.name}`
      : el && el.closest('#ended') ? 'new game' : el ? el.tagName : 'nothing';
    const r = el ? el.getBoundingClientRect() : null;
    const visible = !!r && r.width > 0 && r.height > 0 && !el.closest('[hidden], [inert]') &&
      r.right > 0 && r.bottom > 0 && r.left < innerWidth && r.top < innerHeight;
    // Covered by something else (a box over a dialog's control) is not visible either.
    const hit = visible && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    const uncovered = !!hit && (el.contains(hit) || hit.contains(el) || hit.closest('label') === el.closest('label'));
    const sensible = !!(box || (win && el.closest('[data-name]')) || el.closest('#ended'));
    return { where, inBox: !!box, ok: visible && uncovered && sensible };
  });
}

function keyboardPlayer(page) {
  const seen = [];
  const checkFocus = async (step) => {
    const now = await focusNow(page);
    seen.push(now.where);
    expect(now.ok, `${step}: the focus is on ${now.where}, not a visible control`);
    return now;
  };
  // A key for a box that has the focus waits until the box takes keys, as a player reads it first.
  const press = async (key, step = key) => {
    await focusedBoxTakesKeys(page);
    await page.keyboard.press(key);
    await sleep(30);
    return checkFocus(step);
  };
  const chord = async (modifier, key) => {
    await focusedBoxTakesKeys(page);
    await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    await page.keyboard.up(modifier);
    await sleep(30);
    return checkFocus(`${modifier}+${key}`);
  };
  // The game's boxes that have the focus, closed with Enter, each giving the focus on.
  const closeBoxes = async () => {
    for (let i = 0; i < 50 && (await focusNow(page)).inBox; ++i) await press('Enter', 'Enter on a box');
    // A box over the window without the focus: F6 reaches it.
    for (let i = 0; i < 50 && (await page.$('[data-box]')); ++i) {
      if (!(await focusNow(page)).inBox) await press('F6', 'F6 to the boxes');
      if ((await focusNow(page)).inBox) await press('Enter', 'Enter on a box');
    }
  };
  // Runs `keys` until `done` holds: a box the game opens meanwhile takes the focus, and the keys
  // pressed into it are lost, as on the desktop; then the boxes are closed and the keys tried again.
  const attempt = async (what, keys, done) => {
    for (let round = 0; round < 8; ++round) {
      await closeBoxes();
      await keys();
      await sleep(60);
      if (await done()) { await closeBoxes(); return; }
    }
    throw new Error(`${what}: not done after 8 tries (focus on ${seen.slice(-6).join(', ')})`);
  };
  const focused = async () => (await focusNow(page)).where;
  // Where the focus is once the boxes that came meanwhile are closed: a box takes the focus when it
  // comes, and gives it back where it was when it closes. Read with the box test in one step, so
  // that a box coming after the read is seen at the next round.
  const focusedPastBoxes = async () => {
    for (let round = 0; round < 8; ++round) {
      await closeBoxes();
      const now = await focusNow(page);
      if (!now.inBox) return now.where;
    }
    throw new Error(`the boxes kept coming (focus on ${seen.slice(-6).join(', ')})`);
  };
  const tabTo = async (target) => {
    for (let i = 0; i < 40; ++i) {
      if ((await focused()) === target) return true;
      await press('Tab', `Tab towards ${target}`);
    }
    return false;
  };
  return { press, chord, closeBoxes, attempt, focused, focusedPastBoxes, tabTo, checkFocus, seen };
}

// Waits up to `ms` for `done` (in the test, not the page) to hold.
async function until(done, ms = 3000) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(30)) if (await done()) return true;
  return false;
}

// Access keys as on the desktop, in the visitor's language: in the open menu an entry's letter
// alone chooses it, in a dialog Alt with a button's letter presses it; each letter underlined.
async function accessKeys({ browser, url, screenshots }, words) {
  const page = await openGame(browser, url, '?tempo=0.01');
  const alt = async (code) => {
    await page.keyboard.down('Alt');
    await page.keyboard.press(code);
    await page.keyboard.up('Alt');
  };
  const underlined = (sel) => page.$eval(sel, (el) => el.querySelector('.accesskey')?.textContent ?? null);
  const shownNow = (win) => page.$eval(windowSel(win), (el) => !el.hidden);
  await page.focus(controlSel('MainForm', 'Edit1'));
  await alt('KeyG');
  for (const [entry, letter] of words.gra) equal(await underlined(controlSel('MainForm', entry)), letter, `${entry}'s letter`);
  await page.screenshot({ path: `${screenshots}/access-keys-${words.language}.png` });
  await page.keyboard.press(words.lokal);
  await waitFor(page, () => !document.querySelector('[data-window="LokalForm"]').hidden);
  for (const [button, letter] of words.lokalButtons) equal(await underlined(controlSel('LokalForm', button)), letter, `Lokal's ${button}`);
  // Alt with "Rozbuduj"'s letter expands the shop: its second picture shows.
  await alt(words.expand);
  await waitFor(page, () => !document.querySelector('[data-window="LokalForm"] [data-name="sklep2"]').hidden);
  await alt('KeyO');
  await waitFor(page, () => document.querySelector('[data-window="LokalForm"]').hidden);
  await alt(words.help);
  await page.keyboard.press(words.about);
  await waitFor(page, () => !document.querySelector('[data-window="AboutForm"]').hidden);
  await page.focus(controlSel('AboutForm', 'Label6'));
  await alt('KeyO');
  await waitFor(page, () => document.querySelector('[data-window="AboutForm"]').hidden);
  // A letter no button has does nothing.
  await page.click(controlSel('MainForm', 'Button1'));
  await waitFor(page, () => !document.querySelector('[data-window="ReklamaForm"]').hidden);
  await alt('KeyX');
  expect(await shownNow('ReklamaForm'), 'Reklama after a letter of no button');
  await alt('KeyO');
  await waitFor(page, () => document.querySelector('[data-window="ReklamaForm"]').hidden);
  equal(page.errors.length, 0, `page errors ${page.errors}`);
}

const shownWin = (page, win) => page.$eval(windowSel(win), (el) => !el.hidden);

export const stories = {
  // The names, roles, values and states a screen reader finds in each window and box.
  async 'what a screen reader reads'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    const faults = [];
    const check = (where, nodes, wanted, unwanted) => faults.push(...treeFaults(nodes, wanted, unwanted).map((f) => `${where}: ${f}`));
    check('MainForm', await readTree(page), [
      { role: 'region', name: 'Kuflomat' },
      { role: 'menubar' },
      { role: 'menuitem', name: 'Gra', haspopup: 'menu', keyshortcuts: 'Alt+G' },
      { role: 'menuitem', name: 'Pomoc', haspopup: 'menu', keyshortcuts: 'Alt+P' },
      ...beers.map((name, i) => ({ role: 'textbox', name, value: '2', ...(i === 0 ? { focused: true } : {}) })),
      { role: 'progressbar', name: 'Popularność', value: 20, valuemin: 0, valuemax: 100 },
      { role: 'StaticText', name: 'Ilość kasy: 1000 zł' },
      { role: 'StaticText', name: 'Twój sklep istnieje już 1 dni :-)' },
      { role: 'StaticText', name: 'Asortyment' },
      { role: 'image', name: 'Zdjęcie: puszki piwa na posadzce' },
      { role: 'button', name: 'Sztuczki', disabled: true },
      { role: 'button', name: 'Reklama' },
    ], [
      { role: 'application' }, { name: '20%' }, { name: '_Asortyment_' }, { name: 'Ilość kasy: ' }, { name: '1000 ' },
    ]);
    // The menu dropped by keys: its entries, the shortcuts said with them.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyG');
    await page.keyboard.up('Alt');
    const graTree = await readTree(page, `${windowSel('MainForm')} .menubar`);
    check('Gra', graTree, [
      { role: 'menuitem', name: 'Gra', expanded: true },
      { role: 'menu', name: 'Gra' },
      // The entries of a sitting first, the first of them focused, each with the page's key, then
      // the letter that chooses it in the open menu; the name without the letter's mark.
      { role: 'menuitem', name: 'Nowa gra', focused: true, keyshortcuts: 'F2 N' },
      { role: 'menuitem', name: 'Pauza', keyshortcuts: 'F8 Pause P' },
      { role: 'menuitem', name: 'Wiadomości', keyshortcuts: 'F4 W' },
      { role: 'menuitem', name: 'Wykres', keyshortcuts: 'F9 K' },
      { role: 'menuitem', name: 'Najlepsze wyniki', keyshortcuts: 'E' },
      { role: 'menuitem', name: 'Lokal', keyshortcuts: 'L' },
      { role: 'menuitem', name: 'Reklama', keyshortcuts: 'R' },
      { role: 'menuitem', name: 'Opcje', keyshortcuts: 'O' },
      // Firefox quits on Ctrl+Q: the page gives Zakończ no key but its letter.
      { role: 'menuitem', name: 'Zakończ', keyshortcuts: 'Z' },
    ]);
    // Read in the menu's order: the sitting's entries, then the design's own unchanged. The
    // windows of the game's course are read where they stand once the page has them.
    const graOrder = ['Nowa gra', 'Pauza', 'Wiadomości', 'Wykres', 'Najlepsze wyniki', 'Lokal', 'Reklama', 'Opcje', 'Zakończ'];
    const heard = graTree.filter((n) => n.role === 'menuitem' && graOrder.includes(n.name)).map((n) => n.name);
    const inOrder = graOrder.filter((name) => heard.includes(name));
    if (heard.join('\n') !== inOrder.join('\n')) faults.push(`Gra: read in the order ${heard.join(', ')}`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    check('Pomoc', await readTree(page, `${windowSel('MainForm')} .menubar`), [
      { role: 'menuitem', name: 'Gra', expanded: undefined },
      { role: 'menuitem', name: 'Pomoc', expanded: true },
      { role: 'menuitem', name: 'Odwiedź w Internecie', focused: true, keyshortcuts: 'O' },
      { role: 'menuitem', name: 'Pomoc', keyshortcuts: 'F1 P' },
      { role: 'menuitem', name: 'Stan gry', keyshortcuts: 'F3 S' },
      { role: 'menuitem', name: 'Ebałt', keyshortcuts: 'E' },
    ]);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');

    const dialog = async (opener, win, wanted, unwanted) => {
      await page.click(controlSel('MainForm', opener));
      await waitFor(page, (w) => !document.querySelector(`[data-window="${w}"]`).hidden, win);
      check(win, await readTree(page, windowSel(win)), wanted, unwanted);
      await page.keyboard.press('Escape');
      await waitFor(page, (w) => document.querySelector(`[data-window="${w}"]`).hidden, win);
    };
    await dialog('Button1', 'ReklamaForm', [
      { role: 'dialog', name: 'Reklama', modal: true },
      // A caption the dialog repeats has no access key: its letter would choose none of them.
      ...campaigns.map((offer) => ({ role: 'button', name: `Reklamuj: ${offer}`, keyshortcuts: undefined })),
      { role: 'checkbox', name: 'Sprzedawaj piwo niepełnoletnim :]', checked: false },
      { role: 'button', name: 'OK', focused: true, keyshortcuts: 'Alt+O' },
    ]);
    await dialog('Button5', 'LokalForm', [
      { role: 'dialog', name: 'Lokal', modal: true },
      { role: 'button', name: 'Rozbuduj - 4000 zł', focused: true, keyshortcuts: 'Alt+R',
        description: 'Rozbuduj swój lokal, aby polepszyć wizerunek i podnieść popularność.' },
      { role: 'button', name: 'Zatrudnij ochronę - 100 zł/ dzień', keyshortcuts: 'Alt+Z' },
      { role: 'button', name: 'Zwolnij ochronę', keyshortcuts: 'Alt+W' },
      { role: 'button', name: 'OK', keyshortcuts: 'Alt+O' },
      { role: 'image', name: 'Twój lokal: mały domek' },
    ]);
    await dialog('Button3', 'PrzeciwnikForm', [
      { role: 'dialog', name: 'Przeciwnik', modal: true },
      { role: 'progressbar', name: 'Popularność Drabuła', valuemin: 0, valuemax: 100 },
    ], [{ role: 'generic', name: '20%' }]);
    await dialog('Button2', 'HelpForm', [{ role: 'dialog', modal: true }, { role: 'textbox', name: 'Pomoc' }]);
    // Enter presses the rival's OK, though it is no default button, as Space does.
    await page.click(controlSel('MainForm', 'Button3'));
    await waitFor(page, () => !document.querySelector('[data-window="PrzeciwnikForm"]').hidden);
    await page.focus(controlSel('PrzeciwnikForm', 'Button1'));
    await page.keyboard.press('Enter');
    await waitFor(page, () => document.querySelector('[data-window="PrzeciwnikForm"]').hidden)
      .catch(() => faults.push("Przeciwnik: Enter on OK did not close it"));
    await page.keyboard.press('F1');
    await waitFor(page, () => !document.querySelector('[data-window="HelpForm"]').hidden);
    await page.keyboard.press('Escape');
    await waitFor(page, () => document.querySelector('[data-window="HelpForm"]').hidden);
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyG');
    await page.keyboard.up('Alt');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    await waitFor(page, () => !document.querySelector('[data-window="OpcjeForm"]').hidden);
    check('OpcjeForm', await readTree(page, windowSel('OpcjeForm')), [
      { role: 'dialog', name: 'Opcje', modal: true },
      { role: 'slider', name: 'Szybkość gry', focused: true, value: 5, valuemin: 1, valuemax: 10 },
      { role: 'checkbox', name: 'Pokazuj zdjęcie na głównym ekranie', checked: true },
    ]);
    await page.keyboard.press('Escape');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyP');
    await page.keyboard.up('Alt');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    await waitFor(page, () => !document.querySelector('[data-window="AboutForm"]').hidden);
    check('AboutForm', await readTree(page, windowSel('AboutForm')), [
      { role: 'dialog', modal: true },
      { role: 'link', name: 'https://kuflomat.example/' },
      { role: 'button', name: 'OK', focused: true, keyshortcuts: 'Alt+O' },
    ]);
    // Enter on the address follows it and closes nothing.
    await page.evaluate(() => { window.followed = []; window.open = (address) => { window.followed.push(address); return null; }; });
    await page.focus(controlSel('AboutForm', 'Label6'));
    await page.keyboard.press('Enter');
    await waitFor(page, () => window.followed.length > 0);
    await sleep(200);
    if (await page.$eval(windowSel('AboutForm'), (el) => el.hidden)) faults.push('About: Enter on the address closed the box');
    await page.keyboard.press('Escape');

    // A box: an alert named by its caption, its icon's kind and its text read as its description.
    await page.waitForSelector(`${windowSel('AboutForm')}[hidden]`);
    await page.focus(controlSel('MainForm', 'Edit1'));
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.press('Backspace');
    await waitFor(page, () => document.querySelector('[data-box]'));
    check('box', await readTree(page, '[data-box]'), [
      // Not modal: the windows behind a box go on working.
      { role: 'alertdialog', name: 'Kuflomat', modal: undefined, description: "Błąd '' is not a valid floating point value." },
      { role: 'button', name: 'OK', focused: true },
    ]);
    expect(faults.length === 0, `${faults.length} faults: ${faults.join('; ')}`);
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },

  // What a screen reader says of its own accord, through the page's polite live region: the
  // standing when F3 asks for it, a purchase's result once; the captions that change every day
  // are in no live region.
  async 'what a screen reader hears'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    const spoken = () => page.$eval('#spoken-news', (el) => el.textContent).catch(() => '');
    const hear = async (what, pattern) => {
      await waitFor(page, (source) => new RegExp(source).test(document.querySelector('#spoken-news')?.textContent || ''),
        pattern.source).catch(async () => { throw new Error(`${what}: heard ${JSON.stringify(await spoken())}`); });
      const live = await readTree(page, '#spoken-news');
      expect(live[0] && live[0].role === 'status', `${what}: the live region read as ${live[0] && live[0].role}`);
      expect(live.some((n) => n.role === 'StaticText' && pattern.test(n.name)), `${what}: not in the live region's tree`);
    };
    await page.focus(controlSel('MainForm', 'Edit1'));
    await page.keyboard.press('F3');
    await hear('the standing', /^Kasa: 1000 zł, dzień 1, popularność 20%\. Drabuł: kasa -?\d+ zł, popularność \d+%\.$/);

    await page.click(controlSel('MainForm', 'Button1'));
    await waitFor(page, () => !document.querySelector('[data-window="ReklamaForm"]').hidden);
    await page.click(`${windowSel('ReklamaForm')} [aria-label="Reklamuj: Ulotki - 200 zł"]`);
    await hear('a campaign bought', /^Zrobione: Reklamuj: Ulotki - 200 zł\. Kasa: 800 zł\.$/);

    const loud = await page.evaluate(() => ['lKasa', 'lDnie'].filter((name) => {
      const label = document.querySelector(`[data-window="MainForm"] [data-name="${name}"]`);
      const reading = label.reading || label.nextElementSibling;
      return [label, reading].some((el) => el && el.closest('[aria-live], [role="status"], [role="alert"]'));
    }));
    equal(loud.length, 0, `captions in a live region: ${loud}`);
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },

  // A whole game with keys alone: prices, every dialog through its button, the menu or its
  // shortcut, the boxes as they come, the tricks on day 50 and the end from the menu.
  async 'a game played with keys alone'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=8');
    const player = keyboardPlayer(page);
    const { press, chord, attempt, focused, focusedPastBoxes, tabTo } = player;
    const fieldText = (name) => page.$eval(controlSel('MainForm', name), (el) => el.value);
    const opened = (win) => () => shownWin(page, win);
    const closed = (win) => async () => !(await shownWin(page, win));

    // A box of the game that came before the first key has the focus until it is closed.
    let start = await focusNow(page);
    for (let i = 0; i < 20 && start.inBox; ++i, start = await focusNow(page)) await player.closeBoxes();
    equal(start.where, 'MainForm.Edit1', 'the focus at the start');
    // Emptying a field opens its error box, which takes the focus; closed, the focus is back in
    // the field and what follows is typed there. Played paused (F8), while the first field still
    // holds its 2: an empty field brings a warning with every day, which a slow machine lets come
    // between any two keys (and a first price below 2 leaves the report to the next timer).
    const caption = () => page.$eval(`${windowSel('MainForm')} .titlebar .caption`, (el) => el.textContent);
    await attempt('paused', () => press('F8'), async () => (await caption()) === 'Kuflomat - pauza');
    await attempt('the field emptied, its box closed', async () => {
      const before = await boxesOpened(page);
      if (!(await tabTo('MainForm.Edit2'))) return;
      // Emptied already by a try that a day's box came in the way of: something to empty again.
      if ((await fieldText('Edit2')) === '') await page.keyboard.type('1');
      await chord('Control', 'KeyA');
      await press('Backspace');
      await waitFor(page, () => document.activeElement.closest('[data-box]'), undefined, 3000).catch(() => {});
      const box = await focusNow(page);
      if (!box.inBox) return;
      await focusedBoxTakesKeys(page);
      await page.keyboard.press('Enter');
      // A box of the game that came on the way may have taken the Enter, or the focus after it:
      // then, and only then, the step goes again.
      await waitFor(page, ([id, opened]) => !document.querySelector(`[data-box="${id}"]`) || window.storyBoxesOpened !== opened,
        [box.where.slice('box '.length), before + 1]);
      const after = await player.checkFocus('Enter on the error box');
      if ((await boxesOpened(page)) !== before + 1) return;
      equal(after.where, 'MainForm.Edit2', 'the focus back in the field after its box');
      await page.keyboard.type('2');
    }, async () => (await fieldText('Edit2')) === '2' && (await focused()) === 'MainForm.Edit2');
    await attempt('the game on again', () => press('F8'), async () => (await caption()) === 'Kuflomat');

    // The first price, typed with the separator of the browser's language.
    const price = `1${await page.evaluate(() => window.kuflomatPage.decimalSeparator)}9`;
    await attempt('a price typed', async () => {
      if (!(await tabTo('MainForm.Edit1'))) return;
      await chord('Control', 'KeyA');
      await page.keyboard.type(price);
    }, async () => (await fieldText('Edit1')) === price);

    // A price that earns well, or a run of bad luck in the life events could bring the debt that
    // ends the game before day 50. First one above 10, for the two warnings the game gives once;
    // then, with the popularity they leave, the price that brings some 65 zł a day: as much as the
    // dearest life event takes in the ten days between two, and too little to afford the bomb by
    // day 50.
    await page.evaluate(() => {
      window.storyBoxTexts = [];
      new MutationObserver((changes) => {
        for (const change of changes)
          for (const node of change.addedNodes)
            if (node.nodeType === 1 && node.matches('[data-box]')) window.storyBoxTexts.push(node.querySelector('[data-text]').textContent);
      }).observe(document.body, { childList: true, subtree: true });
    });
    const overTen = 'Czy ty naprawdę myślisz, że ktoś kupi piwo po takiej cenie? Ech...';
    const warned = () => page.evaluate((t) => window.storyBoxTexts.includes(t) && !document.querySelector('[data-box]'), overTen);
    // Each warning box is closed at once: a day that begins while one is open gives it again, and
    // takes the popularity again when closed.
    await attempt('the warnings of a dear price', async () => {
      if (!(await tabTo('MainForm.Edit3'))) return;
      await chord('Control', 'KeyA');
      await page.keyboard.type('99');
      await until(async () => { await player.closeBoxes(); return warned(); }, 10000);
    }, warned);
    const fame = parseInt(await page.$eval(controlSel('MainForm', 'fame'), (el) => el.textContent), 10);
    // The takings of a day: popularity x the mean of the 13 prices / 10, the other twelve 23.9 in
    // all; the popularity 2 more from the next day on, for a change made with a price below 2.
    const dear = String(Math.ceil((65 * 10 * 13) / (fame + 2) - 23.9));
    await attempt('a price that earns well', async () => {
      if (!(await tabTo('MainForm.Edit3'))) return;
      await chord('Control', 'KeyA');
      await page.keyboard.type(dear);
    }, async () => (await fieldText('Edit3')) === dear);

    // Reklama by its button: Enter opens it, the first campaign bought with Space, Escape back
    // to the button.
    await attempt('Reklama', async () => {
      if (!(await tabTo('MainForm.Button1'))) return;
      await press('Enter');
      await until(opened('ReklamaForm'));
    }, opened('ReklamaForm'));
    // Bought, as the page tells a screen reader: however many days have passed, the cash alone
    // cannot tell the purchase from a day's takings.
    await page.evaluate(() => {
      window.storySpoken = [];
      // The page makes its live region when it first has something to say.
      new MutationObserver(() => window.storySpoken.push(document.getElementById('spoken-news')?.textContent))
        .observe(document.body, { childList: true, characterData: true, subtree: true });
    });
    await attempt('a leaflet campaign bought', async () => {
      if (!(await tabTo('ReklamaForm.Button3'))) return;
      await press(' ', 'Space');
      await until(() => page.evaluate(() => window.storySpoken.some((t) => t?.startsWith('Zrobione: Reklamuj: Ulotki - 200 zł.'))));
    }, () => page.evaluate(() => window.storySpoken.some((t) => t?.startsWith('Zrobione: Reklamuj: Ulotki - 200 zł.'))));
    await attempt('Reklama closed', () => press('Escape'), closed('ReklamaForm'));
    equal(await focusedPastBoxes(), 'MainForm.Button1', 'Reklama gives the focus back to its button');

    // Opcje through the menu: Alt+G, up to "Opcje", Enter; the slider moved, Enter for OK; the
    // focus back where the menu was entered from.
    await attempt('Opcje', async () => {
      await chord('Alt', 'KeyG');
      await press('ArrowUp');
      await press('ArrowUp');
      await press('Enter');
      await until(opened('OpcjeForm'));
    }, opened('OpcjeForm'));
    equal(await focusedPastBoxes(), 'OpcjeForm.track', 'the slider has the focus');
    await attempt('the slowest life events', async () => {
      if (!(await tabTo('OpcjeForm.track'))) return;
      await press('End');
    }, () => page.$eval(controlSel('OpcjeForm', 'track'), (el) => el.value === '10'));
    await attempt('Opcje confirmed', async () => {
      if (!(await tabTo('OpcjeForm.track'))) return;
      await press('Enter');
    }, closed('OpcjeForm'));
    equal(await focusedPastBoxes(), 'MainForm.Button1', 'the focus back where the menu was entered from');

    // The help by F1, the About box by Alt+P and its last entry, the rival and the premises by
    // their buttons: each closes with Escape or its OK and gives the focus back.
    await attempt('Help by F1', () => press('F1'), opened('HelpForm'));
    await attempt('Help closed', () => press('Escape'), closed('HelpForm'));
    await attempt('About', async () => {
      await press('F10');
      await press('ArrowRight');
      await press('ArrowUp');
      await press('Enter');
    }, opened('AboutForm'));
    await attempt('the address reached by Tab', () => tabTo('AboutForm.Label6'), async () => (await focused()) === 'AboutForm.Label6');
    await attempt('About closed', () => press('Escape'), closed('AboutForm'));
    for (const [button, win, ok] of [['Button3', 'PrzeciwnikForm', 'Button1'], ['Button5', 'LokalForm', 'Button4'],
      ['Button2', 'HelpForm', 'Button1']]) {
      await attempt(win, async () => {
        if (!(await tabTo(`MainForm.${button}`))) return;
        await press('Enter');
        await until(opened(win));
      }, opened(win));
      await attempt(`${win} closed by its OK`, async () => {
        if (!(await tabTo(`${win}.${ok}`))) return;
        await press(' ', 'Space');
      }, closed(win));
      equal(await focusedPastBoxes(), `MainForm.${button}`, `${win} gives the focus back to its button`);
    }

    // The days go by; the boxes that come are closed by keys. The tricks open on day 50.
    for (let i = 0; i < 400; ++i) {
      await player.closeBoxes();
      if (await page.$eval(controlSel('MainForm', 'Button4'), (el) => !el.disabled)) break;
      expect(await page.$eval('#ended', (el) => el.hidden), 'the game goes on');
      await sleep(100);
    }
    await attempt('Sztuczki', async () => {
      if (!(await tabTo('MainForm.Button4'))) return;
      await press('Enter');
      await until(opened('TipsForm'));
    }, opened('TipsForm'));
    // A box come meanwhile, closed, gives the focus back where it was.
    equal(await focusedPastBoxes(), 'TipsForm.Button1', 'the first trick has the focus');
    // The bomb, dearer than what the shop has: its box, and the focus back on the trick.
    const noCash = 'Niestety nie masz wystarczającej ilości kasy';
    await attempt('the bomb asked for', async () => {
      if (!(await tabTo('TipsForm.Button4'))) return;
      await press('Enter', 'Enter on the bomb');
      await until(() => page.$$eval('[data-box] [data-text]', (all, t) => all.some((el) => el.textContent === t), noCash));
      if ((await focusNow(page)).inBox) await press('Enter', 'Enter on its box');
    }, async () => (await focused()) === 'TipsForm.Button4');
    await attempt('Sztuczki closed', () => press('Escape'), closed('TipsForm'));
    equal(await focusedPastBoxes(), 'MainForm.Button4', 'Sztuczki gives the focus back to its button');

    // The end: Alt+G and Zakończ's letter, and the link to a new game has the focus.
    await attempt('the end', async () => {
      await chord('Alt', 'KeyG');
      await press('z', 'Zakończ by its letter');
      await waitFor(page, () => !document.getElementById('ended').hidden, undefined, 3000).catch(() => {});
    }, () => page.$eval('#ended', (el) => !el.hidden));
    await waitFor(page, () => document.activeElement === document.querySelector('#ended a'), undefined, 3000);
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },
  // A box that comes takes the focus but not the keys of its first moments: on the guard's clock
  // held still, no key presses its OK, and a key that went down then does not once it is let go
  // after the box takes keys; a click always does. The question of a new game alike.
  async 'a box ignores the keys of its first moments'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    const openBoxIds = () => page.$$eval('[data-box]', (all) => all.map((b) => b.dataset.box));
    const keysOf = (id) => page.$eval(`[data-box="${id}"]`, (el) => el.dataset.keys);
    const clock = (what) => page.evaluate((w) => window.kuflomatPage.keyClock[w](), what);
    const badPrice = async (field) => {
      await page.focus(controlSel('MainForm', field));
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.press('Backspace');
      await waitFor(page, () => document.activeElement.closest('[data-box]'));
      return page.evaluate(() => document.activeElement.closest('[data-box]').dataset.box);
    };
    await clock('hold');
    const first = await badPrice('Edit1');
    equal(await keysOf(first), 'held', 'a new box with the clock held');
    for (const key of ['Enter', ' ', 'Escape', 'Tab', 'F6']) await page.keyboard.press(key);
    await page.keyboard.down(' ');
    await sleep(400);
    equal((await openBoxIds()).join(' '), first, 'the box after the keys of its first moments');
    equal(await page.evaluate(() => document.activeElement.closest('[data-box]')?.dataset.box), first, 'the focus on its OK');
    await clock('release');
    await waitFor(page, (id) => document.querySelector(`[data-box="${id}"]`).dataset.keys === 'taken', first);
    await page.keyboard.up(' ');
    await sleep(100);
    equal((await openBoxIds()).join(' '), first, 'the box after a key let go that went down early');
    await page.keyboard.press('Enter');
    await waitFor(page, () => !document.querySelector('[data-box]'));
    // A click is never held.
    await clock('hold');
    const second = await badPrice('Edit2');
    await page.click(`[data-box="${second}"] [data-name="OK"]`);
    await waitFor(page, () => !document.querySelector('[data-box]'));
    // The question of a new game: Enter and its letters do nothing at first, Escape then answers.
    await page.focus(controlSel('MainForm', 'Edit3'));
    await page.keyboard.press('F2');
    await page.waitForSelector('[data-box="nowa-gra"]');
    for (const key of ['Enter', 't', 'n', 'Escape']) await page.keyboard.press(key);
    await sleep(100);
    expect(await page.$('[data-box="nowa-gra"]'), 'the question after the keys of its first moments');
    await clock('release');
    await focusedBoxTakesKeys(page);
    await page.keyboard.press('Escape');
    await waitFor(page, () => !document.querySelector('[data-box="nowa-gra"]'));
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },

  'access keys choose entries and press buttons': (context) => accessKeys(context, {
    language: 'pl',
    gra: [['NowaGra1', 'N'], ['Wykres1', 'k'], ['NajlepszeWyniki1', 'e'], ['Lokal1', 'L'], ['Zakocz1', 'Z']],
    lokal: 'l',
    lokalButtons: [['Button1', 'R'], ['Button2', 'Z'], ['Button3', 'w'], ['Button4', 'O']],
    expand: 'KeyR',
    help: 'KeyP',
    about: 'e',
  }),
  'access keys in English': (context) => accessKeys(context, {
    language: 'en',
    gra: [['NowaGra1', 'N'], ['Wykres1', 'C'], ['NajlepszeWyniki1', 'B'], ['Lokal1', 'r'], ['Zakocz1', 'Q']],
    lokal: 'r',
    lokalButtons: [['Button1', 'E'], ['Button2', 'H'], ['Button3', 'D'], ['Button4', 'O']],
    expand: 'KeyE',
    help: 'KeyH',
    about: 'a',
  }),
};

export const locales = { 'access keys in English': 'en-GB' };

// Firefox has no accessibility snapshot over WebDriver BiDi; the keys work alike in both.
export const browsers = {
  'a game played with keys alone': ['chromium', 'firefox'],
  'a box ignores the keys of its first moments': ['chromium', 'firefox'],
  'access keys choose entries and press buttons': ['chromium', 'firefox'],
};
