// A dedicated worker's timer wakes the module: unlike the page's own timers it is not slowed down
// while the tab is hidden, and the game must not slow down either.

// Its first act: a number format for the visitor's languages. The browser's number data is loaded
// once for all its threads, and loading it takes long on a slow machine: done here, in parallel,
// it is ready when the module asks the page for its separator.
const code = 'try { new Intl.NumberFormat(navigator.languages).formatToParts(1.5); } catch (e) {}' +
  ' let t = 0; onmessage = (e) => { clearTimeout(t); const [serial, ms] = e.data;' +
  ' t = setTimeout(() => postMessage(serial), ms); };';

// A timer for one wait at a time: `start(serial, ms)` calls `due(serial)` after ms, unless another
// start came first. Without workers, the page's own timer.
export function makeTimer(due) {
  try {
    const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
    worker.onmessage = (e) => due(e.data);
    return (serial, ms) => worker.postMessage([serial, ms]);
  } catch (e) {
    return (serial, ms) => { setTimeout(() => due(serial), ms); };
  }
}
