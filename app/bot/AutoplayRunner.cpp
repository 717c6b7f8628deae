/*
 * Plays one silent game from start to finish with the bot at the joystick and turns the outcome
 * into an exit code. Each pass of the loop steps the bot by one frame and then refreshes the
 * progress line from the bot's record. After the loop the game quits, the summary goes to stdout
 * and the report is written if one was asked for.
 */
#include "app/bot/AutoplayRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/GameSession.h"
#include "app/bot/AutoplayBot.h"
#include "app/bot/BalanceReport.h"
#include "app/bot/ProgressLine.h"
#include "app/bot/RunSummary.h"
#include "engine/platform/QuitSignal.h"

namespace {
// Without --minutes the bot plays until the town is finished, but never longer than this; with
// it, the bot plays that long and goes on delivering in a finished town.
constexpr float kLongestMinutes = 180.0f;

bool WriteReport(const std::filesystem::path& file, const std::string& html) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << html;
    // Closing flushes the buffer, so a failure in the last write is in the stream's state before
    // the test; a failed open shows up there too.
    out.close();
    if (out) return true;
    std::cerr << "pizza-rider: cannot write the report " << file.string() << '\n';
    return false;
}
}  // namespace

int RunAutoplay(const AppOptions& options) {
    const auto begin = std::chrono::steady_clock::now();
    // Declared before the session, whose log callback keeps a reference to it, so it is destroyed
    // after the session.
    ProgressLine progress(stderr);
    GameSession session(options, GameSession::Sound::Silent,
                        [&progress](std::string_view line) { progress.Log(line); });
    if (!session.CreateGame()) return 1;
    Game& game = session.GetGame();
    game.Start();
    AutoplayBot bot(game, options.frameTime);
    const float seconds = options.minutes.value_or(kLongestMinutes) * 60.0f;
    // Rounds a part frame up, while the small subtraction keeps a rounding error just above a
    // whole number from adding one. With 0.25 s frames, 60 s gives 240 and 60.1 s gives 241.
    const auto frames = static_cast<long long>(std::ceil(seconds / options.frameTime - 1e-4));
    const bool untilFinished = !options.minutes;
    // A quit signal only ends the loop: the summary and report still cover the frames played.
    for (long long i = 0; i < frames && !(untilFinished && bot.TownFinished()) && !QuitSignal::Received();
         ++i) {
        bot.Step();
        progress.Update(bot.Record(), bot.OffersLeft());
    }
    progress.Finish(bot.Record(), bot.OffersLeft());
    game.Quit();
    const RunFacts facts{options.seed,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(),
                         bot.OffersLeft()};
    std::cout << RunSummary(bot.Record(), facts);
    if (options.report && !WriteReport(*options.report, BalanceReportHtml(bot.Record(), facts))) return 1;
    return 0;
}
