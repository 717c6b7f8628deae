/*
 * Opens SDL with one window and its GL context, and closes them in reverse order. The
 * constructor's steps each depend on the one before, so a failing step undoes the earlier ones
 * itself: the destructor does not run for an object whose constructor threw. The other methods
 * hand the stored window to SDL.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <stdexcept>

namespace {
std::runtime_error SdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        throw SdlError("cannot start SDL video");
    // The context attributes must be set before the window exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The error is built before the clean-up, because SDL_Quit may clear or replace the text
        // that SDL_GetError returns.
        const std::runtime_error error = SdlError("cannot open the window");
        SDL_Quit();
        throw error;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::runtime_error error = SdlError("cannot create a GL ES 3.0 context");
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw error;
    }
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just set,
    // so this cannot come earlier.
    SetVsync(options.vsync);
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void SdlWindow::ToggleFullscreen() {
    // SDL's desktop flag includes the plain fullscreen bit, so a non-zero result means either kind
    // of fullscreen.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetVsync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}
