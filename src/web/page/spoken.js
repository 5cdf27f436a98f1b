// What a screen reader reads for a control, from the same table as the desktop's: its name, a
// description, and for a caption the game changes, the words read around it. Each text is read
// once: a label that names a control, or says what it is for, is read with that control alone.

import { translated } from './language.js';

export const spokenName = (c) => (c.accessible && c.accessible.name) || '';

export function nameControl(win, element, c) {
  const spoken = c.accessible || {};
  const target = element.input || element;
  // A picture's name is its alternative text; a plain label is read by a text of its own below.
  const plainLabel = c.kind === 'label' && !c.onClick;
  if (spoken.name && c.kind !== 'image' && !plainLabel) target.setAttribute('aria-label', spoken.name);
  if (spoken.description) target.setAttribute('aria-description', spoken.description);
  if (c.kind === 'checkbox') {
    // Named by its text, which is then not read a second time beside it.
    element.text.id = `${win.name}-${c.name}-text`;
    element.text.setAttribute('aria-hidden', 'true');
    if (!spoken.name) target.setAttribute('aria-labelledby', element.text.id);
  }
  if (c.kind === 'track') sayPosition(element);
  const readAs = spoken.readAs || (plainLabel && spoken.name);
  if (readAs) {
    // The caption alone ("1") means nothing: it is read with the words around it, from a text
    // kept beside it, while the labels it takes its words from are read through it alone.
    element.setAttribute('aria-hidden', 'true');
    const reading = document.createElement('span');
    reading.className = 'spoken';
    reading.readAs = readAs;
    element.reading = reading;
    readCaption(element);
    win.readings.push(reading);
  }
}

// The reading of a caption the game has just written.
export function readCaption(element) {
  const caption = element.textContent.trim();
  element.reading.textContent = element.reading.readAs.replace('%1', caption);
}

// The slider's position in words, "5 z 10", for a screen reader to say instead of the bare number.
export function sayPosition(track) {
  track.setAttribute('aria-valuetext', translated('%1 z %2').replace('%1', track.value).replace('%2', track.max));
}

// The words a label says, as a name takes them: "Popularność: " -> "Popularność".
const wordsOf = (text) => (text || '').trim().replace(/:+$/, '').trim();

// Whether a control's name or description already says `words`: as the whole of it, or as the
// part the name was made from, beside the control's own text ("Reklamuj: Ulotki - 200 zł",
// "Rozbuduj - 4000 zł") or before the name's own words ("Popularność Drabuła").
function says(c, words) {
  const spoken = c.source.accessible || {};
  const own = wordsOf(c.source.text);
  return [spoken.name, spoken.description].some((said) => !!said && (said === words || said.startsWith(`${words} `) ||
    (own && (said === `${own}: ${words}` || said === `${own} ${words}`))));
}

// Labels whose words a reading, or another control's name or description, already says are left
// out, so that nothing is read twice. Compared in the design's own language: a name is translated
// as a whole, not from its parts.
export function hideReadLabels(win) {
  const designs = win.design.controls.map((c) => ({ ...c, source: c.source || c }));
  const readWords = designs.flatMap((c) => ((c.source.accessible || {}).readAs || '').split('%1').map((part) => part.trim()).filter(Boolean));
  for (const c of designs) {
    const control = win.controls.get(c.name);
    const plainLabel = c.kind === 'label' && !c.onClick && !control.reading && !(c.accessible && c.accessible.name);
    if (!plainLabel || !c.text) continue;
    const own = wordsOf(c.source.text);
    const named = designs.some((other) => other !== c && other.kind !== 'label' && says(other, own));
    if (named || readWords.includes(c.source.text.trim())) control.setAttribute('aria-hidden', 'true');
  }
}
