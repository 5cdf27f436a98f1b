// A dedicated worker's timer wakes the module: unlike the page's own timers it is not slowed down
// while the tab is hidden, and the game must not slow down either.

import { decimalSeparator } from './settings.js';

// Its first act: the decimal separator of the visitor's languages, by the page's own function.
// The browser's number data takes long to load on a slow machine; done here, in parallel with the
// module's loading, it is off the page's thread, and the page has its answer when the module asks
// (or, if the module asks first, the data is loaded once for all the browser's threads).
const code = `postMessage({ separator: (${decimalSeparator.toString()})() });` +
  ' let t = 0; onmessage = (e) => { clearTimeout(t); const [serial, ms] = e.data;' +
  ' t = setTimeout(() => postMessage(serial), ms); };';

let separator = null;
// The worker's separator, or null while it has not answered.
export const separatorFromWorker = () => separator;

// A timer for one wait at a time: `start(serial, ms)` calls `due(serial)` after ms, unless another
// start came first. Without workers, the page's own timer.
export function makeTimer(due) {
  try {
    const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
    worker.onmessage = (e) => { if (typeof e.data === 'number') due(e.data); else separator = e.data.separator; };
    return (serial, ms) => worker.postMessage([serial, ms]);
  } catch (e) {
    return (serial, ms) => { setTimeout(() => due(serial), ms); };
  }
}
