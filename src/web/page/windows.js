// The windows, built from their designs when the module starts: a title bar, a menu bar for the
// main window, the controls in the client area, Tab's way round them and the window's own keys.

import { listenForAccessKeys } from './access_keys.js';
import { focusBox, openBoxes } from './boxes.js';
import { Kind, post } from './bridge.js';
import { applyFont, makeControl } from './controls.js';
import { desk, raise } from './desk.js';
import { focusWithin, tabCycle } from './focus.js';
import { translated } from './language.js';
import { MenuBar } from './menus.js';
import { preparePhone } from './phone.js';
import { hideReadLabels } from './spoken.js';
import { centre, makeDraggable } from './view.js';

function buildTitleBar(design) {
  const titleBar = document.createElement('div');
  titleBar.className = 'titlebar';
  const icon = document.createElement('img');
  icon.className = 'titleicon';
  icon.src = 'favicon.svg';
  icon.alt = '';
  const caption = document.createElement('span');
  caption.className = 'caption';
  caption.id = `${design.name}-caption`;
  caption.textContent = design.caption;
  titleBar.append(icon, caption);
  if (design.closeBox !== false) {
    const closeBox = document.createElement('button');
    closeBox.type = 'button';
    closeBox.className = 'closebox';
    closeBox.setAttribute('aria-label', translated('Zamknij'));
    closeBox.tabIndex = -1;
    closeBox.addEventListener('click', () => post(Kind.Close, design.name, ''));
    titleBar.append(closeBox);
  }
  return titleBar;
}

function buildClient(design) {
  const client = document.createElement('div');
  client.className = 'client';
  client.style.width = `${design.width}px`;
  client.style.height = `${design.height}px`;
  applyFont(client, design.font);
  return client;
}

// The design's controls in the client area, parents before their children: the main window's at
// the start, a dialog's when the page first needs them (state.js).
export function buildControls(win) {
  const { design, client } = win;
  for (const c of design.controls) {
    const control = makeControl(win, c);
    const parent = (c.parent && win.controls.get(c.parent)) || client;
    parent.append(control);
    if (control.ticks) parent.append(control.ticks);
    if (control.reading) parent.append(control.reading);
    win.controls.set(c.name, control);
  }
  hideReadLabels(win);
  setTabOrder(win);
  win.built = true;
  preparePhone(win);
}

// The design's tab order; a window without one takes its controls in the order they were made.
// A link is reached by Tab too, after the design's own order.
function setTabOrder(win) {
  const controls = [...win.controls.values()];
  const focusables = controls.map((control) => control.input || control).filter((el) => el.matches('input, button, textarea'));
  const order = win.design.tabOrder && win.design.tabOrder.length ? win.design.tabOrder
    : focusables.map((el) => el.closest('[data-name]').dataset.name);
  for (const el of focusables) el.tabIndex = -1;
  order.forEach((name, i) => {
    const control = win.controls.get(name);
    if (control) (control.input || control).tabIndex = i + 1;
  });
  controls.filter((control) => control.focusable).forEach((control, i) => { control.tabIndex = order.length + i + 1; });
}

// Tab round the window's own controls, F6 to the boxes, and a dialog's Escape and Enter.
function listenToWindowKeys(win) {
  const { element, design } = win;
  element.addEventListener('keydown', (e) => {
    if (e.key === 'Tab') {
      const order = tabCycle(element);
      const at = order.indexOf(document.activeElement);
      if (order.length && (e.shiftKey ? at <= 0 : at === order.length - 1)) {
        e.preventDefault();
        order[e.shiftKey ? order.length - 1 : 0].focus();
      }
      return;
    }
    if (e.key === 'F6' && !e.altKey && !e.ctrlKey && !e.shiftKey) {
      // From the window to the message boxes, newest first, as the desktop switches windows.
      const newest = openBoxes()[0];
      if (newest) { e.preventDefault(); focusBox(newest); }
      return;
    }
    if (design.main) return;
    if (e.key === 'Escape') {
      e.preventDefault();
      post(Kind.Close, design.name, '');
    } else if (e.key === 'Enter' && design.defaultButton && !(e.target instanceof HTMLButtonElement) && !e.defaultPrevented) {
      // A control that took Enter itself (a link followed) leaves the dialog open.
      e.preventDefault();
      post(Kind.Click, design.name, design.defaultButton);
    }
  });
}

function buildWindow(design) {
  const element = document.createElement('section');
  element.className = design.main ? 'window main' : 'window dialog';
  element.dataset.window = design.name;
  element.hidden = true;
  // The main window is a region named by its caption; a dialog, which blocks it, is modal.
  if (!design.main) {
    element.setAttribute('role', 'dialog');
    element.setAttribute('aria-modal', 'true');
  }
  element.setAttribute('aria-labelledby', `${design.name}-caption`);
  const titleBar = buildTitleBar(design);
  element.append(titleBar);
  const win = { name: design.name, element, design, controls: new Map(), readings: [], built: false, pending: null };
  if (design.menu) {
    win.menu = new MenuBar(win, design.menu);
    element.append(win.menu.bar);
  }
  win.client = buildClient(design);
  element.append(win.client);
  if (design.main) buildControls(win);
  element.tabIndex = -1;
  listenToWindowKeys(win);
  if (!design.main) listenForAccessKeys(element);
  makeDraggable(element, titleBar);
  element.addEventListener('mousedown', () => { if (!design.main) element.style.zIndex = raise(); });
  desk.element.append(element);
  desk.windows.set(design.name, win);
  if (design.main) desk.main = win;
}

export function buildWindows(layout) {
  for (const design of layout.windows) buildWindow(design);
  if (desk.main) {
    desk.main.element.hidden = false;
    centre(desk.main.element);
    // The first control in the tab order has the focus, as in a window that has just opened.
    focusWithin(desk.main.element, null);
  }
  document.body.classList.add('started');
}
