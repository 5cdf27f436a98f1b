// The page side of the browser edition: draws the windows from their designs, shows the state the
// module sends, and queues what the player does. It never calls into the module; the module takes
// the queued events from its own loop (bridge.js). This file hands the module the page object;
// each part of the page is a module of its own:
//   bridge.js, timer_worker.js  the queue of the player's events and the module's one wait
//   settings.js                 the tempo of the timers, the visitor's decimal separator
//   desk.js                     the windows on the page and which one takes input
//   windows.js                  the windows built from their designs
//   controls.js, spoken.js      the controls, and what a screen reader reads for them
//   hints.js                    the controls' hints, by mouse and by touch
//   menus.js, menu_keys.js      the menu bar, and the window's keys for it and its entries
//   access_keys.js              the access keys of the dialogs' buttons and the menus' entries
//   focus.js                    Tab's way round a window and where the focus goes back to
//   state.js                    the state the module sends, dialogs opened and closed
//   fit_texts.js                the design's texts stretched to their designed widths
//   boxes.js, key_guard.js      the message boxes; the keys a box ignores while it is new
//   view.js                     windows centred, dragged
//   phone.js, phone.css         the game laid out for a screen the main window does not fit
//   sound.js, offline.js        the beep; the offline worker
//   storage.js                  the page's localStorage, as the module keeps the best games there
//   result.js, course_chart.js  the end screen: the result, the course as an SVG, the best games
//   own_windows.js              "Wykres" and "Najlepsze wyniki", beside the game
//   sittings.js                 the pause, a new game, the list of the game's boxes, the leave prompt

import { addBox, dropBox, hideBoxes, lockInput } from './boxes.js';
import { events, Kind, post } from './bridge.js';
import { desk } from './desk.js';
import { fitTexts } from './fit_texts.js';
import { keyClock } from './key_guard.js';
import { setHintDelay } from './hints.js';
import { translated, translateLayout } from './language.js';
import { keepOffline } from './offline.js';
import { showOwnWindow } from './own_windows.js';
import { showResult } from './result.js';
import { addMessages, announce, askNewGame, gameOver, paused, showMessages } from './sittings.js';
import { decimalSeparator, keepSeparator, keptSeparator, tempo } from './settings.js';
import { separatorFromWorker } from './timer_worker.js';
import { beep } from './sound.js';
import { buildDialogsWhenIdle, showState } from './state.js';
import { storageGet, storageSet } from './storage.js';
import { decodePictures, decoded, loadFaces } from './view.js';
import { buildWindows } from './windows.js';

loadFaces();
decodePictures();

function start(layoutJson) {
  const layout = JSON.parse(layoutJson);
  translateLayout(layout);
  Object.assign(Kind, layout.events);
  setHintDelay(layout.hintDelayMs);
  buildWindows(layout);
  // Drawn: the fonts in and the texts fitted, its pictures (the title bar's icon, the photograph)
  // decoded, the next frame painted.
  // The fonts' promise is asked for first: asking brings the layout up to date, which the texts'
  // fitting then measures as it is, rather than once again after their stretch.
  const fontsIn = document.fonts.ready;
  const pictures = desk.main ? [...desk.main.element.querySelectorAll('img:not([data-src]):not([hidden])')] : [];
  Promise.all([desk.main && fitTexts(desk.main), fontsIn, ...pictures.map(decoded)])
    .then(() => requestAnimationFrame(() => { performance.mark('kuflomat-drawn'); buildDialogsWhenIdle(); }));
}

// The timer worker's separator if it has answered, else the one kept from an earlier visit, else
// Intl's on the page's thread; kept for the next visit. The page's storage is slow to open, so
// the worker's answer is kept once the page is idle, not on the way to the first frame.
function moduleSeparator() {
  const found = separatorFromWorker();
  if (found !== null) {
    (window.requestIdleCallback || setTimeout)(() => { if (keptSeparator() !== found) keepSeparator(found); });
    return found;
  }
  const kept = keptSeparator();
  const separator = kept ?? decimalSeparator();
  if (separator !== kept) keepSeparator(separator);
  return separator;
}

function gameEnded() {
  gameOver();
  desk.element.hidden = true;
  hideBoxes();
  document.getElementById('ended').hidden = false;
  document.body.classList.add('ended');
  document.querySelector('#ended a').focus();
}

// What the module calls (src/web/page_bridge.cpp).
const page = {
  tempo,
  get decimalSeparator() { return moduleSeparator(); },
  ...events,
  start,
  showState(json) { showState(JSON.parse(json)); },
  addBox,
  removeBox(id) { dropBox(id); },
  lockInput,
  beep,
  openUrl(url) { window.open(url, '_blank', 'noopener'); },
  gameEnded,
  paused,
  askNewGame,
  showMessages,
  addMessages,
  say: announce,
  translated,
  storageGet,
  storageSet,
  showResult(json) { showResult(JSON.parse(json)); },
  showOwnWindow,
  // The clock of the boxes' key guard, which the stories may hold still.
  keyClock,
  // Queues an event as the page's own controls do (for the benchmark).
  queueEvent: post,
};

window.kuflomatPage = page;
keepOffline();
const failed = (error) => {
  document.getElementById('failed').hidden = false;
  console.error(error);
};
createKuflomat({ page, printErr: (text) => console.error(text), onAbort: failed }).catch(failed);
