// The offline worker: keeps every file of one build of the site in a cache named after the build,
// and answers the page from it, so that the game starts again without a network. The build writes
// its id and its files in here (src/web/finish_site.py); any change to the site is a new worker.
//
// One build at a time: a new worker fills a cache of its own while the old one goes on serving,
// and takes over (dropping the old cache) only once no page of the old build is open, so that a
// page never gets some files from one build and some from another. A page opened after that is
// the new build throughout.
'use strict';

const build = '@BUILD@';
const files = ['@FILES@'];
const cacheName = `kuflomat-${build}`;

self.addEventListener('install', (event) => {
  // Fresh from the server (a revalidation at most), never the browser's older copies.
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'no-cache' })))));
});

// The player's word, from the page's notice of a new build: this worker takes over at once; the
// page reloads as soon as it has (offline.js), so no page is left with files of two builds.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// A page opened before the worker came keeps loading from the network: it is not claimed, as the
// files kept may already be of a newer build than the page.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('kuflomat-') && n !== cacheName).map((n) => caches.delete(n)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (?tempo=), or name index.html: it is the same page.
  const page = request.mode === 'navigate' || new URL(request.url).pathname.endsWith('/index.html');
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(page ? './' : request, { ignoreSearch: page }))
    .then((kept) => kept || fetch(request)));
});
