// Message boxes: any number, never blocking the page. Each takes the focus when it comes; Tab and
// F6 go round the open ones, newest first, and back into the window.

import { Kind, post } from './bridge.js';
import { desk, raise } from './desk.js';
import { focusOutside, focusWithin, inputWindow } from './focus.js';
import { guardKeys } from './key_guard.js';
import { translated } from './language.js';
import { makeDraggable } from './view.js';

const iconNames = ['info', 'warning', 'stop'];
// What a screen reader says for each icon, before the box's text.
const iconWords = { info: translated('Informacja'), warning: translated('Ostrzeżenie'), stop: translated('Błąd') };

const boxLayer = document.getElementById('boxes');
const boxes = new Map();
let cascade = 0;

// Read as an alert: its caption, then the kind of its icon and its text. Not modal: the game's
// boxes block nothing, every window behind them goes on taking input.
function buildBox(id, text, caption, icon) {
  const box = document.createElement('section');
  box.className = 'window box';
  box.dataset.box = String(id);
  box.setAttribute('role', 'alertdialog');
  box.setAttribute('aria-labelledby', `box-${id}-caption`);
  box.setAttribute('aria-describedby', `box-${id}-icon box-${id}-text`);
  box.innerHTML = '<div class="titlebar"><span class="caption" data-caption></span>' +
    '<button type="button" class="closebox" tabindex="-1" aria-label="Zamknij"></button></div>' +
    '<div class="boxbody"><span class="boxicon" role="img"></span><div class="boxtext" data-text></div></div>' +
    '<div class="boxbuttons"><button type="button" class="button" data-name="OK">OK</button></div>';
  const kind = iconNames[icon] || 'info';
  box.querySelector('[data-caption]').textContent = caption;
  box.querySelector('[data-caption]').id = `box-${id}-caption`;
  box.querySelector('[data-text]').textContent = text;
  box.querySelector('[data-text]').id = `box-${id}-text`;
  box.querySelector('.boxicon').classList.add(kind);
  box.querySelector('.boxicon').id = `box-${id}-icon`;
  box.querySelector('.boxicon').setAttribute('aria-label', iconWords[kind]);
  box.querySelector('.closebox').setAttribute('aria-label', translated('Zamknij'));
  box.dataset.icon = kind;
  return box;
}

function listenToBox(id, box) {
  const close = () => {
    if (!boxes.has(id)) return;
    dropBox(id);
    post(Kind.BoxClosed, '', id);
  };
  box.querySelector('[data-name="OK"]').addEventListener('click', close);
  box.querySelector('.closebox').addEventListener('click', close);
  box.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' || (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement))) { e.preventDefault(); close(); }
    else if (e.key === 'Tab' || e.key === 'F6') {
      // On round the open boxes, newest first, and back into the window.
      e.preventDefault();
      const open = openBoxes();
      const next = open[open.indexOf(box) + (e.shiftKey ? -1 : 1)];
      if (next) focusBox(next);
      else if (inputWindow() && !inputWindow().inert) focusWithin(inputWindow(), focusOutside());
    }
  });
  box.addEventListener('mousedown', () => { box.style.zIndex = raise(); });
}

// Cascade from the centre of the screen, a step down and right for each further box. A box as
// big as the screen stays on it whole.
function placeBox(box) {
  const step = 22 * (cascade++ % 12);
  const left = Math.max(0, Math.min(window.innerWidth - box.offsetWidth, (window.innerWidth - box.offsetWidth) / 2 + step));
  const top = Math.max(0, Math.min(window.innerHeight - box.offsetHeight, (window.innerHeight - box.offsetHeight) / 2 - 60 + step));
  box.style.left = `${Math.round(left + window.scrollX)}px`;
  box.style.top = `${Math.round(top + window.scrollY)}px`;
}

export function addBox(id, text, caption, icon) {
  const box = buildBox(id, translated(text), translated(caption), icon);
  guardKeys(box);
  listenToBox(id, box);
  box.style.zIndex = raise();
  boxLayer.append(box);
  placeBox(box);
  makeDraggable(box, box.querySelector('.titlebar'));
  boxes.set(id, box);
  if (boxes.size === 1) cascade = 1;
  // It takes the focus, as a new window does on the desktop; an open menu closes first.
  if (desk.main && desk.main.menu) desk.main.menu.leave(false);
  box.querySelector('[data-name="OK"]').focus({ preventScroll: true });
}

// A box gone: the focus, if it had it, to the next open box or back where it was.
export function dropBox(id) {
  const box = boxes.get(id);
  if (!box) return;
  const hadFocus = box.contains(document.activeElement);
  box.remove();
  boxes.delete(id);
  if (hadFocus || document.activeElement === document.body) restoreFocus();
}

// The boxes that take input, newest first.
export function openBoxes() {
  return [...boxes.values()].filter((box) => !box.inert).reverse();
}

export function focusBox(box) {
  box.style.zIndex = raise();
  box.querySelector('[data-name="OK"]').focus({ preventScroll: true });
}

// The focus to the newest open box that takes input, or else back into the window it came from.
export function restoreFocus() {
  const newest = openBoxes()[0];
  if (newest) { focusBox(newest); return; }
  const element = inputWindow();
  // Back into the page's own window beside the game, when the focus was there and no dialog waits.
  const back = focusOutside();
  if (back && back.isConnected && back.closest('.own-window:not([hidden])') && element === desk.main?.element && !element.inert) {
    back.focus({ preventScroll: true });
    return;
  }
  if (element && !element.hidden && !element.inert) focusWithin(element, focusOutside());
}

// At the nesting limit only the newest box takes input.
export function lockInput(id) {
  desk.element.inert = !!id;
  for (const [boxId, box] of boxes) box.inert = !!id && boxId !== id;
  if (id && boxes.has(id) && !boxes.get(id).contains(document.activeElement)) focusBox(boxes.get(id));
}

// The end of the game: the boxes go with the windows.
export function hideBoxes() {
  boxLayer.hidden = true;
}
