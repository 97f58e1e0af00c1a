// Keeps the whole game for play without a network. Every build has its own
// version: its files are cached together under that name and served from
// there, never mixed with another build's; the previous build's cache goes
// once the new one is complete.
const VERSION = '@VERSION@';
const CACHE = 'drumfield-' + VERSION;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      // Revalidated through the browser's own cache: on a first visit the
      // page has just downloaded these files, and the server says so.
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'no-cache'}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('drumfield-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The page's own files from this build's cache (a visit with arguments
// gets the same page); anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const key = request.mode === 'navigate' ? 'index.html' : url.pathname.split('/').pop();
  if (!FILES.includes(key)) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(key))
      .then((cached) => cached || fetch(request)));
});
