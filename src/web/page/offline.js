// The offline worker, once the game is drawn: it fetches what the page has not (the shop's
// pictures, the About box's face), and that should not slow the start down.

export function keepOffline() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
  if (performance.getEntriesByName('kuflomat-drawn').length) { register(); return; }
  const marks = new PerformanceObserver((list) => {
    if (list.getEntries().some((e) => e.name === 'kuflomat-drawn')) { marks.disconnect(); register(); }
  });
  marks.observe({ type: 'mark' });
}
