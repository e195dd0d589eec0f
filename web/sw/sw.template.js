// Service worker: precaches the whole build so the game starts offline.
// The build replaces the two placeholders with a cache name that changes
// with the files' contents and the list of every file in the build.
const CACHE = '__TUBER_CACHE__';
const FILES = __TUBER_FILES__;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('tuber-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// Cache first: every file of a build is immutable under its cache name. A
// navigation to any page of the scope gets the cached index.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      // ignoreVary: the server may vary on Origin, which module scripts send and the precache did not.
      const hit = await cache.match(request, { ignoreVary: true, ignoreSearch: request.mode === 'navigate' });
      if (hit) return hit;
      if (request.mode === 'navigate') {
        const index = await cache.match('./index.html', { ignoreVary: true });
        if (index) return index;
      }
      return fetch(request);
    }),
  );
});

// A tapped reminder brings the game to the front.
self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  event.waitUntil(
    self.clients.matchAll({ type: 'window' }).then((windows) => {
      for (const client of windows) if ('focus' in client) return client.focus();
      return self.clients.openWindow('./');
    }),
  );
});
