#include "engine/platform/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

void NoteStorageChanged() {
#ifdef __EMSCRIPTEN__
    // The page's storage script may be absent (the tests under Node): then there is nothing to copy to.
    EM_ASM({
        if (Module.storageChanged) Module.storageChanged();
    });
#endif
}
