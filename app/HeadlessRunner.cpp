/*
 * Plays a fixed stretch of game time as fast as the machine allows, with no waiting between
 * frames.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/GameSession.h"
#include "engine/platform/QuitSignal.h"

int RunHeadless(const AppOptions& options) {
    const auto begin = std::chrono::steady_clock::now();
    GameSession session(options, GameSession::Sound::Silent, PrintToStderr);
    if (!session.CreateGame()) return 1;
    Game& game = session.GetGame();
    game.Start();
    const std::chrono::duration<double, std::milli> startUp = std::chrono::steady_clock::now() - begin;
    std::fprintf(stderr, "pizza-rider: start-up took %.1f ms\n", startUp.count());

    // Part of a frame counts as a whole one: 2.4 becomes 3. The small subtraction keeps a rounding
    // error such as 60.000004 from adding a 61st frame.
    const auto frames = static_cast<long long>(std::ceil(options.seconds / options.frameTime - 1e-4));
    for (long long i = 0; i < frames && !QuitSignal::Received(); ++i) game.Frame(options.frameTime);
    game.Quit();
    return 0;
}
