// The game's saves and preferences live in the browser's IndexedDB. The game reads and writes
// them as files in /saves (its data folder goes there, through XDG_DATA_HOME, as on a desktop);
// the files are read from IndexedDB before main starts and copied back shortly after each change
// the game reports (Module.storageChanged), so a tab closed at any moment loses at most that delay.
// Every copy is one IndexedDB transaction, and the game's own replace (write a new file, then
// rename it over the old) happens between two copies, so storage never holds a half-written file.
(() => {
  const folder = '/saves';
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
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    ENV.XDG_DATA_HOME = folder;
    addRunDependency('saves');
    FS.syncfs(true, (error) => {
      if (error) console.warn('pizza-rider: no browser storage, progress lasts until the tab closes:', error);
      removeRunDependency('saves');
    });
    // Without this the browser may clear the storage when it runs short of space.
    navigator.storage?.persist?.().catch(() => {});
  });
})();
