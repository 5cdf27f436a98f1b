// Texts as wide as designed, in the page's own faces.

import { phoneLayout } from './phone.js';

// The free faces are a few per cent wider or narrower than the ones the windows were designed
// in, so a text could run under the button beside it. The texts the design gives are stretched
// horizontally, from the left edge so each control keeps its place: the labels of a window in one
// face all by the same factor (the face's own, from their designed against their drawn widths),
// so that the letters of one window look alike; a check box's text is narrowed to fit its box.
// This happens once, when the window is first shown. Whatever the game writes later (the cash,
// the rival's figures), and a label first shown later, is drawn in the face as it is. A label far
// from its designed width (no width, or a box drawn much wider than its text) keeps its own.
const fitRange = [0.8, 1.25];

// Fits the texts of a window the first time it is shown, measured in one pass with their faces
// loaded; resolves when done. A window closed again before its faces came is fitted when next
// shown.
export function fitTexts(win) {
  if (win.fitting) return win.fitting;
  const targets = win.design.controls
    .filter((c) => c.text && ((c.kind === 'label' && !c.wordWrap && c.width > 0) || c.kind === 'checkbox'))
    .map((c) => ({ design: c, element: win.controls.get(c.name) }))
    .filter(({ element }) => element && !element.hidden);
  for (const target of targets) {
    const style = getComputedStyle(target.element);
    target.face = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    target.family = style.fontFamily;
  }
  const faces = new Set(targets.map(({ face }) => face));
  const measure = () => {
    // On the phone the texts have room and are drawn as they are; the window is fitted when
    // next shown at its designed size.
    if (win.element.hidden || !win.element.getClientRects().length || phoneLayout()) { win.fitting = null; return; }
    // Widths in the design's pixels, the window perhaps drawn smaller on a small screen.
    const zoom = win.client.getBoundingClientRect().width / win.client.offsetWidth || 1;
    stretchTexts(targets.filter(({ element }) => element.getClientRects().length > 0), zoom);
  };
  if (facesLoaded(new Set(targets.map(({ family }) => family)))) {
    measure();
    win.fitting = Promise.resolve();
  } else {
    win.fitting = Promise.all([...faces].map((face) => document.fonts.load(face))).catch(() => {}).then(measure);
  }
  return win.fitting;
}

// Whether every page face of these font families (each a computed font-family list) is loaded.
// Asked of the faces themselves: `document.fonts.check` matches each family of the list against
// the machine's own fonts as well, which costs more than the measuring.
function facesLoaded(families) {
  const unquoted = (name) => name.trim().replace(/^(['"])(.*)\1$/, '$2');
  const used = new Set([...families].flatMap((list) => list.split(',').map(unquoted)));
  return [...document.fonts].every((face) => face.status === 'loaded' || !used.has(unquoted(face.family)));
}

function stretchTexts(targets, zoom) {
  // Only the texts the design gives: one the game has changed already is drawn as it is.
  const own = targets.filter(({ design, element }) => (element.text || element).textContent === design.text);
  const natural = own.map(({ element }) => (element.text || element).getBoundingClientRect().width / zoom);
  const scales = own.map(({ element }, i) => {
    if (!element.text) return null;
    const room = (element.getBoundingClientRect().right - element.text.getBoundingClientRect().left) / zoom;
    return natural[i] > room && room > 0 ? room / natural[i] : 1;
  });
  // The labels' factor, one for each face: their designed widths against their drawn ones.
  const sums = new Map();
  own.forEach((target, i) => {
    if (scales[i] !== null || natural[i] <= 0) return;
    const ratio = target.design.width / natural[i];
    if (ratio < fitRange[0] || ratio > fitRange[1]) { scales[i] = 1; return; }
    const { face } = target;
    const sum = sums.get(face) || [0, 0];
    sums.set(face, [sum[0] + target.design.width, sum[1] + natural[i]]);
    scales[i] = face;
  });
  own.forEach(({ element }, i) => {
    let scale = scales[i];
    if (typeof scale === 'string') { const [designed, drawn] = sums.get(scale); scale = designed / drawn; }
    if (scale === null || Math.abs(scale - 1) < 0.002) scale = 1;
    const text = element.text || element;
    text.stretch = { text: text.textContent, transform: scale === 1 ? '' : `scaleX(${scale.toFixed(4)})` };
    text.style.transform = text.stretch.transform;
  });
}

// A text the game writes is drawn in the face as it is; the design's own text, back again, takes
// its stretch again.
export function restretch(text) {
  if (text.stretch) text.style.transform = text.textContent === text.stretch.text ? text.stretch.transform : '';
}
