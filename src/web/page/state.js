// The state the module sends: which windows are shown, and each control's text, value, check,
// enabled and shown state. A dialog shown blocks the main window and takes the focus; closed, it
// gives the focus back to what opened it.

import { restoreFocus } from './boxes.js';
import { busy } from './bridge.js';
import { setEnabled, setGauge } from './controls.js';
import { desk, raise } from './desk.js';
import { focusOutside, focusWithin, setFocusOutside, tabCycle } from './focus.js';
import { fitTexts, restretch } from './fit_texts.js';
import { readCaption, sayPosition } from './spoken.js';
import { centre } from './view.js';
import { buildControls } from './windows.js';

export function showState(state) {
  for (const [name, win] of desk.windows) {
    const shown = !!(state.shown[name] && state.shown[name].on);
    if (shown === !win.element.hidden) continue;
    if (shown) openWindow(win); else closeWindow(win);
  }
  for (const [name, controls] of Object.entries(state)) {
    const win = desk.windows.get(name);
    if (!win || name === 'shown') continue;
    // Each state is whole: a window not made yet keeps the last one for when it is.
    if (win.built) showControls(win, controls); else win.pending = controls;
  }
}

// The state of a window's controls, by their names.
export function showControls(win, controls) {
  for (const [controlName, props] of Object.entries(controls)) {
    const element = win.controls.get(controlName);
    if (element) applyProps(element, props, busy(win.name, controlName));
  }
}

// A control with the player's own changes still queued (`queued`) shows them, not the older state.
function applyProps(element, props, queued) {
  if ('text' in props && !queued) {
    const target = element.text || element;
    if (element instanceof HTMLInputElement) { if (element.value !== props.text) element.value = props.text; } else if (target.textContent !== props.text) {
      target.textContent = props.text;
      restretch(target);
    }
    if (element.reading) readCaption(element);
  }
  if ('value' in props) {
    if (element.classList.contains('gauge')) { if (Number(element.dataset.value) !== props.value) setGauge(element, props.value); } else if (!queued && Number(element.value) !== props.value) {
      element.value = props.value;
      if (element.type === 'range') sayPosition(element);
    }
  }
  if ('checked' in props && !queued && element.input.checked !== props.checked) element.input.checked = props.checked;
  if ('enabled' in props && element.hasAttribute('disabled') === props.enabled) setEnabled(element, props.enabled);
  if ('visible' in props && element.hidden === props.visible) {
    element.hidden = !props.visible;
    if (props.visible && element.dataset.src) { element.src = element.dataset.src; delete element.dataset.src; }
  }
}

// A dialog's controls are made when it is first shown, or when the page is idle after the main
// window is drawn, whichever comes first: the start draws the main window alone. The state the
// module sent for them meanwhile is theirs once they are made.
function ensureBuilt(win) {
  if (win.built) return;
  buildControls(win);
  if (win.pending) showControls(win, win.pending);
  win.pending = null;
}

// The dialogs not made yet, one at a time while the page is idle.
export function buildDialogsWhenIdle() {
  const idle = window.requestIdleCallback || ((run) => setTimeout(run, 0));
  const next = () => {
    const win = [...desk.windows.values()].find((w) => !w.built);
    if (!win) return;
    ensureBuilt(win);
    idle(next);
  };
  idle(next);
}

function openWindow(win) {
  ensureBuilt(win);
  win.element.hidden = false;
  if (win === desk.main) return;
  const main = desk.main;
  for (const img of win.element.querySelectorAll('img[data-src]:not([hidden])')) { img.src = img.dataset.src; delete img.dataset.src; }
  desk.dialog = win;
  // It gives the focus back to what opened it: the control the player used, or the one the
  // menu was entered from.
  win.opener = focusOutside();
  if (main.menu) main.menu.leave(false);
  main.element.inert = true;
  main.element.classList.add('blocked');
  win.element.style.zIndex = raise();
  fitTexts(win);
  centre(win.element);
  const first = tabCycle(win.element)[0];
  for (const memo of win.element.querySelectorAll('textarea')) { memo.scrollTop = 0; memo.setSelectionRange(0, 0); }
  (first || win.element).focus({ preventScroll: true });
}

function closeWindow(win) {
  const hadFocus = win.element.contains(document.activeElement);
  win.element.hidden = true;
  if (win !== desk.dialog) return;
  const main = desk.main;
  desk.dialog = null;
  main.element.inert = false;
  main.element.classList.remove('blocked');
  setFocusOutside(win.opener);
  win.opener = null;
  // A box in front keeps the focus; the opener has it back once the boxes are closed.
  if (hadFocus) focusWithin(main.element, focusOutside());
  else if (!document.activeElement || document.activeElement === document.body) restoreFocus();
}
