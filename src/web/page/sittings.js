// One sitting: the pause (the main window's caption and mark, and a spoken word when it starts and
// ends), a new game (asked first while the game is under way; a fresh page is a fresh game), the
// list of every box the game has shown, and the browser's own leave prompt while a game is under way.

import { desk, raise } from './desk.js';
import { restoreFocus } from './boxes.js';
import { markAccessKey, pressedLetter } from './access_keys.js';
import { guardKeys } from './key_guard.js';
import { translated } from './language.js';
import { makeDraggable } from './view.js';

const kPausedCaption = translated('Kuflomat - pauza');
const kPausedSpoken = translated('Pauza: gra stoi. Pause lub F8 wznawia grę.');
const kResumed = translated('Gra toczy się dalej');
const kResumedMs = 2000;

let underWay = true;  // until the end, or a new game chosen
let resumedTimer = 0;

// A reload by mistake would lose the game: the browser asks first, until the game has ended. As
// browsers do of their own accord, only once the player has touched the page.
window.addEventListener('beforeunload', (e) => {
  const touched = navigator.userActivation ? navigator.userActivation.hasBeenActive : true;
  if (!underWay || !touched) return;
  e.preventDefault();
  e.returnValue = '';
});

export function gameOver() { underWay = false; }

// What a screen reader says of its own accord: a polite live region outside every window.
export function announce(text) {
  let live = document.getElementById('spoken-news');
  if (!live) {
    live = document.createElement('div');
    live.id = 'spoken-news';
    live.className = 'unseen';
    live.setAttribute('role', 'status');
    live.setAttribute('aria-live', 'polite');
    document.body.append(live);
  }
  live.textContent = '';
  // A change the reader notices even when the same words come again.
  requestAnimationFrame(() => { live.textContent = text; });
}

export function paused(on) {
  const main = desk.main;
  if (!main) return;
  const caption = main.element.querySelector('.titlebar .caption');
  caption.textContent = on ? kPausedCaption : main.design.caption;
  document.title = on ? kPausedCaption : main.design.caption;
  main.element.classList.toggle('paused', on);
  let mark = main.element.querySelector('.pausemark');
  if (!mark) {
    mark = document.createElement('div');
    mark.className = 'pausemark';
    mark.setAttribute('aria-hidden', 'true');  // the live region says it
    main.client.append(mark);
  }
  clearTimeout(resumedTimer);
  mark.textContent = on ? translated('PAUZA') : kResumed;
  mark.hidden = false;
  if (!on) resumedTimer = setTimeout(() => { mark.hidden = true; }, kResumedMs);
  const entry = main.element.querySelector('.menuitem[data-name="Pauza1"]');
  if (entry) {
    entry.setAttribute('role', 'menuitemcheckbox');
    entry.setAttribute('aria-checked', String(on));
  }
  announce(on ? kPausedSpoken : kResumed);
}

function startAfresh() {
  underWay = false;
  window.location.reload();
}

// A box of its own, Tak and Nie, Nie the default: a question over the main window.
export function askNewGame(gameUnderWay) {
  if (!gameUnderWay) { startAfresh(); return; }
  if (document.querySelector('[data-box="nowa-gra"]')) return;
  const box = document.createElement('section');
  box.className = 'window box question';
  box.dataset.box = 'nowa-gra';
  box.setAttribute('role', 'alertdialog');
  box.setAttribute('aria-modal', 'true');
  box.setAttribute('aria-labelledby', 'nowa-gra-caption');
  box.setAttribute('aria-describedby', 'nowa-gra-text');
  box.innerHTML = '<div class="titlebar"><span class="caption" id="nowa-gra-caption" data-caption>Kuflomat - Nowa gra</span></div>' +
    '<div class="boxbody"><span class="boxicon question" role="img" aria-label="Pytanie"></span>' +
    '<div class="boxtext" id="nowa-gra-text" data-text>Zacząć nową grę? Ta gra przepadnie.</div></div>' +
    '<div class="boxbuttons"><button type="button" class="button" data-name="Tak">Tak</button>' +
    '<button type="button" class="button" data-name="Nie">Nie</button></div>';
  // In the visitor's language, once the box is made.
  box.querySelector('[data-caption]').textContent = translated('Kuflomat - Nowa gra');
  box.querySelector('.boxicon').setAttribute('aria-label', translated('Pytanie'));
  box.querySelector('[data-text]').textContent = translated('Zacząć nową grę? Ta gra przepadnie.');
  // Each answer's first letter chooses it, underlined, as the desktop's question does.
  for (const [name, text] of [['Tak', translated('Tak')], ['Nie', translated('Nie')]]) {
    const button = box.querySelector(`[data-name="${name}"]`);
    markAccessKey(button, text, text[0]);
    button.setAttribute('aria-keyshortcuts', text[0].toUpperCase());
  }
  const returnTo = document.activeElement;
  const answer = (yes) => {
    box.remove();
    if (yes) startAfresh();
    else if (returnTo && returnTo.isConnected) returnTo.focus({ preventScroll: true });
    else restoreFocus();
  };
  const tak = box.querySelector('[data-name="Tak"]');
  const nie = box.querySelector('[data-name="Nie"]');
  // The key that asked (held, or pressed twice) must not answer as well.
  guardKeys(box);
  tak.addEventListener('click', () => answer(true));
  nie.addEventListener('click', () => answer(false));
  box.addEventListener('keydown', (e) => {
    e.stopPropagation();
    if (e.key === 'Escape') { e.preventDefault(); answer(false); }
    else if (e.key === 'Tab' || e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
      e.preventDefault();
      (document.activeElement === tak ? nie : tak).focus();
    } else if (!e.ctrlKey && !e.metaKey && pressedLetter(e) === tak.dataset.accessKey) { e.preventDefault(); answer(true); }
    else if (!e.ctrlKey && !e.metaKey && pressedLetter(e) === nie.dataset.accessKey) { e.preventDefault(); answer(false); }
  });
  box.style.zIndex = raise();
  document.getElementById('boxes').append(box);
  const left = Math.max(0, (window.innerWidth - box.offsetWidth) / 2);
  const top = Math.max(0, (window.innerHeight - box.offsetHeight) / 2 - 60);
  box.style.left = `${Math.round(left + window.scrollX)}px`;
  box.style.top = `${Math.round(top + window.scrollY)}px`;
  nie.focus({ preventScroll: true });
}

// "Wiadomości": every box of this game, newest first; a list the arrows move through.
const shown = [];  // oldest first, as the module sends them
let list = null;
let listWindow = null;

function itemFor(message, index) {
  const item = document.createElement('div');
  item.className = 'message';
  item.id = `message-${index}`;
  item.setAttribute('role', 'option');
  item.setAttribute('aria-selected', 'false');
  const head = document.createElement('div');
  head.className = 'message-head';
  head.textContent = `Dzień ${message.day} · ${message.caption}`;
  const text = document.createElement('div');
  text.className = 'message-text';
  text.textContent = message.text;
  item.append(head, text);
  item.addEventListener('mousedown', () => choose(item));
  return item;
}

function choose(item) {
  if (!item) return;
  for (const other of list.querySelectorAll('[aria-selected="true"]')) other.setAttribute('aria-selected', 'false');
  item.setAttribute('aria-selected', 'true');
  list.setAttribute('aria-activedescendant', item.id);
  item.scrollIntoView({ block: 'nearest' });
}

function buildListWindow() {
  listWindow = document.createElement('section');
  listWindow.className = 'window messages';
  listWindow.dataset.window = 'WiadomosciForm';
  listWindow.setAttribute('role', 'dialog');
  listWindow.setAttribute('aria-labelledby', 'WiadomosciForm-caption');
  listWindow.innerHTML = '<div class="titlebar"><span class="caption" id="WiadomosciForm-caption">Wiadomości</span>' +
    '<button type="button" class="closebox" tabindex="-1" aria-label="Zamknij"></button></div>';
  listWindow.querySelector('.caption').textContent = translated('Wiadomości');
  listWindow.querySelector('.closebox').setAttribute('aria-label', translated('Zamknij'));
  list = document.createElement('div');
  list.className = 'message-list';
  list.tabIndex = 0;
  list.setAttribute('role', 'listbox');
  list.setAttribute('aria-label', translated('Wiadomości tej gry, od najnowszej'));
  listWindow.append(list);
  const close = () => { listWindow.hidden = true; restoreFocus(); };
  listWindow.querySelector('.closebox').addEventListener('click', close);
  listWindow.addEventListener('keydown', (e) => {
    const items = [...list.children];
    const here = items.findIndex((item) => item.getAttribute('aria-selected') === 'true');
    const page = Math.max(1, Math.floor(list.clientHeight / 60));
    const to = { ArrowDown: here + 1, ArrowUp: here - 1, Home: 0, End: items.length - 1, PageDown: here + page, PageUp: here - page }[e.key];
    if (e.key === 'Escape') close();
    else if (to !== undefined && items.length) choose(items[Math.max(0, Math.min(items.length - 1, to))]);
    else return;
    e.preventDefault();
    e.stopPropagation();
  });
  listWindow.addEventListener('mousedown', () => { listWindow.style.zIndex = raise(); });
  makeDraggable(listWindow, listWindow.querySelector('.titlebar'));
  listWindow.hidden = true;
  document.getElementById('desktop').append(listWindow);
  for (let i = 0; i < shown.length; ++i) list.prepend(itemFor(shown[i], i));
}

export function addMessages(json) {
  const fresh = JSON.parse(json);
  for (const message of fresh) {
    shown.push(message);
    if (list) list.prepend(itemFor(message, shown.length - 1));
  }
}

export function showMessages() {
  if (!listWindow) buildListWindow();
  const wasHidden = listWindow.hidden;
  listWindow.hidden = false;
  listWindow.style.zIndex = raise();
  if (wasHidden && desk.main) {
    // Beside the main window where the page has room, else over its right side.
    const frame = desk.main.element.getBoundingClientRect();
    const width = listWindow.offsetWidth;
    const right = frame.right + 8;
    const beside = frame.left - 8 - width;
    const left = right + width <= window.innerWidth ? right : beside >= 0 ? beside : window.innerWidth - width;
    listWindow.style.left = `${Math.round(Math.max(0, left) + window.scrollX)}px`;
    listWindow.style.top = `${Math.round(Math.max(0, frame.top) + window.scrollY)}px`;
  }
  if (!list.querySelector('[aria-selected="true"]')) choose(list.firstElementChild);
  list.focus({ preventScroll: true });
}
