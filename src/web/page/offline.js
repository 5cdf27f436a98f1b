// The offline worker, once the game is drawn: it fetches what the page has not (the shop's
// pictures, the About box's face), and that should not slow the start down. When a new build's
// worker waits for this page to close, a quiet notice says so; the new build comes only on the
// player's word (the notice's button), never in the middle of a game without it.
import { translated } from './language.js';

function offerTheNewBuild(waiting) {
  if (document.getElementById('new-build')) return;
  const notice = document.createElement('div');
  notice.id = 'new-build';
  notice.setAttribute('role', 'status');
  const words = document.createElement('span');
  words.textContent = translated('Jest nowa wersja gry.');
  const reload = document.createElement('button');
  reload.type = 'button';
  reload.textContent = translated('Wczytaj ją');
  reload.addEventListener('click', () => {
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    waiting.postMessage('take over');
  });
  notice.append(words, ' ', reload);
  document.body.append(notice);
}

// A worker that has installed while another controls this page is a new build waiting.
function watchForNewBuilds(registration) {
  const waitingNow = () => {
    if (registration.waiting && navigator.serviceWorker.controller) offerTheNewBuild(registration.waiting);
  };
  waitingNow();
  registration.addEventListener('updatefound', () => {
    const installing = registration.installing;
    if (installing) installing.addEventListener('statechange', waitingNow);
  });
}

export function keepOffline() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const register = () => navigator.serviceWorker.register('sw.js').then(watchForNewBuilds).catch(() => {});
  if (performance.getEntriesByName('kuflomat-drawn').length) { register(); return; }
  const marks = new PerformanceObserver((list) => {
    if (list.getEntries().some((e) => e.name === 'kuflomat-drawn')) { marks.disconnect(); register(); }
  });
  marks.observe({ type: 'mark' });
}
