// The controls of the designs: one builder for each kind, and the few changes the game makes to
// them (enabled, a gauge's value).

import { markAccessKey } from './access_keys.js';
import { Kind, post } from './bridge.js';
import { addHint } from './hints.js';
import { nameControl, sayPosition, spokenName } from './spoken.js';

const fontFamilies = {
  'MS Sans Serif': "'Kuflomat Sans', 'Liberation Sans', sans-serif",
  'Times New Roman': "'Kuflomat Serif', 'Liberation Serif', serif",
  Impact: "'Kuflomat Display', 'PT Sans Narrow', sans-serif",
};

export function applyFont(element, font) {
  if (!font) return;
  if (font.family) element.style.fontFamily = fontFamilies[font.family] || font.family;
  if (font.size) element.style.fontSize = `${font.size}px`;
  element.style.fontWeight = font.bold || font.family === 'Impact' ? 'bold' : 'normal';
  element.style.textDecoration = font.underline ? 'underline' : 'none';
  if (font.colour) element.style.color = font.colour;
}

function place(element, c) {
  element.style.left = `${c.left}px`;
  element.style.top = `${c.top}px`;
  if (c.width !== undefined && !c.autoSize) element.style.width = `${c.width}px`;
  if (c.height !== undefined) element.style.height = `${c.height}px`;
}

function buildLabel(win, c) {
  const element = document.createElement('span');
  element.className = c.wordWrap ? 'label wrap' : 'label';
  element.textContent = c.text || '';
  if (c.onClick) {
    // An address: a link that Tab reaches and Enter follows.
    element.classList.add('link');
    element.setAttribute('role', 'link');
    element.addEventListener('click', () => post(Kind.Click, win.name, c.name));
    element.addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); post(Kind.Click, win.name, c.name); } });
    element.focusable = true;
  }
  return element;
}

function buildEdit(win, c) {
  const element = document.createElement('input');
  element.type = 'text';
  element.className = 'edit';
  element.value = c.text || '';
  element.spellcheck = false;
  element.autocomplete = 'off';
  // A price: a phone shows its keypad of digits and the separator.
  element.inputMode = 'decimal';
  // A longer paste is cut, as the desktop's field cuts it.
  if (c.maxLength) element.maxLength = c.maxLength;
  element.addEventListener('input', () => post(Kind.Text, win.name, c.name, element.value));
  return element;
}

function buildButton(win, c) {
  const element = document.createElement('button');
  element.type = 'button';
  element.className = 'button';
  markAccessKey(element, c.text || '', c.accessKey);
  if (element.dataset.accessKey) element.setAttribute('aria-keyshortcuts', `Alt+${element.dataset.accessKey.toUpperCase()}`);
  element.addEventListener('click', () => post(Kind.Click, win.name, c.name));
  // A button that is nobody's default (c.enter 'never') is still pressed by Enter while it has the
  // focus, as Space presses it and as on the desktop: the browser's own press of a focused button.
  return element;
}

function buildCheckBox(win, c) {
  const element = document.createElement('label');
  element.className = 'checkbox';
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.checked = !!c.checked;
  box.addEventListener('change', () => post(Kind.Check, win.name, c.name, box.checked ? 1 : 0));
  const caption = document.createElement('span');
  caption.className = 'text';
  caption.textContent = c.text || '';
  element.append(box, caption);
  element.input = box;
  element.text = caption;
  return element;
}

function buildTrackBar(win, c) {
  const element = document.createElement('input');
  element.type = 'range';
  element.className = 'track';
  element.min = c.min ?? 1;
  element.max = c.max ?? 10;
  element.step = 1;
  element.value = c.value ?? c.min ?? 1;
  // A tick mark at every position.
  const ticks = document.createElement('datalist');
  ticks.id = `${win.name}-${c.name}-ticks`;
  for (let i = Number(element.min); i <= Number(element.max); ++i) ticks.append(new Option('', String(i)));
  element.setAttribute('list', ticks.id);
  element.ticks = ticks;
  element.addEventListener('input', () => { sayPosition(element); post(Kind.Slide, win.name, c.name, element.value); });
  element.addEventListener('keydown', (e) => {
    // The page keys move by two.
    const page = c.pageStep || 1;
    const step = e.key === 'PageUp' ? -page : e.key === 'PageDown' ? page : 0;
    if (!step) return;
    e.preventDefault();
    element.value = Math.min(element.max, Math.max(element.min, Number(element.value) + step));
    sayPosition(element);
    post(Kind.Slide, win.name, c.name, element.value);
  });
  return element;
}

function buildGauge(win, c) {
  // A read-only progress bar: its value is read from the role, so the two drawn copies of the
  // percentage (black on white, white on black) are not read at all.
  const element = document.createElement('div');
  element.className = 'gauge';
  element.setAttribute('role', 'progressbar');
  element.setAttribute('aria-valuemin', '0');
  element.setAttribute('aria-valuemax', '100');
  const fill = document.createElement('div');
  fill.className = 'fill';
  const percents = ['percent', 'percent inverse'].map((className) => {
    const percent = document.createElement('span');
    percent.className = className;
    percent.setAttribute('aria-hidden', 'true');
    return percent;
  });
  // Made one by one: the HTML parser's first fragment costs more at start than the three nodes.
  element.append(fill, ...percents);
  setGauge(element, c.value ?? 0);
  return element;
}

function buildImage(win, c) {
  const element = document.createElement('img');
  element.className = 'picture';
  element.alt = spokenName(c);
  element.draggable = false;
  if (c.lazy) element.dataset.src = c.picture;
  else element.src = c.picture;
  return element;
}

function buildMemo(win, c) {
  const element = document.createElement('textarea');
  element.className = 'memo';
  element.readOnly = true;
  // The design's lines, kept for the screen the window fits; the phone flows them (phone.js).
  element.designText = c.text || '';
  element.value = element.designText;
  return element;
}

function buildPanel(win, c) {
  const element = document.createElement('div');
  element.className = c.highlight ? 'panel header' : 'panel';
  return element;
}

function buildGroupBox(win, c) {
  // A frame with its caption on the top edge; its children are placed from its corner.
  const element = document.createElement('div');
  element.className = 'groupbox';
  element.setAttribute('role', 'group');
  const caption = document.createElement('span');
  caption.className = 'groupcaption';
  caption.id = `${win.name}-${c.name}-caption`;
  caption.textContent = c.text || '';
  element.setAttribute('aria-labelledby', caption.id);
  element.append(caption);
  return element;
}

function buildBevel(win, c) {
  const element = document.createElement('div');
  element.className = `bevel ${c.edge || 'top'}`;
  element.setAttribute('role', 'separator');
  return element;
}

const builders = {
  label: buildLabel, edit: buildEdit, button: buildButton, checkbox: buildCheckBox, track: buildTrackBar,
  gauge: buildGauge, image: buildImage, memo: buildMemo, panel: buildPanel, groupbox: buildGroupBox, bevel: buildBevel,
};

// A control of window `win` as its design `c` has it.
export function makeControl(win, c) {
  const element = (builders[c.kind] || (() => document.createElement('div')))(win, c);
  element.dataset.name = c.name;
  element.classList.add('control');
  place(element, c);
  applyFont(element, c.font);
  if (c.enabled === false) setEnabled(element, false);
  if (c.visible === false) element.hidden = true;
  if (c.cursor) element.style.cursor = c.cursor;
  if (c.hint) addHint(element, c.hint);
  nameControl(win, element, c);
  return element;
}

export function setEnabled(element, enabled) {
  const target = element.input || element;
  if (enabled) { element.removeAttribute('disabled'); target.disabled = false; } else { element.setAttribute('disabled', ''); target.disabled = true; }
}

export function setGauge(element, value) {
  element.dataset.value = value;
  element.querySelector('.fill').style.width = `${value}%`;
  for (const text of element.querySelectorAll('.percent')) text.textContent = `${value}%`;
  element.setAttribute('aria-valuenow', String(value));
  element.querySelector('.inverse').style.clipPath = `inset(0 ${100 - value}% 0 0)`;
}
