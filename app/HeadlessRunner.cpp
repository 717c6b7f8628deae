#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

namespace {
void ToStderr(std::string_view line) {
    std::cerr << line << '\n';
}
}  // namespace

int RunHeadless(const AppOptions& options) {
    const auto begin = std::chrono::steady_clock::now();
    const DataFolder folder(DataFolder::Resolve(options.dataDir));
    PreferenceStore preferences = PreferenceStore::BesideDataFolder(folder, ToStderr);
    AnalyticsClient analytics = AnalyticsClient::BesideDataFolder(folder, ToStderr);
    Haptics haptics;
    AudioDevice audio = AudioDevice::OpenSilent();

    GameOptions gameOptions;
    gameOptions.dataFolder = folder.Root();
    gameOptions.seed = options.seed;
    GameLoad load = Game::Create(gameOptions, {preferences, analytics, haptics, audio});
    if (!load.game) {
        for (const JsonFault& fault : load.faults) std::cerr << fault.message << '\n';
        std::cerr << "pizza-rider: the game cannot start\n";
        return 1;
    }
    Game& game = *load.game;
    game.GetScene().GetLog().SetSink(ToStderr);
    game.Start();
    const std::chrono::duration<double, std::milli> startUp = std::chrono::steady_clock::now() - begin;
    std::fprintf(stderr, "pizza-rider: start-up took %.1f ms\n", startUp.count());

    const auto frames = static_cast<long long>(std::ceil(options.seconds / options.frameTime - 1e-4));
    for (long long i = 0; i < frames; ++i) game.Frame(options.frameTime);
    game.Quit();
    return 0;
}
