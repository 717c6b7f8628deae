/*
 * Turns SIGTERM and SIGINT into a flag that the program polls; nothing here resets it once set.
 */
#include "engine/platform/QuitSignal.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t received = 0;

extern "C" void NoteQuit(int) {
    received = 1;
}
}  // namespace

namespace QuitSignal {

void Install() {
    std::signal(SIGTERM, NoteQuit);
    std::signal(SIGINT, NoteQuit);
}

bool Received() {
    return received != 0;
}

}  // namespace QuitSignal
