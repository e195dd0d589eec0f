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

// Reminders. The page keeps the schedule it was given when the game was left
// in a cache of its own; the worker shows the latest reminder that has come
// due and drops every due one, so a player away for days gets one reminder,
// not a pile. It runs when the page's timer fires (a message) and when the
// browser wakes the worker for periodic background sync (an installed game).
// The names are shared with web/src/services/notifications.ts.
const REMINDER_CACHE = 'tt-reminders';
const REMINDER_URL = './reminders.json';
const REMINDER_DUE_MESSAGE = 'tuber-reminders-due';
const REMINDER_SYNC_TAG = 'tuber-reminders';

async function showDueReminder() {
  const cache = await caches.open(REMINDER_CACHE);
  const kept = await cache.match(REMINDER_URL);
  if (!kept) return;
  let schedule;
  try {
    schedule = await kept.json();
  } catch {
    await cache.delete(REMINDER_URL);
    return;
  }
  if (!Array.isArray(schedule)) return;
  const now = Date.now();
  const due = schedule.filter((r) => r && typeof r.at === 'number' && r.at <= now);
  if (due.length === 0) return;
  const later = schedule.filter((r) => !due.includes(r));
  if (later.length === 0) await cache.delete(REMINDER_URL);
  else await cache.put(REMINDER_URL, new Response(JSON.stringify(later), { headers: { 'content-type': 'application/json' } }));
  const latest = due.reduce((a, b) => (b.at > a.at ? b : a));
  if (self.Notification?.permission !== 'granted') return;
  await self.registration.showNotification(String(latest.title ?? ''), {
    body: String(latest.text ?? ''),
    tag: latest.icon ? `tuber-${latest.icon}` : undefined,
    icon: './icons/icon.svg',
  });
}

self.addEventListener('message', (event) => {
  if (event.data?.type === REMINDER_DUE_MESSAGE) event.waitUntil(showDueReminder());
});

self.addEventListener('periodicsync', (event) => {
  if (event.tag === REMINDER_SYNC_TAG) event.waitUntil(showDueReminder());
});
