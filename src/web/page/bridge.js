// The page's side of the module's one wait: what the player does is queued here, and the module
// takes it from its own loop (page.wait, page.takeEvent). The page never calls into the module.

import { makeTimer } from './timer_worker.js';

export const Kind = {};  // the module's event kinds, sent with the layout

const queue = [];
const queuedFor = new Map();  // control key -> events queued for it and not yet taken
let current = null;
let resumeModule = null;
let waitSerial = 0;
let running = false;

const key = (win, name) => `${win}.${name}`;
const longText = 4096;

// A task (not a microtask), so that the page draws and takes input before the module goes on.
const yieldChannel = new MessageChannel();
yieldChannel.port1.onmessage = () => wake();

// A lone surrogate (half of a pair, pasted or typed) cannot be UTF-8: it reaches the game as
// U+FFFD, as on the desktop, not as whatever the module's conversion would make of it.
const wellFormed = (text) => (text.toWellFormed ? text.toWellFormed()
  : text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD'));

// Queues what the player did to a control of a window, and wakes the module if it waits.
export function post(kind, win, name, value) {
  queue.push({ kind, win, name, value: value === undefined ? '' : wellFormed(String(value)) });
  const k = key(win, name);
  queuedFor.set(k, (queuedFor.get(k) || 0) + 1);
  // The module answers at once, as the desktop does: a box it opens takes the next key typed. A
  // long text (a paste) is drawn in its field first, and answered in a task of its own, so that
  // the two do not make one long frame.
  if (typeof value === 'string' && value.length > longText) yieldChannel.port2.postMessage(0);
  else wake();
}

// Whether the player's own changes to a control are still queued: it shows them, not the
// module's older state.
export const busy = (win, name) => (queuedFor.get(key(win, name)) || 0) > 0;

function wake() {
  if (resumeModule) {
    const resume = resumeModule;
    resumeModule = null;
    resume();
  }
}

const startTimer = makeTimer((serial) => { if (serial === waitSerial) wake(); });

// The module's calls for its events.
export const events = {
  wait(timeoutMs) {
    if (!running) {
      // The module's loop waits for the first time: the game is drawn and its timers count.
      running = true;
      performance.mark('kuflomat-ticking');
    }
    return new Promise((resolve) => {
      ++waitSerial;
      resumeModule = resolve;
      if (timeoutMs === 0) yieldChannel.port2.postMessage(0);
      else if (queue.length) wake();
      else if (timeoutMs > 0) startTimer(waitSerial, timeoutMs);
    });
  },
  takeEvent() {
    current = queue.shift() || null;
    if (!current) return 0;
    const k = key(current.win, current.name);
    queuedFor.set(k, queuedFor.get(k) - 1);
    return current.kind;
  },
  eventField(i) {
    return [current.win, current.name, current.value][i];
  },
};
