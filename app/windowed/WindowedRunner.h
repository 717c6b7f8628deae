#pragma once
#include <functional>

#include "app/AppOptions.h"
#include "engine/platform/sdl/WindowInput.h"

class Scene;

// What the game plugs into the window loop.
struct WindowedGame {
    std::function<void(Scene&)> build;              // fills the scene, once the window and GL exist
    std::function<void(const WindowInput&)> input;  // each frame, when the scene samples input
    std::function<void()> quit;                     // the window closes or the run ends
    std::function<void(bool muted)> mute;           // M toggles it
    std::function<void(bool paused)> pause;         // minimising pauses, restoring resumes
};

// Opens the window and runs the game until it is closed: real frame time clamped to 0.1 s,
// vsync on. With --screenshot or --bench-render it renders a fixed number of frames at the
// fixed frame time instead. Returns the exit code; failures are reported on stderr.
int RunWindowed(const AppOptions& options, Scene& scene, const WindowedGame& game);
