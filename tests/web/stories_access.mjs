// The page as a screen reader, a keyboard and a player's eyes find it: every text read once, the
// slider's position in words, the arrow keys in the dialogs, the focus ring and the active title
// bar, forced colours, and the phone's Tab order.
import { writeFileSync } from 'node:fs';
import puppeteer from 'puppeteer-core';
import { controlSel, equal, expect, firefox, focusedBoxTakesKeys, openFromMenuByKeys, openGame, openOptionsByKeys, setPaused, sleep, waitFor, windowSel } from './harness.mjs';

// ---- Chromium's whole accessibility tree, as a screen reader gets it.

// The tree below the element `selector` from the browser's full tree (not puppeteer's choice of
// the interesting nodes): each node with its role, name, description, value text and children;
// the nodes the browser leaves out of the tree are passed through to their children.
async function fullTree(page, selector) {
  const session = await page.createCDPSession();
  try {
    await session.send('Accessibility.enable');
    const { result } = await session.send('Runtime.evaluate', { expression: `document.querySelector(${JSON.stringify(selector)})` });
    expect(result.objectId, `no ${selector}`);
    const { node: domNode } = await session.send('DOM.describeNode', { objectId: result.objectId });
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const start = nodes.find((n) => n.backendDOMNodeId === domNode.backendNodeId);
    expect(start, `${selector} is not in the accessibility tree`);
    const read = (n) => {
      const properties = Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value]));
      const children = (n.childIds || []).map((id) => byId.get(id)).filter(Boolean).flatMap((c) => (c.ignored ? read(c).children : [read(c)]));
      return {
        role: n.role && n.role.value, name: (n.name && n.name.value) || '', description: (n.description && n.description.value) || '',
        valuetext: properties.valuetext || '', focused: !!properties.focused, children,
      };
    };
    return read(start);
  } finally {
    await session.detach().catch(() => {});
  }
}

const flat = (node) => [node, ...node.children.flatMap(flat)];

// The controls a screen reader reads by their names (their contents are that name); the text
// around them it reads as it stands.
const namedRoles = new Set(['button', 'textbox', 'checkbox', 'slider', 'progressbar', 'link', 'image', 'menuitem', 'img']);

// What a reader says going through the window: the texts standing alone and, for each control,
// its name, description and value text. The window's own caption is its title, read as such.
function readings(tree) {
  const texts = [];
  const said = [];
  const walk = (node) => {
    if (namedRoles.has(node.role)) {
      for (const words of [node.name, node.description, node.valuetext]) if (words.trim()) said.push({ role: node.role, words: words.trim() });
      return;
    }
    if (node.role === 'StaticText') { if (node.name.trim() && node.name.trim() !== tree.name) texts.push(node.name.trim()); return; }
    node.children.forEach(walk);
  };
  walk(tree);
  return { texts, said };
}

// A text read again in a control's name, description or value text, as the whole of it or as a
// part of it between word boundaries.
function readTwice(tree) {
  const { texts, said } = readings(tree);
  const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const faults = [];
  for (const text of texts) {
    const words = text.replace(/:+$/, '').trim();
    const within = new RegExp(`(^|[\\s:])${escape(words)}($|[\\s:,.])`);
    for (const { role, words: name } of said) if (within.test(name)) faults.push(`"${text}" read again in the ${role} "${name}"`);
  }
  return faults;
}

// Each wanted node (role and the fields given) is somewhere in the tree.
function missing(tree, wanted) {
  const nodes = flat(tree);
  return wanted.filter((want) => !nodes.some((n) => Object.entries(want).every(([k, v]) => n[k] === v))).map((w) => `missing ${JSON.stringify(w)}`);
}

async function openDialog(page, opener, win) {
  await page.click(controlSel('MainForm', opener));
  await waitFor(page, (w) => !document.querySelector(`[data-window="${w}"]`).hidden, win);
}

async function closeDialog(page, win) {
  await page.$eval(windowSel(win), (el) => el.focus());
  await page.keyboard.press('Escape');
  await waitFor(page, (w) => document.querySelector(`[data-window="${w}"]`).hidden, win);
}

const beers = ['Żywiec', 'Tyskie', 'Okocim', 'Warka', 'Carlsberg', 'Heineken', "Redd's", 'Harnaś', 'Lech', 'Żubr', 'EB',
  'Gingers', 'Leżajsk'];
const tricks = ['Naślij na Drabuła dresów - 1200 zł', 'Naślij na Drabuła dresów z bejzbolami - 2000 zł',
  'Zadzwoń do Drabuła z wiadomością o podłożonej bombie - 1500 zł', 'Podłóż bombę w lokalu Drabuła - 10 000 zł',
  'Wyślij mu list z pogróżkami - 1000 zł', 'Naślij na Drabusia SANEPID - 800 zł', 'Wybij szyby w sklepie Drabuła - 2000 zł',
  'Wpuść szczury do sklepu Drabusia - 2500 zł'];

// What each window must still say once, read through its control: the names the labels gave.
const windows = [
  ['MainForm', null, [
    ...beers.map((name) => ({ role: 'textbox', name })),
    { role: 'progressbar', name: 'Popularność' },
    { role: 'StaticText', name: 'Ilość kasy: 1000 zł' },
    { role: 'StaticText', name: 'Asortyment' },
  ]],
  ['ReklamaForm', 'Button1', [
    { role: 'button', name: 'Reklamuj: Ulotki - 200 zł' },
    { role: 'button', name: 'Reklamuj: Reklama na bilboardach - 600 zł' },
    { role: 'checkbox', name: 'Sprzedawaj piwo niepełnoletnim :]' },
    { role: 'StaticText', name: 'Zareklamuj się!' },
  ]],
  ['LokalForm', 'Button5', [
    { role: 'button', name: 'Rozbuduj - 4000 zł', description: 'Rozbuduj swój lokal, aby polepszyć wizerunek i podnieść popularność.' },
    { role: 'button', name: 'Zatrudnij ochronę - 100 zł/ dzień', description: 'Dobra ochrona ustrzeże twój lokal przed różnymi niebezpieczeństwami :-)' },
    { role: 'StaticText', name: 'Ochrona' },
  ]],
  ['PrzeciwnikForm', 'Button3', [
    { role: 'progressbar', name: 'Popularność Drabuła' },
    { role: 'StaticText', name: 'Ilość kasy: 0 zł' },
  ]],
  ['OpcjeForm', null, [
    { role: 'slider', name: 'Szybkość gry' },
    { role: 'checkbox', name: 'Pokazuj zdjęcie na głównym ekranie' },
    { role: 'StaticText', name: 'Szybko' },
    { role: 'StaticText', name: 'Wolno' },
  ]],
  ['HelpForm', 'Button2', [{ role: 'textbox', name: 'Pomoc' }]],
];

// O programie: Alt+P for the Pomoc menu, up once from its top.
const openAbout = (page) => openFromMenuByKeys(page, 'P', 1, 'AboutForm');

// A dialog opened by a tap on its menu's title and entry.
async function openByMenu(page, title, entry, win) {
  await page.click(controlSel('MainForm', title));
  await page.click(controlSel('MainForm', entry));
  await waitFor(page, (w) => !document.querySelector(`[data-window="${w}"]`).hidden, win);
}

// Every window's faults: texts read twice and (in Polish) the names a label gave gone missing.
async function readOnce(browser, url, polish) {
  const page = await openGame(browser, url, '?tempo=0.01');
  const faults = [];
  const check = (win, tree, wanted) => faults.push(...readTwice(tree).map((f) => `${win}: ${f}`),
    ...(polish ? missing(tree, wanted) : []).map((f) => `${win}: ${f}`));
  for (const [win, opener, wanted] of windows) {
    if (win === 'OpcjeForm') await openOptionsByKeys(page);
    else if (opener) await openDialog(page, opener, win);
    check(win, await fullTree(page, windowSel(win)), wanted);
    if (win !== 'MainForm') await closeDialog(page, win);
  }
  // The tricks, open from day 50: each of the eight texts read once, with its button.
  const tips = await openGame(browser, url, '?tempo=50');
  await waitFor(tips, () => !document.querySelector('[data-window="MainForm"] [data-name="Button4"]').disabled, undefined, 60000);
  await setPaused(tips, true);
  await tips.$eval(controlSel('MainForm', 'Button4'), (el) => el.click());
  await waitFor(tips, () => !document.querySelector('[data-window="TipsForm"]').hidden);
  check('TipsForm', await fullTree(tips, windowSel('TipsForm')), tricks.map((trick) => ({ role: 'button', name: `Wykonaj: ${trick}` })));
  faults.push(...[...page.errors, ...tips.errors].map((e) => `page error ${e}`));
  return faults;
}

// Where the focus is: "Window.control", "box Tak" for a box's button, or the element's tag.
function focusedName(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    const box = el && el.closest('.box');
    const win = el && el.closest('[data-window]');
    const name = el && el.closest('[data-name]')?.dataset.name;
    return box ? `box ${name}` : win ? `${win.dataset.window}.${name}` : el ? el.tagName : 'nothing';
  });
}

// The controls Tab goes round in the dialog, from the focused one until it comes back.
async function tabRing(page) {
  const ring = [await focusedName(page)];
  for (let i = 0; i < 20; ++i) {
    await page.keyboard.press('Tab');
    const now = await focusedName(page);
    if (now === ring[0]) return ring;
    ring.push(now);
  }
  throw new Error(`Tab never came back to ${ring[0]}: ${ring.join(', ')}`);
}

// Whether the focused control is a button or a check box: the arrows move on from those alone.
const onPressable = (page) => page.evaluate(() => document.activeElement instanceof HTMLButtonElement ||
  (document.activeElement instanceof HTMLInputElement && document.activeElement.type === 'checkbox'));

// ---- What the eye sees, from screenshots.

// The relative luminance of an sRGB colour and the contrast of two, as the WCAG define them.
const luminance = ([r, g, b]) => {
  const lin = (v) => { const c = v / 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
};
export const contrast = (a, b) => { const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };

// A screenshot of the page's `rect` (grown by `margin`), as rows of [r, g, b], decoded in the page.
export async function shot(page, rect, margin = 0, path = null) {
  const clip = { x: Math.max(0, Math.floor(rect.x - margin)), y: Math.max(0, Math.floor(rect.y - margin)),
    width: Math.ceil(rect.width + 2 * margin), height: Math.ceil(rect.height + 2 * margin) };
  const png = await page.screenshot({ clip, encoding: 'base64' });
  if (path) writeFileSync(path, Buffer.from(png, 'base64'));
  return page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data: rgba, width, height } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    const rows = [];
    for (let y = 0; y < height; ++y) {
      const row = [];
      for (let x = 0; x < width; ++x) { const i = 4 * (y * width + x); row.push([rgba[i], rgba[i + 1], rgba[i + 2]]); }
      rows.push(row);
    }
    return rows;
  }, png);
}

export const rectOf = (page, selector) => page.$eval(selector, (el) => {
  const r = (el.querySelector('input') || el).getBoundingClientRect();
  const outer = el.getBoundingClientRect();
  const x = Math.min(r.left, outer.left);
  const y = Math.min(r.top, outer.top);
  return { x, y, width: Math.max(r.right, outer.right) - x, height: Math.max(r.bottom, outer.bottom) - y };
});

// The focus ring of the control `selector`: the pixels that change when it takes the focus from
// `away`, and how many of them change by 3:1 or more (what a focus indicator must show). The two
// screenshots are compared in the page, which decodes them.
async function focusRing(page, selector, away, path) {
  const rect = await rectOf(page, selector);
  const margin = 6;
  const clip = { x: Math.max(0, Math.floor(rect.x - margin)), y: Math.max(0, Math.floor(rect.y - margin)),
    width: Math.ceil(rect.width + 2 * margin), height: Math.ceil(rect.height + 2 * margin) };
  const focus = (sel) => page.$eval(sel, (el) => (el.querySelector('input') || el).focus());
  await focus(away);
  const before = await page.screenshot({ clip, encoding: 'base64' });
  await focus(selector);
  const after = await page.screenshot({ clip, encoding: 'base64' });
  if (path) writeFileSync(path, Buffer.from(after, 'base64'));
  const strong = await page.evaluate(async (pngs) => {
    const decode = async (data) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
      const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    };
    const [a, b] = await Promise.all(pngs.map(decode));
    const lin = (v) => { const c = v / 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
    const lum = (d, i) => 0.2126 * lin(d[i]) + 0.7152 * lin(d[i + 1]) + 0.0722 * lin(d[i + 2]);
    let count = 0;
    for (let i = 0; i < Math.min(a.length, b.length); i += 4) {
      const [x, y] = [lum(a, i), lum(b, i)].sort((p, q) => q - p);
      if ((x + 0.05) / (y + 0.05) >= 3) ++count;
    }
    return count;
  }, [after, before]);
  return { strong, needed: Math.round((rect.width + rect.height) / 2) };
}

// Whether a title bar is drawn in the active colours: blue, not grey, left of its close box.
async function drawnActive(page, selector) {
  const bar = await rectOf(page, `${selector} > .titlebar`);
  const rows = await shot(page, { x: bar.x + bar.width - 44, y: bar.y + bar.height / 2 - 1, width: 12, height: 2 });
  const [r, g, b] = rows.flat().reduce((sum, c) => sum.map((v, i) => v + c[i] / rows.flat().length), [0, 0, 0]);
  return b - r > 40 && b - g > 20;
}

// The mean colour of a rectangle of a screenshot's rows.
const mean = (rows, x0, y0, x1, y1) => {
  const picked = rows.slice(y0, y1).flatMap((row) => row.slice(x0, x1));
  return picked.reduce((sum, c) => sum.map((v, i) => v + c[i] / picked.length), [0, 0, 0]);
};

// How far a gauge's filled part, and its edge, stand out: the fill against the empty part, the
// frame against the window round it.
async function gaugeContrast(page, selector) {
  const rect = await rectOf(page, selector);
  const rows = await shot(page, rect, 3);
  const [w, h] = [rows[0].length, rows.length];
  const middle = Math.floor(h / 2);
  const fill = mean(rows, 5, middle - 2, 8, middle + 2);
  const empty = mean(rows, w - 9, middle - 2, w - 6, middle + 2);
  const frame = mean(rows, 3, middle - 2, 4, middle + 2);
  const around = mean(rows, 0, middle - 2, 2, middle + 2);
  return { fill: contrast(fill, empty), frame: contrast(frame, around) };
}

// How far a check box stands out from the window round it: its most different pixel.
async function checkBoxContrast(page, selector) {
  const rect = await page.$eval(selector, (el) => { const r = el.querySelector('input').getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; });
  const rows = await shot(page, rect, 3);
  const around = mean(rows, 0, 0, 2, rows.length);
  return Math.max(...rows.slice(3, -3).flatMap((row) => row.slice(3, -3)).map((c) => contrast(c, around)));
}

// The colour of a title bar left of its close box.
async function barColour(page, selector) {
  const bar = await rectOf(page, `${selector} > .titlebar`);
  return mean(await shot(page, { x: bar.x + bar.width - 44, y: bar.y + bar.height / 2 - 1, width: 12, height: 2 }), 0, 0, 12, 2);
}

// The controls Tab reaches in a window, in the order the eye reads them down the screen: a row
// before the rows below it, and in a row from the left.
function columnOrder(page, win) {
  return page.$eval(windowSel(win), (element) => {
    const controls = [...element.querySelectorAll('.client [tabindex]')].filter((el) => el.tabIndex > 0 && !el.disabled && el.getClientRects().length)
      .map((el) => ({ name: `${element.dataset.window}.${el.closest('[data-name]').dataset.name}`, r: el.getBoundingClientRect() }));
    const sameRow = (a, b) => a.r.top < b.r.bottom - 4 && b.r.top < a.r.bottom - 4;
    return controls.sort((a, b) => (sameRow(a, b) ? a.r.left - b.r.left : a.r.top - b.r.top)).map((c) => c.name);
  });
}

// The window's controls in the order a screen reader's swipes reach them: Chromium's full tree
// walked from the window down, each node that is read taken to the control it stands in (a
// control holding no other), with where that control is drawn.
async function readingOrder(page, win) {
  const session = await page.createCDPSession();
  try {
    await session.send('Accessibility.enable');
    const { result } = await session.send('Runtime.evaluate', { expression: `document.querySelector(${JSON.stringify(windowSel(win))})` });
    const { node: domNode } = await session.send('DOM.describeNode', { objectId: result.objectId });
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const read = [];
    const walk = (n) => {
      if (!n.ignored && n.backendDOMNodeId) read.push(n.backendDOMNodeId);
      for (const id of n.childIds || []) if (byId.has(id)) walk(byId.get(id));
    };
    walk(nodes.find((n) => n.backendDOMNodeId === domNode.backendNodeId));
    const order = [];
    for (const backendNodeId of read) {
      const { object } = await session.send('DOM.resolveNode', { backendNodeId }).catch(() => ({}));
      if (!object?.objectId) continue;
      const { result: place } = await session.send('Runtime.callFunctionOn', {
        objectId: object.objectId, returnByValue: true,
        functionDeclaration: `function () {
          const control = (this.nodeType === 1 ? this : this.parentElement)?.closest('.client [data-name]');
          if (!control || control.querySelector('[data-name]') || !control.getClientRects().length) return null;
          const r = control.getBoundingClientRect();
          return { name: control.dataset.name, top: r.top, bottom: r.bottom, left: r.left };
        }`,
      });
      if (place.value && place.value.name !== order.at(-1)?.name) order.push(place.value);
    }
    return order;
  } finally {
    await session.detach().catch(() => {});
  }
}

// Where the reading order goes back up the drawn column: a control read after one drawn below it,
// or after one drawn to its right in the same row.
function readAgainstColumn(win, order) {
  const faults = [];
  const sameRow = (a, b) => a.top < b.bottom - 4 && b.top < a.bottom - 4;
  for (let i = 1; i < order.length; ++i) {
    const [a, b] = [order[i - 1], order[i]];
    if (sameRow(a, b) ? b.left < a.left - 1 : b.top < a.top) faults.push(`${win}: ${b.name} read after ${a.name}, drawn before it`);
  }
  return faults;
}

// What forced colours leave too faint in the game, as `where` ("chromium-dark") draws it.
async function forcedColourFaults(page, where, screenshots) {
  await page.addStyleTag({ content: '* { caret-color: transparent !important; }' });
  await page.mouse.move(1, 1);
  const faults = [];
  const atLeast = (what, ratio) => { if (!(ratio >= 3)) faults.push(`${where}: ${what}: ${ratio.toFixed(2)}:1`); };
  expect(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), `${where}: forced colours not in force`);
  const ring = async (what, selector, away) => {
    const { strong, needed } = await focusRing(page, selector, away, `${screenshots}/forced-${where}-${what.replace(/\W+/g, '-')}.png`);
    if (strong < needed) faults.push(`${where}: ${what}'s ring: ${strong} pixels stand out 3:1, wanted ${needed}`);
  };
  const gauge = await gaugeContrast(page, controlSel('MainForm', 'fame'));
  atLeast('the popularity\'s fill against its empty part', gauge.fill);
  atLeast('the popularity\'s frame against the window', gauge.frame);
  await ring('a price field', controlSel('MainForm', 'Edit1'), controlSel('MainForm', 'Button5'));
  await ring('a button', controlSel('MainForm', 'Button1'), controlSel('MainForm', 'Edit1'));
  await openDialog(page, 'Button3', 'PrzeciwnikForm');
  atLeast('Drabuł\'s popularity\'s fill', (await gaugeContrast(page, controlSel('PrzeciwnikForm', 'popularnosc_drabul'))).fill);
  // The dialog is the active window, the main window behind it is not: told apart 3:1.
  atLeast('the active title bar against an inactive one',
    contrast(await barColour(page, windowSel('PrzeciwnikForm')), await barColour(page, windowSel('MainForm'))));
  await page.screenshot({ path: `${screenshots}/forced-${where}.png` });
  await closeDialog(page, 'PrzeciwnikForm');
  await openDialog(page, 'Button1', 'ReklamaForm');
  atLeast('the check box against the window', await checkBoxContrast(page, controlSel('ReklamaForm', 'CheckBox1')));
  await ring('the check box', controlSel('ReklamaForm', 'CheckBox1'), controlSel('ReklamaForm', 'Button1'));
  await closeDialog(page, 'ReklamaForm');
  await openOptionsByKeys(page);
  await ring('the slider', controlSel('OpcjeForm', 'track'), controlSel('OpcjeForm', 'Button1'));
  await closeDialog(page, 'OpcjeForm');
  faults.push(...page.errors.map((e) => `${where}: page error ${e}`));
  return faults;
}

export const stories = {
  // Each window read from Chromium's full tree: no text standing alone is read again in a
  // control's name, description or value text, and every name the labels gave is still there.
  async 'every text read once'({ browser, url }) {
    const faults = await readOnce(browser, url, true);
    expect(faults.length === 0, faults.join('; '));
  },

  // The same for an English visitor, whose names are translated as wholes, not from the labels.
  async 'every text read once, in English'({ browser, url }) {
    const faults = await readOnce(browser, url, false);
    expect(faults.length === 0, faults.join('; '));
  },

  // The arrows on a dialog's buttons and check boxes go round it as Tab does: Right and Down on,
  // Left and Up back, round from the last to the first; a slider keeps its arrows, and Tab is
  // as it was.
  async 'the arrow keys move round a dialog'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    await setPaused(page, true);
    const faults = [];
    const press = async (key) => { await page.keyboard.press(key); return focusedName(page); };
    // Reklama, step by step from its OK, where it opens.
    await openDialog(page, 'Button1', 'ReklamaForm');
    const steps = [['ArrowDown', 'Button2'], ['ArrowRight', 'Button3'], ['ArrowUp', 'Button2'], ['ArrowLeft', 'Button1'],
      ['ArrowLeft', 'CheckBox1'], ['ArrowUp', 'Button7'], ['ArrowDown', 'CheckBox1'], ['ArrowRight', 'Button1'], ['Tab', 'Button2']];
    for (const [key, wanted] of steps) {
      const now = await press(key);
      if (now !== `ReklamaForm.${wanted}`) faults.push(`Reklama: ${key} went to ${now}, not ${wanted}`);
    }
    await closeDialog(page, 'ReklamaForm');
    // Every dialog: from each button or check box, the arrows reach what Tab and Shift+Tab reach.
    for (const [opener, win] of [['Button5', 'LokalForm'], ['Button3', 'PrzeciwnikForm'], ['Button2', 'HelpForm'], [null, 'OpcjeForm'], [null, 'AboutForm']]) {
      if (win === 'OpcjeForm') await openOptionsByKeys(page);
      else if (win === 'AboutForm') await openAbout(page);
      else await openDialog(page, opener, win);
      const ring = await tabRing(page);
      const focus = (name) => page.$eval(controlSel(...name.split('.')), (el) => (el.querySelector('input') || el).focus());
      for (let i = 0; i < ring.length; ++i) {
        await focus(ring[i]);
        if (!(await onPressable(page))) continue;
        const next = ring[(i + 1) % ring.length];
        const before = ring[(i - 1 + ring.length) % ring.length];
        for (const [key, wanted] of [['ArrowDown', next], ['ArrowRight', next], ['ArrowUp', before], ['ArrowLeft', before]]) {
          await focus(ring[i]);
          const now = await press(key);
          if (now !== wanted) faults.push(`${win}: ${key} from ${ring[i]} went to ${now}, not ${wanted}`);
        }
      }
      await closeDialog(page, win);
    }
    // The slider keeps its arrows: the position moves, the focus stays.
    await openOptionsByKeys(page);
    const position = () => page.$eval(controlSel('OpcjeForm', 'track'), (el) => el.value);
    const from = Number(await position());
    if ((await press('ArrowRight')) !== 'OpcjeForm.track') faults.push('Opcje: the arrow took the focus off the slider');
    if (Number(await position()) !== from + 1) faults.push(`Opcje: the slider at ${await position()} after the arrow from ${from}`);
    await closeDialog(page, 'OpcjeForm');
    // A box's buttons go round too: the new game's question, Tak and Nie.
    await page.focus(controlSel('MainForm', 'Edit1'));
    await page.keyboard.press('F2');
    await waitFor(page, () => document.activeElement.closest('.question'));
    await focusedBoxTakesKeys(page);
    const first = await focusedName(page);
    const second = await press('ArrowRight');
    if (first === second || !/^box (Tak|Nie)$/.test(second)) faults.push(`the question: ArrowRight from ${first} went to ${second}`);
    if ((await press('ArrowRight')) !== first) faults.push('the question: ArrowRight did not come round');
    if ((await press('ArrowLeft')) !== second) faults.push('the question: ArrowLeft did not come round');
    await page.keyboard.press('Escape');
    expect(faults.length === 0, faults.join('; '));
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },

  // Every kind of control shows a ring when it has the focus that stands out 3:1 or more from
  // what it covers, measured on screenshots; and only the window with the focus has its title
  // bar in the active colours.
  async 'a focus ring on every control, one active title bar'({ browser, url, screenshots }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    // The caret and the mouse's hints are not the ring.
    await page.addStyleTag({ content: '* { caret-color: transparent !important; }' });
    await page.mouse.move(1, 1);
    const faults = [];
    const ring = async (where, selector, away) => {
      const { strong, needed } = await focusRing(page, selector, away, `${screenshots}/focus-${where.replace(/\W+/g, '-')}.png`);
      if (strong < needed) faults.push(`${where}: ${strong} pixels of its ring stand out 3:1, wanted ${needed}`);
    };
    await ring('a price field', controlSel('MainForm', 'Edit1'), controlSel('MainForm', 'Button5'));
    await ring('a button', controlSel('MainForm', 'Button1'), controlSel('MainForm', 'Edit1'));
    await openDialog(page, 'Button1', 'ReklamaForm');
    await ring('a dialog\'s button', controlSel('ReklamaForm', 'Button3'), controlSel('ReklamaForm', 'Button1'));
    await ring('a check box', controlSel('ReklamaForm', 'CheckBox1'), controlSel('ReklamaForm', 'Button1'));
    await closeDialog(page, 'ReklamaForm');
    await openOptionsByKeys(page);
    await ring('the slider', controlSel('OpcjeForm', 'track'), controlSel('OpcjeForm', 'Button1'));
    await closeDialog(page, 'OpcjeForm');
    await openDialog(page, 'Button2', 'HelpForm');
    await ring('the help\'s text', controlSel('HelpForm', 'Memo1'), controlSel('HelpForm', 'Button1'));
    await closeDialog(page, 'HelpForm');
    await openAbout(page);
    await ring('the address', controlSel('AboutForm', 'Label6'), controlSel('AboutForm', 'Button1'));
    await closeDialog(page, 'AboutForm');
    // The page's own windows beside the game: the course's table and its close button, the list
    // of the game's boxes.
    await page.focus(controlSel('MainForm', 'Edit1'));
    await page.keyboard.press('F9');
    await waitFor(page, () => document.activeElement.closest('[data-window="Wykres"]'));
    await ring('the course\'s table', '[data-window="Wykres"] table', controlSel('MainForm', 'Edit1'));
    await ring('the course\'s close button', '[data-window="Wykres"] [data-name="close"]', controlSel('MainForm', 'Edit1'));
    await page.keyboard.press('Escape');
    await page.focus(controlSel('MainForm', 'Edit1'));
    await page.keyboard.press('F4');
    await waitFor(page, () => document.activeElement.closest('[data-window="WiadomosciForm"]'));
    await ring('the list of messages', '[data-window="WiadomosciForm"] .message-list', controlSel('MainForm', 'Edit1'));
    await page.keyboard.press('Escape');

    // The title bars: the main window's alone, then the dialog's, then a box's over it; a click
    // on the dialog makes it the active one again.
    const activeBars = async () => {
      const all = await page.$$eval('.window:not([hidden])', (els) => els.map((el) => (el.dataset.box ? `[data-box="${el.dataset.box}"]` : `[data-window="${el.dataset.window}"]`)));
      const active = [];
      for (const sel of all) if (await drawnActive(page, sel)) active.push(sel);
      return active.join(' ');
    };
    const bars = async (wanted, when) => { const now = await activeBars(); if (now !== wanted) faults.push(`${when}: drawn active ${now || 'none'}, wanted ${wanted}`); };
    await page.focus(controlSel('MainForm', 'Edit1'));
    await bars(windowSel('MainForm'), 'the main window alone');
    // A price emptied: its box comes and takes the focus.
    await page.$eval(controlSel('MainForm', 'Edit1'), (el) => el.select());
    await page.keyboard.press('Backspace');
    await waitFor(page, () => document.activeElement.closest('[data-box]'));
    const box = await page.$eval('[data-box]', (el) => `[data-box="${el.dataset.box}"]`);
    await bars(box, 'a box over the main window');
    await ring('a box\'s OK', `${box} [data-name="OK"]`, controlSel('MainForm', 'Edit2'));
    // A dialog opened beside it takes the focus, and the box stays open.
    await openDialog(page, 'Button1', 'ReklamaForm');
    await bars(windowSel('ReklamaForm'), 'Reklama opened beside the box');
    await page.screenshot({ path: `${screenshots}/active-title-bar.png` });
    // F6 goes to the box and brings it to the front: it is the active one again.
    await page.keyboard.press('F6');
    await bars(box, 'F6 to the box');
    await focusedBoxTakesKeys(page);
    await page.keyboard.press('Enter');
    await waitFor(page, () => !document.querySelector('[data-box]'));
    await bars(windowSel('ReklamaForm'), 'the box closed');
    await closeDialog(page, 'ReklamaForm');
    await bars(windowSel('MainForm'), 'Reklama closed');
    expect(faults.length === 0, faults.join('; '));
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },

  // A high-contrast theme, light and dark: Chromium's forced colours emulated through its
  // protocol, Firefox's own colours put over the page's. The gauges' fill, their frames, the check
  // boxes and the focus rings stand out 3:1 or more from what is round them, and the active title
  // bar from the inactive ones, measured on screenshots.
  async 'forced colours keep gauges, check boxes and rings in sight'({ browser, url, screenshots }) {
    const faults = [];
    for (const scheme of ['dark', 'light']) {
      let page;
      let own = null;
      if (browser.kuflomatName === 'firefox') {
        // Firefox forces its colours with the visitor's choice of text and background.
        const [text, ground] = scheme === 'dark' ? ['#ffffff', '#000000'] : ['#000000', '#ffffff'];
        own = await puppeteer.launch({ browser: 'firefox', executablePath: firefox, headless: true, protocolTimeout: 120000,
          extraPrefsFirefox: { 'intl.accept_languages': 'pl-PL,pl', 'media.volume_scale': '0.0', 'browser.display.document_color_use': 2,
            'browser.display.use_system_colors': false, 'browser.display.foreground_color': text, 'browser.display.background_color': ground } });
        Object.assign(own, { kuflomatName: 'firefox', kuflomatLocale: 'pl-PL' });
        page = await openGame(own, url, '?tempo=0.01');
      } else {
        page = await openGame(browser, url, '?tempo=0.01');
        const session = await page.createCDPSession();
        await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: scheme }] });
      }
      try {
        faults.push(...(await forcedColourFaults(page, `${browser.kuflomatName}-${scheme}`, screenshots)));
      } finally {
        if (own) await own.close().catch(() => {});
      }
    }
    expect(faults.length === 0, faults.join('; '));
  },

  // On a phone the Tab key goes down the column as it is drawn, in every window; on a screen the
  // window fits again, in the design's own order.
  async 'on a phone, Tab follows the column'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    await page.setViewport({ width: 360, height: 640 });
    await waitFor(page, () => document.body.classList.contains('phone'));
    const faults = [];
    const check = async (win) => {
      const drawn = await columnOrder(page, win);
      await page.$eval(controlSel(win, drawn[0].split('.')[1]), (el) => (el.querySelector('input') || el).focus());
      const ring = await tabRing(page);
      if (ring.join(' ') !== drawn.join(' ')) faults.push(`${win}: Tab goes ${ring.join(' ')}; the column reads ${drawn.join(' ')}`);
    };
    await check('MainForm');
    for (const [opener, win] of [['Button1', 'ReklamaForm'], ['Button5', 'LokalForm'], ['Button2', 'HelpForm']]) {
      await openDialog(page, opener, win);
      await check(win);
      await closeDialog(page, win);
    }
    await openByMenu(page, 'Gra1', 'Opcje1', 'OpcjeForm');
    await check('OpcjeForm');
    await closeDialog(page, 'OpcjeForm');
    await openByMenu(page, 'Pomoc1', 'Ebat1', 'AboutForm');
    await check('AboutForm');
    await closeDialog(page, 'AboutForm');
    // Back on a big screen: the design's order, the prices first.
    await page.setViewport({ width: 1280, height: 900 });
    await waitFor(page, () => !document.body.classList.contains('phone'));
    await page.focus(controlSel('MainForm', 'Edit1'));
    const ring = await tabRing(page);
    const design = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9', 'Edit10', 'Edit11', 'Edit12', 'Edit13',
      'Button1', 'Button2', 'Button3', 'Button5'].map((name) => `MainForm.${name}`);
    if (ring.join(' ') !== design.join(' ')) faults.push(`the big screen's Tab goes ${ring.join(' ')}`);
    expect(faults.length === 0, faults.join('; '));
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },

  // On a phone a screen reader's swipes go down the column as it is drawn, row by row, in every
  // window; on a screen the window fits, in the design's own order again.
  async 'on a phone, a screen reader reads down the column'({ browser, url }) {
    const page = await openGame(browser, url, '?tempo=0.01');
    const designed = (await readingOrder(page, 'MainForm')).map((c) => c.name).join(' ');
    await page.setViewport({ width: 360, height: 640 });
    await waitFor(page, () => document.body.classList.contains('phone'));
    const faults = [...readAgainstColumn('MainForm', await readingOrder(page, 'MainForm'))];
    for (const [opener, win] of [['Button1', 'ReklamaForm'], ['Button5', 'LokalForm'], ['Button3', 'PrzeciwnikForm'], ['Button2', 'HelpForm']]) {
      await openDialog(page, opener, win);
      faults.push(...readAgainstColumn(win, await readingOrder(page, win)));
      await closeDialog(page, win);
    }
    for (const [title, entry, win] of [['Gra1', 'Opcje1', 'OpcjeForm'], ['Pomoc1', 'Ebat1', 'AboutForm']]) {
      await openByMenu(page, title, entry, win);
      faults.push(...readAgainstColumn(win, await readingOrder(page, win)));
      await closeDialog(page, win);
    }
    await page.setViewport({ width: 1280, height: 900 });
    await waitFor(page, () => !document.body.classList.contains('phone'));
    const again = (await readingOrder(page, 'MainForm')).map((c) => c.name).join(' ');
    if (again !== designed) faults.push(`the big screen reads ${again}; it read ${designed}`);
    expect(faults.length === 0, faults.join('; '));
    equal(page.errors.length, 0, `page errors ${page.errors}`);
  },
};

export const locales = { 'every text read once, in English': 'en-US' };

// The keys and the drawing alike in both browsers.
export const browsers = {
  'the arrow keys move round a dialog': ['chromium', 'firefox'],
  'a focus ring on every control, one active title bar': ['chromium', 'firefox'],
  'forced colours keep gauges, check boxes and rings in sight': ['chromium', 'firefox'],
  'on a phone, Tab follows the column': ['chromium', 'firefox'],
};
