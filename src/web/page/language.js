// The page's texts in the visitor's language: the design's Polish texts are the message ids, and
// each other language is one catalogue made at build time from po/LANG.po (catalogues.js). The
// language is the first of the visitor's languages that is Polish or has a catalogue, Polish when
// none is; the decimal separator comes from the same list (settings.js), and the few texts that
// name it follow it: an English visitor whose first language writes a comma reads of the comma.
import { catalogues } from './catalogues.js';
import { decimalSeparator } from './settings.js';

const commaContext = 'decimal comma\u0004';
const accessKeyContext = 'access key\u0004';

export const language = (() => {
  for (const tag of [...(navigator.languages || []), navigator.language].filter(Boolean)) {
    const [base] = tag.toLowerCase().split('-');
    if (base === 'pl') return 'pl';
    if (catalogues[base]) return base;
  }
  return 'pl';
})();

const catalogue = catalogues[language] || {};
let separatorIsComma = true;

// A design text in the visitor's language: the catalogue's, or the text itself.
export function translated(text) {
  if (!text || language === 'pl') return text;
  return (separatorIsComma && catalogue[commaContext + text]) || catalogue[text] || text;
}

// The access key of a design text (a dialog's button, a menu entry) in the visitor's language: the
// design's letter in Polish, else the catalogue's for that text, or none.
function translatedAccessKey(text, letter) {
  if (!letter || language === 'pl') return letter;
  return catalogue[accessKeyContext + text] || '';
}

// The page's own texts around the windows (index.html), by where they stand.
const pageTexts = [
  ['#ended > p:first-child', translated('Gra się zakończyła.')],
  ['#ended a', translated('Zagraj jeszcze raz')],
  ['#failed > p', translated('Nie udało się uruchomić gry w tej przeglądarce.')],
];

// Every text of the windows' designs the visitor reads, in place: captions, controls' texts (a
// field's start value is the game's), hints, menus and what a screen reader reads.
export function translateLayout(layout) {
  document.documentElement.lang = language;
  if (language === 'pl') return;
  separatorIsComma = decimalSeparator() === ',';
  for (const [where, text] of pageTexts) {
    const element = document.querySelector(where);
    if (element) element.textContent = text;
  }
  for (const design of layout.windows) {
    design.caption = translated(design.caption);
    for (const control of design.controls) {
      // The design's own texts, for comparing names with the labels they were made from.
      control.source = { text: control.text, accessible: control.accessible && { ...control.accessible } };
      control.accessKey = translatedAccessKey(control.text, control.accessKey);
      if (control.kind !== 'edit') control.text = translated(control.text);
      control.hint = translated(control.hint);
      for (const field of ['name', 'description', 'readAs'])
        if (control.accessible && control.accessible[field]) control.accessible[field] = translated(control.accessible[field]);
    }
    for (const menu of design.menu || []) {
      menu.text = translated(menu.text);
      for (const entry of menu.items || []) {
        entry.accessKey = translatedAccessKey(entry.text, entry.accessKey);
        entry.text = translated(entry.text);
      }
    }
  }
}
