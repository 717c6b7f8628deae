#include "app/web/PageProbe.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <string>

#include "app/GameSession.h"
#include "app/scenario/StateReader.h"

namespace {
GameSession* shown = nullptr;
}  // namespace

void ShowToPage(GameSession* session) {
    shown = session;
}

// One path's value ("rider.x", "pref.NAME", ...), or every path for an empty one, as JSON
// text: "null" until the game is built. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pizza_rider_state(const char* path) {
    static std::string text;
    if (!shown || !shown->HasGame()) return "null";
    const scenario::StateReader reader(*shown);
    text = *path ? reader.Read(path).dump() : reader.DumpAll().dump();
    return text.c_str();
}
#else
void ShowToPage(GameSession*) {}
#endif
