#include "app/windowed/WindowedRunner.h"

#include <SDL.h>
#include <sys/resource.h>

#include <GLES3/gl3.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameIdentity.h"
#include "app/windowed/MeasureReport.h"
#include "engine/platform/CacheFolder.h"
#include "engine/platform/Threads.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

namespace {

using Clock = LaunchTimeline::Clock;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
constexpr float kLongestFrame = 0.1f;  // a stall must never teleport the rider

void SizeCameras(Scene& scene, glm::ivec2 size) {
    for (Camera* camera : scene.System<RenderWorld>().Cameras().Items()) camera->SetPixelSize(size.x, size.y);
}

// A minimised window draws nothing: natively the loop sleeps on the event queue; the browser
// already stops calling a hidden page's frames.
void WaitWhilePaused() {
#ifndef __EMSCRIPTEN__
    SDL_WaitEventTimeout(nullptr, 100);
#endif
}

// Takes a copy because it sorts. With an even count it returns the upper middle value: 1, 2, 3, 4
// gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

class WindowLoop {
  public:
    WindowLoop(const AppOptions& options, Scene& scene, const WindowedGame& game, SdlWindow& window,
               GlRenderer& renderer, LaunchTimeline& timeline)
        : options_(options),
          scene_(scene),
          game_(game),
          window_(window),
          renderer_(renderer),
          timeline_(timeline) {
        // These callbacks capture this, so the loop object must stay where it was built. They act
        // on running_ and paused_, which Run checks right after polling.
        events_.quit = [this] { running_ = false; };
        events_.toggleMute = [this] {
            if (game_.toggleMute) game_.toggleMute();
        };
        events_.minimisedChanged = [this](bool minimised) {
            paused_ = minimised;
            if (game_.pause) game_.pause(minimised);
        };
    }

    void Start() {
        WindowServices services;
        services.rumble = [this](float strength, int milliseconds) {
            return input_.Rumble(strength, milliseconds);
        };
        if (game_.build) game_.build(scene_, services);
        timeline_.Mark("game started");
        scene_.SetInputSampler([this] {
            EventSystem& events = scene_.System<EventSystem>();
            for (const InputState& state : input_.States()) events.ProcessInput(state);
        });
        last_ = Clock::now();
    }

    // One frame, or a short wait while minimised; false once the run is over.
    bool Step() {
        input_.Poll(window_, events_);
        if (!running_) return false;
        if (paused_) {
            WaitWhilePaused();
            last_ = Clock::now();  // the pause itself is no game time
            return true;
        }
        ++frame_;
        const Clock::time_point start = Clock::now();
        const float real = std::chrono::duration<float>(start - last_).count();
        last_ = start;
        const glm::ivec2 size = window_.DrawableSize();
        SizeCameras(scene_, size);
        const bool fixedRun = options_.screenshot || options_.benchRender;
        const float dt = fixedRun ? options_.frameTime : std::clamp(real, 0.0f, kLongestFrame);
        if (game_.frame)
            game_.frame(dt);
        else
            scene_.Frame(dt);
        MarkLaunch(frame_, "game update");
        renderer_.Render(scene_, size.x, size.y);
        MarkLaunch(frame_, "draw calls");
        if (options_.screenshot && frame_ == options_.FramesToRender()) {
            SaveScreenshot(*options_.screenshot, size.x, size.y);
            if (options_.measure)
                WriteMeasureReport(*options_.measure, scene_, game_.rider ? game_.rider() : nullptr,
                                   renderer_.RegularFont(), renderer_.BoldFont());
            return false;
        }
        window_.SwapBuffers();
        if (options_.benchRender) {
            glFinish();
            MarkLaunch(frame_, "presented");
            if (frame_ == 1) firstPresented_ = Clock::now();
            if (frame_ == 2) secondPresented_ = Clock::now();
            frameTimes_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (frame_ == options_.FramesToRender()) return false;
        }
        return true;
    }

    int Finish() {
        scene_.SetInputSampler(nullptr);  // the sampler points into this loop
        if (game_.quit) game_.quit();
        if (options_.benchRender) PrintBenchmark(frameTimes_);
        return 0;
    }

  private:
    // The first two frames belong to the launch: the second shows what the first put off.
    void MarkLaunch(int frame, const char* step) {
        if (!options_.benchRender || frame > 2) return;
        timeline_.Mark((frame == 1 ? "first frame " : "second frame ") + std::string(step));
    }

    void PrintBenchmark(const std::vector<double>& frameTimes) const {
        const glm::ivec2 size = window_.DrawableSize();
        std::printf(
            "render benchmark: %zu frames at %dx%d, median frame time %.2f ms, %d draw calls, %d mesh "
            "instances, first frame presented %.0f ms after launch, second frame presented %.0f ms after "
            "launch, peak memory %.0f MB\n",
            frameTimes.size(), size.x, size.y, Median(frameTimes), renderer_.LastStats().drawCalls,
            renderer_.LastStats().meshInstances, LaunchTimeline::MillisecondsSinceLaunch(firstPresented_),
            LaunchTimeline::MillisecondsSinceLaunch(secondPresented_), PeakMegabytes());
        std::printf("%s\n", timeline_.Report().c_str());
    }

    const AppOptions& options_;
    Scene& scene_;
    const WindowedGame& game_;
    SdlWindow& window_;
    GlRenderer& renderer_;
    LaunchTimeline& timeline_;
    SdlInput input_;
    WindowEvents events_;
    bool running_ = true;
    bool paused_ = false;
    int frame_ = 0;
    Clock::time_point last_{};
    std::vector<double> frameTimes_;
    Clock::time_point firstPresented_{};
    Clock::time_point secondPresented_{};
};

// Everything one windowed run holds, in the order it is made.
struct WindowedRun {
    WindowedRun(AppOptions runOptions, WindowedGame runGame, LaunchTimeline runTimeline)
        : options(std::move(runOptions)), game(std::move(runGame)), timeline(std::move(runTimeline)) {}

    AppOptions options;
    WindowedGame game;
    LaunchTimeline timeline;
    std::optional<SdlWindow> window;
    std::optional<GlRenderer> renderer;
    std::optional<WindowLoop> loop;

    // Creates the game beside the window and the renderer; an exit code when either fails.
    std::optional<int> Open() {
        Clock::time_point creationBegin{}, creationEnd{};
        std::future<Scene*> created = RunBeside([&] {
            creationBegin = Clock::now();
            Scene* scene = game.create();
            creationEnd = Clock::now();
            return scene;
        });
        try {
            window.emplace(WindowOptions{std::string(kGameIdentity.title), options.windowWidth,
                                         options.windowHeight, !options.benchRender});
            timeline.Mark("window and GL context");
            // The glyphs' distance fields are kept beside the walkable mesh between runs.
            renderer.emplace(CacheFolder::Default(kGameIdentity.folderName));
            timeline.Mark("renderer (fonts, shaders)");
        } catch (const std::exception& e) {
            std::cerr << "pizza-rider: " << e.what() << "\n";
            return 1;  // after the game's creation has finished, in the future's destructor
        }
        // The game's own unexpected errors go on to main, as they would without a window.
        Scene* scene = created.get();
        timeline.Mark("waiting for the game");
        timeline.Note("game created beside the window", creationBegin, creationEnd);
        if (!scene) return 1;
        loop.emplace(options, *scene, game, *window, *renderer, timeline);
        return std::nullopt;
    }
};

#ifdef __EMSCRIPTEN__
std::unique_ptr<WindowedRun> browserRun;  // the run the browser's frames drive

// One frame from the browser's animation frame. A run that ends (a screenshot, a benchmark)
// leaves the page as it is: there is nothing to return to.
void BrowserFrame() {
    try {
        if (browserRun->loop->Step()) return;
        browserRun->loop->Finish();
    } catch (const std::exception& e) {
        std::cerr << "pizza-rider: stopped by an unexpected error: " << e.what() << "\n";
    }
    emscripten_cancel_main_loop();
    browserRun.reset();
}
#endif

}  // namespace

int RunWindowed(AppOptions options, WindowedGame game, LaunchTimeline timeline) {
    auto run = std::make_unique<WindowedRun>(std::move(options), std::move(game), std::move(timeline));
    if (const std::optional<int> failed = run->Open()) return *failed;
    try {
        run->loop->Start();
#ifdef __EMSCRIPTEN__
        // The browser calls each frame when it is ready to show one; main returns meanwhile, and
        // the run lives on until BrowserFrame ends it.
        browserRun = std::move(run);
        emscripten_set_main_loop(BrowserFrame, 0, false);
        return 0;
#else
        while (run->loop->Step()) {
        }
        return run->loop->Finish();
#endif
    } catch (const std::exception& e) {
        std::cerr << "pizza-rider: " << e.what() << "\n";
        return 1;
    }
}
