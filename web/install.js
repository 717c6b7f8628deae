// Installable and offline: registers the service worker that keeps this build's files. When a
// newer build takes over while this page's files are still coming in, the page starts again on
// the new build rather than run with files of two.
(() => {
  if (!("serviceWorker" in navigator)) return; // a page not served over https or from this machine
  const hadWorker = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (hadWorker && !window.pizzaRiderFilesLoaded) location.reload();
  });
  window.addEventListener("load", () => {
    navigator.serviceWorker
      .register("service-worker.js")
      .catch((error) => console.warn(`Pizza Rider plays online only: ${error.message}`));
  });
})();
