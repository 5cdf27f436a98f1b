// Where the windows sit on the screen: centred, moved by their title bars with a mouse or a
// finger, or on a screen they do not fit laid out for the phone.

import { desk } from './desk.js';
import { phoneLayout, setPhoneLayout } from './phone.js';

let main = null;

// The main window's faces (index.html fetches them with the page), decoded while the module is
// still on its way: its texts are then measured and stretched before the first paint, not in a
// second layout after it.
export function loadFaces() {
  if (!document.fonts) return;
  for (const face of ['11px "Kuflomat Sans"', 'bold 11px "Kuflomat Sans"', '13px "Kuflomat Serif"', 'bold 13px "Kuflomat Serif"']) {
    document.fonts.load(face).catch(() => {});
  }
}

// The pictures index.html fetches with the page (the main window's photograph and title bar icon),
// decoded while the module is on its way: a decode is done only at a frame's commit, so one asked
// for when the window is built would hold its first drawing to the frame after.
const decoding = new Map();  // address -> the decode's promise
export function decodePictures() {
  for (const link of document.querySelectorAll('link[rel="preload"][as="image"]')) {
    const picture = new Image();
    picture.src = link.href;
    decoding.set(picture.src, picture.decode().catch(() => {}));
  }
}

// Resolves once the picture of `img` is decoded.
export const decoded = (img) => decoding.get(img.src) || img.decode().catch(() => {});

// On a screen the main window does not fit (a phone, upright or turned, or a small browser
// window) the game is laid out for the phone instead (phone.js). Whether it fits is judged by the
// window's designed size, measured while it is drawn as designed.
let designed = null;
function fit() {
  if (!main) return;
  if (!phoneLayout() && main.offsetWidth) designed = { width: main.offsetWidth + 1, height: main.offsetHeight + 1 };
  if (!designed) return;
  setPhoneLayout(window.innerWidth < designed.width || window.innerHeight < designed.height, desk.windows.values());
}

// Places a window in the middle of the screen, the main window at the top of a small one.
export function centre(element) {
  if (element.classList.contains('main')) { main = element; fit(); }
  // On the phone the column and the sheets have their places from phone.css.
  if (phoneLayout()) return;
  const left = Math.max(0, (window.innerWidth - element.offsetWidth) / 2);
  const top = Math.max(0, (window.innerHeight - element.offsetHeight) / 2);
  element.style.left = `${Math.round(left + window.scrollX)}px`;
  element.style.top = `${Math.round(top + window.scrollY)}px`;
}

// Turning the phone, or a window resized: the layout again, and the main window placed anew when
// it comes back from the phone's; a window the player has moved on a big screen stays.
window.addEventListener('resize', () => {
  if (!main) return;
  const before = phoneLayout();
  fit();
  if (before && !phoneLayout()) for (const element of document.querySelectorAll('.window:not([hidden]):not(.box)')) centre(element);
});

// A window (or box) dragged by its handle, its title bar.
export function makeDraggable(element, handle) {
  handle.addEventListener('pointerdown', (e) => {
    // A sheet on the phone stays where it is.
    if (e.button !== 0 || e.target.closest('button') || phoneLayout()) return;
    const startX = e.clientX - element.offsetLeft;
    const startY = e.clientY - element.offsetTop;
    handle.setPointerCapture(e.pointerId);
    const move = (m) => {
      element.style.left = `${Math.max(-element.offsetWidth + 40, m.clientX - startX)}px`;
      element.style.top = `${Math.max(0, m.clientY - startY)}px`;
    };
    const up = () => { handle.removeEventListener('pointermove', move); handle.removeEventListener('pointerup', up); };
    handle.addEventListener('pointermove', move);
    handle.addEventListener('pointerup', up);
  });
}
