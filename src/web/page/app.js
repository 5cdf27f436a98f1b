// The page as an application: the windows fitted to a small screen, and the site kept for offline
// play. Loaded before page.js, which places its windows through window.kuflomatView.
'use strict';

(() => {
  const root = document.documentElement;
  // The main window's faces (index.html fetches them with the page), decoded while the module is
  // still on its way: its texts are then measured and stretched before the first paint, not in a
  // second layout after it.
  if (document.fonts) {
    for (const face of ['11px "Kuflomat Sans"', 'bold 11px "Kuflomat Sans"', '13px "Kuflomat Serif"', 'bold 13px "Kuflomat Serif"']) {
      document.fonts.load(face).catch(() => {});
    }
  }
  let main = null;
  let zoom = 1;

  // On a screen smaller than the main window (a phone, upright or turned) the windows are drawn
  // smaller, as a whole, by CSS zoom on the desktop: the page is laid out in CSS pixels as
  // designed and the browser draws the texts and lines at the screen's own resolution, so they
  // stay sharp; the player may still zoom in (index.html's viewport only keeps the browser from
  // zooming out to the windows' full size). The main window then sits at the top of the screen.
  // The boxes keep their size: they are few and short, and must be readable.
  function fit() {
    if (!main) return;
    // A pixel to spare: the window's borders round differently once drawn smaller.
    const wanted = Math.min(1, window.innerWidth / (main.offsetWidth + 1), window.innerHeight / (main.offsetHeight + 1));
    // Unchanged, the page is left alone: a new value restyles every window.
    if (!(wanted > 0) || wanted === zoom) return;
    zoom = wanted;
    root.style.setProperty('--fit', zoom === 1 ? '1' : zoom.toFixed(4));
  }

  // Places a window in the middle of the screen, the main window at the top of a small one.
  function centre(element) {
    if (element.classList.contains('main')) { main = element; fit(); }
    const width = window.innerWidth / zoom;
    const height = window.innerHeight / zoom;
    const left = Math.max(0, (width - element.offsetWidth) / 2);
    const top = zoom < 1 && element === main ? 0 : Math.max(0, (height - element.offsetHeight) / 2);
    element.style.left = `${Math.round(left + window.scrollX / zoom)}px`;
    element.style.top = `${Math.round(top + window.scrollY / zoom)}px`;
  }

  // Turning the phone, or a window resized: the fit again, and the main window with it when the
  // screen is (or was) too small for it; a window the player has moved on a big screen stays.
  window.addEventListener('resize', () => {
    if (!main) return;
    const before = zoom;
    fit();
    if (zoom < 1 || before < 1) centre(main);
  });

  window.kuflomatView = { centre, get zoom() { return zoom; } };

  // The offline worker, once the game is drawn: it fetches what the page has not (the shop's
  // pictures, the About box's face), and that should not slow the start down.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
    if (performance.getEntriesByName('kuflomat-drawn').length) register();
    else {
      const marks = new PerformanceObserver((list) => {
        if (list.getEntries().some((e) => e.name === 'kuflomat-drawn')) { marks.disconnect(); register(); }
      });
      marks.observe({ type: 'mark' });
    }
  }
})();
