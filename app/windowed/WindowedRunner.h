#pragma once
#include <functional>

#include "app/AppOptions.h"
#include "app/windowed/LaunchTimeline.h"

class Scene;

// What the window offers the game while the loop runs (not after RunWindowed returns).
struct WindowServices {
    // Rumbles the gamepad, strength 0..1; false when there is none that can.
    std::function<bool(float strength, int milliseconds)> rumble;
};

// What the game plugs into the window loop.
struct WindowedGame {
    // Makes the game and returns its scene, or null when it cannot start. It runs on a helper
    // thread while the window, the GL context and the renderer are made on this one: the two
    // share nothing, and each is about half of the launch. (Without threads it runs first.)
    std::function<Scene*()> create;
    std::function<void(Scene&, const WindowServices&)> build;  // once the window and GL exist
    std::function<void(float dt)> frame;                       // one frame; Scene::Frame when unset
    std::function<void()> quit;                                // the window closes or the run ends
    std::function<void()> toggleMute;                          // M was pressed
    std::function<void(bool paused)> pause;                    // minimised (true) or restored
};

// Opens the window, creates the game beside it and runs it until it is closed: real frame time clamped to 0.1
// s, vsync on. Each frame the pointer, keys and gamepad go to the scene's EventSystem (clicks, joystick) and
// the cameras take the window's size. With --screenshot or --bench-render it renders a fixed number of frames
// at the fixed frame time instead; --bench-render also prints the launch's phases, marked on `timeline`.
// Returns the exit code; failures are reported on stderr. In the browser it returns once the first frame is
// scheduled: the browser's animation frames drive the loop from then on, and the run keeps what it was given.
int RunWindowed(AppOptions options, WindowedGame game, LaunchTimeline timeline);
