// The end screen: how the game ended, the final cash against Drabuł's, the course of the game and
// the game's place among the best kept in this browser.

import { courseChart, courseTable, money } from './course_chart.js';
import { translated } from './language.js';
import { decimalSeparator } from './settings.js';

const two = (n) => String(n).padStart(2, '0');
function endedAt(seconds) {
  const t = new Date(seconds * 1000);
  return `${t.getFullYear()}-${two(t.getMonth() + 1)}-${two(t.getDate())} ${two(t.getHours())}:${two(t.getMinutes())}`;
}

export function bestTable(best, place, separator) {
  const table = document.createElement('table');
  table.className = 'best-games';
  table.createCaption().textContent = translated('Najlepsze wyniki');
  const head = table.createTHead().insertRow();
  for (const title of [translated('Miejsce'), translated('Koniec gry'), translated('Wynik'), translated('Dzień'), translated('Kasa'), translated('Kasa Drabuła')]) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = title;
    head.append(cell);
  }
  const body = table.createTBody();
  best.forEach((game, i) => {
    const row = body.insertRow();
    const mine = i === place;
    if (mine) {
      row.className = 'this-game';
      row.setAttribute('aria-current', 'true');
    }
    const cells = [mine ? translated('%1. (ta gra)').replace('%1', i + 1) : `${i + 1}.`, endedAt(game.endedAt), translated(game.outcome), String(game.day),
      money(game.cash, separator), money(game.rivalCash, separator)];
    for (const text of cells) row.insertCell().textContent = text;
  });
  return table;
}

export function showResult(result) {
  const separator = decimalSeparator();
  const { game, place, notice, best, course } = result;
  const panel = document.getElementById('result');
  panel.replaceChildren();
  const heading = document.createElement('h1');
  heading.textContent = translated(game.outcome);
  const cash = document.createElement('p');
  cash.className = 'final-cash';
  cash.textContent = translated('Dzień %1. Twoja kasa: %2, kasa Drabuła: %3.').replace('%1', game.day)
    .replace('%2', money(game.cash, separator)).replace('%3', money(game.rivalCash, separator));
  panel.append(heading, cash);
  const figure = document.createElement('figure');
  figure.className = 'course';
  figure.append(courseChart(course, separator), courseTable(course, separator));
  panel.append(figure);
  const placeLine = document.createElement('p');
  placeLine.className = 'place';
  placeLine.textContent = place === null ? translated('Ta gra nie zmieściła się wśród zachowanych wyników.') : translated('Ta gra: miejsce %1.').replace('%1', place + 1);
  panel.append(bestTable(best, place, separator), placeLine);
  if (notice) {
    const line = document.createElement('p');
    line.className = 'notice';
    line.setAttribute('role', 'status');
    line.textContent = notice;
    panel.append(line);
  }
}
