// What a screen reader reads for a control, from the same table as the desktop's: its name, a
// description, and for a caption the game changes, the words read around it.

export const spokenName = (c) => (c.accessible && c.accessible.name) || '';

export function nameControl(win, element, c) {
  const spoken = c.accessible || {};
  const target = element.input || element;
  // A picture's name is its alternative text; a plain label is read by a text of its own below.
  const plainLabel = c.kind === 'label' && !c.onClick;
  if (spoken.name && c.kind !== 'image' && !plainLabel) target.setAttribute('aria-label', spoken.name);
  if (spoken.description) target.setAttribute('aria-description', spoken.description);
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

// Labels whose words a reading already says are left out, so that nothing is read twice.
export function hideReadLabels(win) {
  for (const reading of win.readings) {
    const words = reading.readAs.split('%1').map((part) => part.trim()).filter(Boolean);
    for (const [name, control] of win.controls) {
      const c = win.design.controls.find((d) => d.name === name);
      if (c.kind === 'label' && !control.reading && c.text && words.includes(c.text.trim())) control.setAttribute('aria-hidden', 'true');
    }
  }
}
