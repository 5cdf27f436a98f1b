// A control's hint: shown after the mouse has rested on it, or a finger, for the application's
// hint delay.

let hintDelayMs = 0;  // the application's, sent with the layout
export const setHintDelay = (ms) => { hintDelayMs = ms; };

const hintBox = document.createElement('div');
hintBox.className = 'hint';
hintBox.hidden = true;
document.body.append(hintBox);

function showHint(text, left, top) {
  hintBox.textContent = text;
  hintBox.style.left = `${left}px`;
  hintBox.style.top = `${top}px`;
  hintBox.hidden = false;
}

export function addHint(element, text) {
  let timer = 0;
  let at = [0, 0];
  const hide = () => { clearTimeout(timer); hintBox.hidden = true; };
  element.addEventListener('mousemove', (e) => {
    at = [e.clientX, e.clientY];
    if (!hintBox.hidden) return;
    clearTimeout(timer);
    timer = setTimeout(() => showHint(text, at[0] + window.scrollX + 2, at[1] + window.scrollY + 20), hintDelayMs);
  });
  element.addEventListener('mouseleave', hide);
  element.addEventListener('mousedown', hide);
  addTouchHint(element, text);
}

// On a touch screen a finger resting on the control (a long press) shows the hint, as the
// resting mouse does, above the finger; the next touch anywhere takes it away.
function addTouchHint(element, text) {
  let timer = 0;
  const cancel = () => clearTimeout(timer);
  element.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'touch') return;
    cancel();
    const [x, y] = [e.clientX, e.clientY];
    timer = setTimeout(() => showHint(text, Math.max(0, x + window.scrollX - 20), Math.max(0, y + window.scrollY - 40)), hintDelayMs);
  });
  for (const end of ['pointerup', 'pointercancel', 'pointerleave']) element.addEventListener(end, cancel);
  element.addEventListener('contextmenu', (e) => { if (!hintBox.hidden || e.pointerType === 'touch') e.preventDefault(); });
}
document.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch' && !hintBox.hidden) hintBox.hidden = true; }, true);
