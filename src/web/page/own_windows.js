// The page's own windows beside the game, "Wykres" and "Najlepsze wyniki": neither blocks the
// game nor its windows. Each opens with the focus in its table, and Escape or its close button
// gives the focus back to where it was.

import { courseChart, courseTable, updateCourseTable } from './course_chart.js';
import { desk, raise } from './desk.js';
import { bestTable } from './result.js';
import { translated } from './language.js';
import { decimalSeparator } from './settings.js';

const titles = { Wykres: 'Wykres', NajlepszeWyniki: 'Najlepsze wyniki' };
const opened = new Map();  // name -> { element, body, opener }

function panel(name) {
  if (opened.has(name)) return opened.get(name);
  const element = document.createElement('section');
  element.className = 'own-window';
  element.dataset.window = name;
  element.setAttribute('role', 'dialog');
  element.setAttribute('aria-modal', 'false');
  element.setAttribute('aria-labelledby', `${name}-title`);
  const bar = document.createElement('div');
  bar.className = 'own-title';
  const title = document.createElement('h2');
  title.id = `${name}-title`;
  title.textContent = translated(titles[name]);
  const close = document.createElement('button');
  close.type = 'button';
  close.dataset.name = 'close';
  close.textContent = translated('Zamknij');
  bar.append(title, close);
  const body = document.createElement('div');
  body.className = 'own-body';
  element.append(bar, body);
  const own = { element, body, opener: null };
  const hide = () => {
    const hadFocus = element.contains(document.activeElement);
    element.hidden = true;
    if (hadFocus && own.opener && own.opener.isConnected) own.opener.focus({ preventScroll: true });
  };
  close.addEventListener('click', hide);
  element.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      hide();
    }
  });
  element.hidden = true;
  desk.element.append(element);
  opened.set(name, own);
  return own;
}

function fill(name, own, data) {
  const separator = decimalSeparator();
  if (name === 'Wykres') {
    const table = own.body.querySelector('table');
    if (table) {
      // The chart drawn anew, the table brought up to date where it stands.
      own.body.querySelector('svg').replaceWith(courseChart(data.days, separator));
      updateCourseTable(table, data.days, separator);
      return;
    }
    const figure = document.createElement('figure');
    figure.className = 'course';
    figure.append(courseChart(data.days, separator), courseTable(data.days, separator));
    own.body.replaceChildren(figure);
  } else {
    const lines = [];
    if (data.notice) lines.push(Object.assign(document.createElement('p'), { className: 'notice', textContent: data.notice }));
    const table = bestTable(data.best, data.place, separator);
    const place = document.createElement('p');
    place.className = 'place';
    place.textContent = !data.best.length ? translated('Nie zapisano jeszcze żadnej gry.')
      : data.place !== null ? translated('Ta gra: miejsce %1.').replace('%1', data.place + 1) : '';
    own.body.replaceChildren(...lines, table, place);
  }
  // Reached by Tab, read by a screen reader as a table.
  own.body.querySelector('table').tabIndex = 0;
}

// Opens the window, or brings the figures of one already open up to date.
export function showOwnWindow(name, json) {
  if (!(name in titles)) return;
  const own = panel(name);
  const data = JSON.parse(json);
  const focusInside = own.element.contains(document.activeElement);
  fill(name, own, data);
  if (focusInside && !own.element.contains(document.activeElement)) own.body.querySelector('table').focus({ preventScroll: true });
  // The course comes again each day: a closed chart stays closed until it is asked for anew.
  if (!own.element.hidden || (name === 'Wykres' && !data.open)) return;
  own.opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  own.element.hidden = false;
  own.element.style.zIndex = raise();
  own.body.querySelector('table').focus({ preventScroll: true });
}
