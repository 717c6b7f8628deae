// Keeps one build of the game for offline play. The build writes BUILD (a hash of every file
// it ships) and FILES below, so each build caches into its own cache and answers only from it:
// a page never gets files of two builds. A new build takes over at once and drops the old
// cache; the page reloads if that happens while its files are still coming in.
const BUILD = "@BUILD@";
const FILES = [@FILES@];
const CACHE = `pizza-rider-${BUILD}`;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((name) => name.startsWith("pizza-rider-") && name !== CACHE).map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The page's own query (?scenario=..., ?bench) does not make it another file.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: event.request.mode === "navigate" }))
      .then((cached) => cached || fetch(event.request)),
  );
});
