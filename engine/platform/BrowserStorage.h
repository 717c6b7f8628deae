#pragma once

// The browser keeps the game's files in memory and copies them to its persistent storage
// (IndexedDB) shortly after they change; the page's storage script does the copying. Every
// finished change to a saved file (a replace, a delete, a broken file set aside) says so here,
// so a closed or reloaded tab loses at most that short delay. Nothing to do elsewhere: the
// files are on disk already.
void NoteStorageChanged();
