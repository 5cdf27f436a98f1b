// What the module asks the page about the player's browser: the tempo of its timers and the
// decimal separator of the visitor's languages.

// ?tempo=N divides every timer interval by N. For tests only; the address is anyone's to type,
// so only a plain decimal number counts, and it is held between a hundredth (the longest timer,
// 40 s, then waits 4000 s, well inside what a browser's timer takes) and a thousand (a day every
// 4 ms, which leaves the page time to draw and the rival's timer its turn).
const tempoRange = [0.01, 1000];
export const tempo = (() => {
  const text = new URLSearchParams(location.search).get('tempo');
  if (!text || !/^[0-9]{1,9}(\.[0-9]{1,9})?$/.test(text)) return 1;
  return Math.min(tempoRange[1], Math.max(tempoRange[0], Number(text)));
})();

// The separator of the visitor's own languages, not of the browser's default number format: a
// browser in English on a Polish visitor's machine still gets the comma the help promises.
// The timer worker asks for it first, off the page's thread (timer_worker.js); the function is
// run there as its own source, so it uses nothing but its own names.
export function decimalSeparator() {
  const wanted = [...(navigator.languages || []), navigator.language].filter(Boolean);
  for (const locales of [wanted, undefined]) {
    try {
      const part = new Intl.NumberFormat(locales).formatToParts(1.5).find((p) => p.type === 'decimal');
      if (part) return part.value;
    } catch (e) {
      // A language tag Intl does not take: the browser's default then.
    }
  }
  return '.';
}

// The separator found on an earlier visit with the same languages and the same browser, kept in
// the page's storage: a warm start asks Intl for nothing. Null when none is kept (or no storage).
const keptKey = 'kuflomat-decimal-separator';
const keptFor = () => JSON.stringify([navigator.languages, navigator.language, navigator.userAgent]);

export function keptSeparator() {
  try {
    const kept = JSON.parse(window.localStorage.getItem(keptKey));
    return kept && kept.for === keptFor() && typeof kept.separator === 'string' ? kept.separator : null;
  } catch (e) {
    return null;
  }
}

export function keepSeparator(separator) {
  try {
    window.localStorage.setItem(keptKey, JSON.stringify({ for: keptFor(), separator }));
  } catch (e) {
    // A storage the browser refuses, or a full one: the next start asks again.
  }
}
