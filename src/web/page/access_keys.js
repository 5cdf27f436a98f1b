// Access keys, as on the desktop: a dialog's button and a menu entry carry a letter of their text,
// underlined. Alt with it presses the dialog's button (Alt and a menu title's letter already open
// the main window's menus, which a dialog keeps inert); in an open menu the letter alone chooses
// its entry (menus.js).

// Writes `text` into `element` with the first letter that is `key`, in either case, underlined,
// and keeps the key on the element; a text without that letter is written plain.
export function markAccessKey(element, text, key) {
  const at = key ? text.toLocaleLowerCase().indexOf(key.toLocaleLowerCase()) : -1;
  if (at < 0) { element.textContent = text; return; }
  const letter = document.createElement('span');
  letter.className = 'accesskey';
  letter.textContent = text.slice(at, at + key.length);
  element.replaceChildren(text.slice(0, at), letter, text.slice(at + key.length));
  element.dataset.accessKey = key.toLocaleLowerCase();
}

// The key a key press is, as an access key: the letter on the key, whatever Alt makes of it.
export function pressedLetter(e) {
  if (/^Key[A-Z]$/.test(e.code)) return e.code.slice(3).toLowerCase();
  return e.key.length === 1 ? e.key.toLocaleLowerCase() : '';
}

// Alt with a button's access key presses it while the dialog `element` takes the keys.
export function listenForAccessKeys(element) {
  element.addEventListener('keydown', (e) => {
    if (!e.altKey || e.ctrlKey || e.metaKey || (e.getModifierState && e.getModifierState('AltGraph'))) return;
    const letter = pressedLetter(e);
    const button = letter && [...element.querySelectorAll('button[data-access-key]')]
      .find((b) => b.dataset.accessKey === letter && !b.disabled && b.offsetParent !== null);
    if (!button) return;
    e.preventDefault();
    e.stopPropagation();
    button.focus({ preventScroll: true });
    button.click();
  });
}
