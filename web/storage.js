// The game's saves and preferences live in the browser's IndexedDB. The game reads and writes
// them as files in /saves (its data folder goes there, through XDG_DATA_HOME, as on a desktop);
// its cache (the glyphs' distance fields, a third of a start) in /cache, through XDG_CACHE_HOME;
// the files are read from IndexedDB before main starts and copied back shortly after each change
// the game reports (Module.storageChanged), so a tab closed at any moment loses at most that delay.
// Each folder is copied in one IndexedDB transaction, and the game's own replace (write a new file, then
// rename it over the old) happens between two copies, so storage never holds a half-written file.
(() => {
  const folders = {XDG_DATA_HOME: '/saves', XDG_CACHE_HOME: '/cache'};
  const delayMs = 250;
  let pending = null;  // the timer of the next copy
  let copying = false;
  let again = false;   // a change arrived while copying

  function copyToStorage() {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, (error) => {
      copying = false;
      if (error) console.error('pizza-rider: could not keep the saves in the browser storage:', error);
      if (again) {
        again = false;
        copyToStorage();
      }
    });
  }

  Module.storageChanged = () => {
    pending ??= setTimeout(() => {
      pending = null;
      copyToStorage();
    }, delayMs);
  };

  // A tab being hidden may be a tab being closed: copy what is waiting now.
  addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'hidden' || pending === null) return;
    clearTimeout(pending);
    pending = null;
    copyToStorage();
  });

  Module.preRun = [].concat(Module.preRun || [], () => {
    for (const [variable, folder] of Object.entries(folders)) {
      FS.mkdir(folder);
      FS.mount(IDBFS, {}, folder);
      ENV[variable] = folder;
    }
    addRunDependency('saves');
    FS.syncfs(true, (error) => {
      if (error) console.warn('pizza-rider: no browser storage, progress lasts until the tab closes:', error);
      removeRunDependency('saves');
    });
    // Without this the browser may clear the storage when it runs short of space.
    navigator.storage?.persist?.().catch(() => {});
  });
})();
