// A window's keys for its menu bar and its entries, acting only while the window takes the
// player's input: F10 or a tap of Alt into the menu bar (and out again), Alt and a title's first
// letter to drop that menu, and each entry's own shortcut keys from the design's menu table.

import { Kind, post } from './bridge.js';
import { takesKeys } from './focus.js';

const modifiers = [['ctrl', 'Control', 'ctrlKey'], ['alt', 'Alt', 'altKey'], ['shift', 'Shift', 'shiftKey'], ['meta', 'Meta', 'metaKey']];

// A key of the design's menu table ("F1", "Ctrl+Q"): the text shown beside its entry, the key as
// a screen reader is told it, and whether a key press is it.
export function menuKey(text) {
  const parts = text.split('+');
  const name = parts.pop();
  const held = new Set(parts.map((part) => part.toLowerCase()));
  const spoken = [...modifiers.filter(([m]) => held.has(m)).map(([, word]) => word), name].join('+');
  // A letter or a digit by its place on the keyboard, whatever the layout makes of it.
  const code = /^[A-Z]$/.test(name) ? `Key${name}` : /^[0-9]$/.test(name) ? `Digit${name}` : '';
  const matches = (e) => modifiers.every(([m, , flag]) => e[flag] === held.has(m)) &&
    (code ? e.code === code || e.key.toUpperCase() === name : e.key === name);
  return { shown: text, spoken, matches };
}

// The document's keys for the menu bar `menus` of its window.
export function listenForWindowKeys(menus) {
  const { win } = menus;
  let altAlone = false;
  const toggle = () => { if (menus.active()) menus.leave(true); else menus.enter(menus.heads[0], false); };
  const mnemonic = (e) => menus.heads.find((h) => e.code === `Key${h.firstChild.textContent[0].toUpperCase()}`);
  document.addEventListener('keydown', (e) => {
    altAlone = e.key === 'Alt' && !e.repeat && !e.ctrlKey && !e.shiftKey && !e.metaKey;
    if (!takesKeys(win)) return;
    const plain = !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey;
    const shortcut = menus.keyed.find(([k]) => k.matches(e));
    let handled = true;
    if (e.key === 'F10' && plain) {
      toggle();
    } else if (e.altKey && !e.ctrlKey && !e.metaKey && !(e.getModifierState && e.getModifierState('AltGraph')) && mnemonic(e)) {
      menus.enter(mnemonic(e), true);
    } else if (shortcut) {
      if (menus.active()) menus.leave(true);
      post(Kind.Click, win.name, shortcut[1]);
    } else {
      handled = false;
    }
    if (handled) { e.preventDefault(); e.stopPropagation(); }
  }, true);
  document.addEventListener('keyup', (e) => {
    if (e.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    if (!takesKeys(win)) return;
    e.preventDefault();
    toggle();
  }, true);
}
