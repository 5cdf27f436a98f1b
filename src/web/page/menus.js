// A window's menu bar, by mouse and by keys as on the desktop: the arrows move, Enter or Space
// chooses, an entry's first letter chooses it, Escape steps back and at last gives the focus back
// to where it was (menu_keys.js leads into it).

import { markAccessKey, pressedLetter } from './access_keys.js';
import { Kind, post } from './bridge.js';
import { focusWithin } from './focus.js';
import { listenForWindowKeys, menuKey } from './menu_keys.js';

const titleOf = (head) => head.firstChild;
const entriesOf = (head) => [...head.querySelectorAll('.menuitem')];
const letterOf = (element) => element.textContent[0].toLocaleLowerCase('pl');

function makeElement(tag, className, role) {
  const element = document.createElement(tag);
  element.className = className;
  element.setAttribute('role', role);
  return element;
}

export class MenuBar {
  constructor(win, menus) {
    this.win = win;
    this.heads = [];
    this.keyed = [];  // [key, entry name] for every shortcut key of the entries
    this.open = null;
    this.returnTo = null;
    this.bar = makeElement('div', 'menubar', 'menubar');
    for (const menu of menus) this.addMenu(menu);
    this.bar.addEventListener('keydown', (e) => this.onKey(e));
    this.bar.addEventListener('focusout', (e) => {
      // The focus gone elsewhere (a click, a box): the menu closes, and nothing is given back.
      if (!this.bar.contains(e.relatedTarget) && e.relatedTarget) this.leave(false);
    });
    document.addEventListener('mousedown', (e) => { if (this.open && !this.open.contains(e.target)) this.close(); });
    listenForWindowKeys(this);
  }

  active() { return this.bar.contains(document.activeElement); }

  close() {
    if (!this.open) return;
    this.open.classList.remove('open');
    titleOf(this.open).setAttribute('aria-expanded', 'false');
    this.open = null;
  }

  // Drops a menu, and focuses its entry `at` (from the end when negative) if given.
  drop(head, at) {
    if (this.open !== head) {
      this.close();
      head.classList.add('open');
      titleOf(head).setAttribute('aria-expanded', 'true');
      this.open = head;
    }
    const entries = entriesOf(head);
    if (at !== undefined && entries.length) entries[(at + entries.length) % entries.length].focus({ preventScroll: true });
  }

  // Into the menu bar from wherever the focus is; it goes back there on leaving.
  enter(head, dropIt) {
    if (!this.active()) this.returnTo = document.activeElement;
    this.bar.classList.add('keys');
    titleOf(head).tabIndex = 0;
    titleOf(head).focus({ preventScroll: true });
    if (dropIt) this.drop(head, 0);
  }

  leave(giveBack) {
    this.close();
    this.bar.classList.remove('keys');
    for (const head of this.heads) titleOf(head).tabIndex = -1;
    const back = this.returnTo;
    this.returnTo = null;
    if (giveBack && this.active()) focusWithin(this.win.element, back);
  }

  addMenu(menu) {
    const head = makeElement('div', 'menu', 'none');
    const title = makeElement('button', 'menutitle', 'menuitem');
    title.type = 'button';
    title.dataset.name = menu.name;
    title.id = `${this.win.name}-${menu.name}`;
    title.textContent = menu.text;
    title.tabIndex = -1;  // not on Tab's way: F10 and Alt lead to the menu
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    title.setAttribute('aria-keyshortcuts', `Alt+${menu.text[0].toUpperCase()}`);
    const list = makeElement('div', 'menulist', 'menu');
    list.setAttribute('aria-labelledby', title.id);
    for (const item of menu.items) list.append(item.separator ? this.makeSeparator(item) : this.makeEntry(item));
    title.addEventListener('mousedown', () => { if (!this.active()) this.returnTo = document.activeElement; });
    title.addEventListener('click', () => {
      const wasOpen = this.open === head;
      this.close();
      if (!wasOpen) this.drop(head);
    });
    title.addEventListener('mouseenter', () => { if (this.open && this.open !== head) this.drop(head, this.active() ? 0 : undefined); });
    head.append(title, list);
    this.bar.append(head);
    this.heads.push(head);
  }

  makeSeparator(item) {
    const line = document.createElement('hr');
    line.dataset.name = item.name;
    return line;
  }

  makeEntry(item) {
    const entry = makeElement('button', 'menuitem', 'menuitem');
    entry.type = 'button';
    entry.dataset.name = item.name;
    const label = document.createElement('span');
    label.className = 'entrytext';
    markAccessKey(label, item.text, item.accessKey);
    entry.append(label);
    if (label.dataset.accessKey) entry.dataset.accessKey = label.dataset.accessKey;
    entry.tabIndex = -1;
    const keys = (item.keys || []).map(menuKey);
    if (keys.length) {
      // Shown beside the entry as on the desktop: its first key.
      const hint = document.createElement('span');
      hint.className = 'shortcut';
      hint.setAttribute('aria-hidden', 'true');
      hint.textContent = keys[0].shown;
      entry.append(hint);
      for (const k of keys) this.keyed.push([k, item.name]);
    }
    // The shortcut keys, then the letter that chooses the entry in its open menu.
    const spoken = [...keys.map((k) => k.spoken), ...(entry.dataset.accessKey ? [entry.dataset.accessKey.toUpperCase()] : [])];
    if (spoken.length) entry.setAttribute('aria-keyshortcuts', spoken.join(' '));
    entry.addEventListener('click', () => { this.leave(true); post(Kind.Click, this.win.name, item.name); });
    entry.addEventListener('mouseenter', () => { if (this.bar.classList.contains('keys')) entry.focus({ preventScroll: true }); });
    return entry;
  }

  onKey(e) {
    const head = e.target.closest('.menu');
    if (!head || e.altKey || e.ctrlKey || e.metaKey) return;
    if (this.navigate(e, head)) { e.preventDefault(); e.stopPropagation(); }
  }

  // A key in the menu bar, on a title or in a dropped menu; false if it is not the menu's.
  navigate(e, head) {
    const { heads } = this;
    const inList = e.target.classList.contains('menuitem');
    const entries = entriesOf(head);
    const here = entries.indexOf(e.target);
    const beside = (step) => heads[(heads.indexOf(head) + step + heads.length) % heads.length];
    switch (e.key) {
      case 'ArrowLeft':
      case 'ArrowRight': {
        const next = beside(e.key === 'ArrowLeft' ? -1 : 1);
        const wasOpen = !!this.open;
        this.enter(next, false);
        if (wasOpen) this.drop(next, 0);
        return true;
      }
      case 'ArrowDown': if (inList) entries[(here + 1) % entries.length].focus(); else this.drop(head, 0); return true;
      case 'ArrowUp': if (inList) entries[(here - 1 + entries.length) % entries.length].focus(); else this.drop(head, -1); return true;
      case 'Home': if (inList) entries[0].focus(); else this.enter(heads[0], false); return true;
      case 'End': if (inList) entries.at(-1).focus(); else this.enter(heads.at(-1), false); return true;
      case 'Enter':
      case ' ':
        if (inList) e.target.click(); else this.drop(head, 0);
        return true;
      case 'Escape':
        if (inList) { this.close(); titleOf(head).focus(); } else this.leave(true);
        return true;
      case 'Tab': this.leave(true); return true;
      default: return this.chooseByLetter(e, inList, entries);
    }
  }

  // A title's first letter drops its menu, an entry's access key chooses it.
  chooseByLetter(e, inList, entries) {
    const letter = e.key.length === 1 ? pressedLetter(e) : '';
    const entry = inList && entries.find((el) => el.dataset.accessKey === letter);
    const other = !inList && this.heads.find((h) => letterOf(titleOf(h)) === letter);
    if (entry) entry.click(); else if (other) this.enter(other, true); else return false;
    return true;
  }
}
