#pragma once
#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

struct WindowOptions {
    std::string title;
    int width = 540;  // portrait by default, in screen points
    int height = 960;
    bool vsync = true;
};

// The game's window with its GL ES 3.0 context: resizable, high-DPI aware, F11 fullscreen.
// Owns SDL's video and controller subsystems for its lifetime; one window per process.
class SdlWindow {
  public:
    // Throws std::runtime_error with SDL's reason when there is no display or no GL ES 3.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Size of the picture in pixels (larger than the window's points on high-DPI screens).
    glm::ivec2 DrawableSize() const;
    // Size of the window in screen points, the unit of mouse positions.
    glm::ivec2 WindowSize() const;
    void ToggleFullscreen();
    // Vsync can be refused by the driver; the game then runs unthrottled.
    void SetVsync(bool on);
    void SwapBuffers();
    SDL_Window* Handle() const { return window_; }

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
