// Where the windows sit on the screen: fitted to a small one, centred, and moved by their title
// bars with a mouse or a finger.

const root = document.documentElement;
let main = null;
let zoom = 1;

// The main window's faces (index.html fetches them with the page), decoded while the module is
// still on its way: its texts are then measured and stretched before the first paint, not in a
// second layout after it.
export function loadFaces() {
  if (!document.fonts) return;
  for (const face of ['11px "Kuflomat Sans"', 'bold 11px "Kuflomat Sans"', '13px "Kuflomat Serif"', 'bold 13px "Kuflomat Serif"']) {
    document.fonts.load(face).catch(() => {});
  }
}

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
export function centre(element) {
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

// A window (or box) dragged by its handle, its title bar.
export function makeDraggable(element, handle) {
  handle.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 || e.target.closest('button')) return;
    // The pointer moves in the screen's pixels, the window in the design's (drawn smaller on a
    // small screen).
    const scale = element.getBoundingClientRect().width / element.offsetWidth || 1;
    const startX = e.clientX / scale - element.offsetLeft;
    const startY = e.clientY / scale - element.offsetTop;
    handle.setPointerCapture(e.pointerId);
    const move = (m) => {
      element.style.left = `${Math.max(-element.offsetWidth + 40, m.clientX / scale - startX)}px`;
      element.style.top = `${Math.max(0, m.clientY / scale - startY)}px`;
    };
    const up = () => { handle.removeEventListener('pointermove', move); handle.removeEventListener('pointerup', up); };
    handle.addEventListener('pointermove', move);
    handle.addEventListener('pointerup', up);
  });
}
