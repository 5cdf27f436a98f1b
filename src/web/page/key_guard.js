// A box comes when the game says so, often while the player is typing elsewhere: it takes the
// focus, but ignores every key of its first moments, and afterwards a key that went down before
// it took keys (its release or its repeats). Clicks are never held. A box says which it does in
// `data-keys`: "held", then "taken". The stories may hold the guard's clock still.

export const keyDelayMs = 300;

let heldSince = null;  // when the clock was held, or null
let heldFor = 0;       // how long it has stood still in all
const now = () => (heldSince ?? performance.now()) - heldFor;
const waiting = new Set();  // the guarded boxes' checks of their time, run again on release

export const keyClock = {
  hold() { if (heldSince === null) heldSince = performance.now(); },
  release() {
    if (heldSince === null) return;
    heldFor += performance.now() - heldSince;
    heldSince = null;
    for (const check of [...waiting]) check();
  },
};

const keyOf = (e) => e.code || e.key;

function stop(e) {
  e.preventDefault();
  e.stopImmediatePropagation();
}

// Guards `box` from now on.
export function guardKeys(box) {
  const since = now();
  const takes = () => now() - since >= keyDelayMs;
  const down = new Set();  // the keys pressed since the box took keys, still down
  box.dataset.keys = 'held';
  let timer = 0;
  const check = () => {
    clearTimeout(timer);
    if (takes()) {
      waiting.delete(check);
      box.dataset.keys = 'taken';
      return;
    }
    if (heldSince === null) timer = setTimeout(check, keyDelayMs - (now() - since));
  };
  waiting.add(check);
  check();
  // In the capture phase on the box itself: before any of its own keys' handlers.
  box.addEventListener('keydown', (e) => {
    if (!takes() || (e.repeat && !down.has(keyOf(e)))) stop(e);
    else if (!e.repeat) down.add(keyOf(e));
  }, true);
  box.addEventListener('keypress', (e) => { if (!takes() || !down.has(keyOf(e))) stop(e); }, true);
  box.addEventListener('keyup', (e) => {
    const held = !takes() || !down.has(keyOf(e));
    down.delete(keyOf(e));
    if (held) stop(e);
  }, true);
}
