// Where the focus goes: Tab's way round a window, the control a closed box or dialog gives the
// focus back to, and whether a window's own keys act now.

import { desk } from './desk.js';

// The control outside the message boxes and menus that last had the focus: a box closed, the
// focus goes back to it.
let outside = null;
document.addEventListener('focusin', (e) => {
  const target = e.target;
  // The page's own windows beside the game ("Wykres", "Najlepsze wyniki") count as windows here.
  if (target instanceof Element && target.closest('.window:not(.box), .own-window') && !target.closest('.menubar')) outside = target;
});
export const focusOutside = () => outside;
export const setFocusOutside = (element) => { outside = element; };

// The controls Tab reaches in a window, in order: enabled, shown, in the design's tab order.
export function tabCycle(element) {
  return [...element.querySelectorAll('[tabindex]')]
    .filter((el) => el.tabIndex > 0 && !el.disabled && el.offsetParent)
    .sort((a, b) => a.tabIndex - b.tabIndex);
}

function focusable(el) {
  return !!el && el.isConnected && !el.disabled && !el.closest('[hidden], [inert]') && el.getClientRects().length > 0;
}

// Focuses `preferred` when it can take the focus inside `element`, else the window's first control.
export function focusWithin(element, preferred) {
  const target = focusable(preferred) && element.contains(preferred) ? preferred : tabCycle(element)[0] || element;
  target.focus({ preventScroll: true });
}

// The window that takes the player's input now: the shown dialog, else the main window.
export function inputWindow() {
  return desk.dialog ? desk.dialog.element : desk.main && desk.main.element;
}

// Whether the window's own keys (its menu's, its shortcuts) act now: it takes input, and the
// focus is in it rather than in a message box or another window.
export function takesKeys(win) {
  if (win.element.hidden || win.element.inert || win.element.closest('[inert]') || document.body.classList.contains('ended')) return false;
  const focused = document.activeElement;
  // The page's own windows belong to the main window: its keys act from them too.
  const own = win === desk.main && focused && focused.closest('.own-window');
  return !focused || focused === document.body || win.element.contains(focused) || !!own;
}

// The arrow keys on a dialog's button or check box move the focus round the dialog as Tab does,
// Right and Down to the next control, Left and Up to the one before, as the desktop's buttons do
// in any window; a field, the slider or the help's text keeps its arrows for itself.
const arrowSteps = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };
document.addEventListener('keydown', (e) => {
  const step = arrowSteps[e.key];
  const target = e.target;
  if (!step || e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !(target instanceof HTMLElement)) return;
  const pressable = target instanceof HTMLButtonElement || (target instanceof HTMLInputElement && target.type === 'checkbox');
  const win = target.closest('.window');
  if (!pressable || !win || win.matches('.main, .messages')) return;
  // A message box has no tab order of its own: its buttons go round in the order they stand.
  const order = win.classList.contains('box') ? [...win.querySelectorAll('.boxbuttons button:not([disabled])')] : tabCycle(win);
  const at = order.indexOf(target);
  if (at < 0) return;
  e.preventDefault();
  order[(at + step + order.length) % order.length].focus({ preventScroll: true });
});

// Which window is active, as the classic look draws it: the window, dialog or box that holds the
// focus (or was last clicked) has its title bar in the active colours, every other one in the
// inactive greys; none does while the browser's own window is in the background.
let active = null;

function activate(win) {
  if (win === active) return;
  if (active) active.classList.remove('active');
  active = win && win.isConnected ? win : null;
  if (active) active.classList.add('active');
}

const windowOf = (node) => (node instanceof Element ? node.closest('.window') : null);

document.addEventListener('focusin', (e) => activate(windowOf(e.target)));
// A click on a window activates it, wherever the focus goes.
document.addEventListener('mousedown', (e) => { if (windowOf(e.target)) activate(windowOf(e.target)); }, true);
window.addEventListener('blur', () => { if (active) active.classList.remove('active'); });
window.addEventListener('focus', () => { if (active) active.classList.add('active'); else activate(windowOf(document.activeElement)); });
// A window closed while active: the one the focus lands in next takes over.
new MutationObserver(() => { if (active && (!active.isConnected || active.hidden)) activate(windowOf(document.activeElement)); })
  .observe(document.documentElement, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
