#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppIconRunner.h"
#include "app/AppOptions.h"
#include "app/BenchRunner.h"
#include "app/DataDirCheck.h"
#include "app/HeadlessRunner.h"
#include "app/NavBakeRunner.h"
#include "app/bot/AutoplayRunner.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/web/PageProbe.h"
#include "engine/platform/QuitSignal.h"
#ifdef PIZZA_RIDER_WINDOWED
#include "app/GameSession.h"
#include "app/windowed/WindowedRunner.h"
#include "game/core/GameManager.h"
#include "game/town/BuiltTown.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/UIManager.h"
#endif

namespace {
int Run(int argc, char** argv);
#ifdef PIZZA_RIDER_WINDOWED
int RunWindowedGame(const AppOptions& options);
#endif
}  // namespace

// The game handles what it expects to fail (files, content); anything else that escapes is a
// fault of ours: say what it was and end with a status of our own rather than an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "pizza-rider: stopped by an unexpected error: " << error.what() << '\n';
        return 70;
    }
}

namespace {
int Run(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "pizza-rider: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (const std::optional<std::string> problem = DataDirProblem(options.dataDir)) {
        std::cerr << "pizza-rider: --data-dir: the folder cannot hold save files: " << *problem
                  << " (see --help)\n";
        return 2;
    }
    if (options.headless) {
        // A window's toolkit turns these into its quit event; headless, the loops ask.
        QuitSignal::Install();
        if (options.bakeNavInto) return RunNavBake(options);
        if (options.paintIconsInto) return RunPaintIcons(options);
        if (options.bench) return RunBench(options);
        if (options.autoplay) return RunAutoplay(options);
        return options.script ? RunScenario(options) : RunHeadless(options);
    }
#ifdef PIZZA_RIDER_WINDOWED
    return RunWindowedGame(options);
#else
    std::cerr << "pizza-rider: this build has no window; run it with --headless\n";
    return 2;
#endif
}

#ifdef PIZZA_RIDER_WINDOWED
// The window loop owns the game's callbacks, and they own the session: in the browser the loop
// outlives this function.
int RunWindowedGame(const AppOptions& options) {
    LaunchTimeline timeline;
    timeline.Mark("options");
    struct Shared {
        explicit Shared(const AppOptions& given) : options(given) {}
        AppOptions options;
        std::optional<GameSession> session;
        // A screenshot's staging: the script's setup builds the game, its play runs before drawing.
        std::optional<scenario::ScenarioPlayback> staging;
    };
    const auto shared = std::make_shared<Shared>(options);
    WindowedGame windowed;
    windowed.create = [shared]() -> Scene* {
        std::optional<GameSession>& session = shared->session;
        session.emplace(shared->options, GameSession::Sound::Device, PrintToStderr);
        if (shared->options.script) {
            shared->staging = scenario::ScenarioPlayback::Create(shared->options, *session);
            return shared->staging ? &session->GetGame().GetScene() : nullptr;
        }
        return session->CreateGame() ? &session->GetGame().GetScene() : nullptr;
    };
    // M flips the settings panel's sound switch; a minimised window is silent and gets the
    // player's choice back on restore.
    windowed.build = [shared](Scene&, const WindowServices& window) {
        shared->session->GetHaptics().SetRumble([rumble = window.rumble](const Haptics::Pulse& pulse) {
            rumble(pulse.strength, static_cast<int>(pulse.duration.count()));
        });
        if (!shared->staging)
            shared->session->GetGame().Start();
        else if (!shared->staging->StartAndPlay())
            std::cerr << "pizza-rider: the staging script did not play as written\n";
        ShowToPage(&*shared->session);
    };
    windowed.frame = [shared](float dt) { shared->session->GetGame().Frame(dt); };
    windowed.quit = [shared] {
        ShowToPage(nullptr);
        shared->session->GetGame().Quit();
        shared->session->GetHaptics().SetRumble({});  // the gamepad goes with the window
    };
    windowed.rider = [shared]() -> const GameObject* { return shared->session->GetGame().Town().player; };
    auto settings = [shared]() -> SettingsUI& {
        return *shared->session->GetGame().Manager().UIManager().settingsUI;
    };
    windowed.toggleMute = [settings] { settings().SetSoundOn(!settings().SoundOn()); };
    windowed.pause = [shared, settings](bool paused) {
        shared->session->Audio().SetMuted(paused || !settings().SoundOn());
    };
    return RunWindowed(options, std::move(windowed), std::move(timeline));
}
#endif
}  // namespace
