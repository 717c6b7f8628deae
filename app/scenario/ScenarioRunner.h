#pragma once
#include <memory>
#include <optional>

#include "app/AppOptions.h"

class GameSession;

// Runs options.script headless: 0 when every expectation held, 1 when one failed or a drive-to
// ran out of time, 2 for a malformed script (nothing runs then).
int RunScenario(const AppOptions& options);

namespace scenario {
class Runner;

// options.script played on a session the caller owns, as the window does to stage a
// screenshot: Create applies the setup commands and builds the game; StartAndPlay starts it
// and plays the rest at the fixed frame time, without drawing.
class ScenarioPlayback {
  public:
    // Null when the script cannot be read or parsed or the game cannot be built (said on stderr).
    static std::optional<ScenarioPlayback> Create(const AppOptions& options, GameSession& session);
    ScenarioPlayback(ScenarioPlayback&&) noexcept;
    ScenarioPlayback& operator=(ScenarioPlayback&&) noexcept;
    ~ScenarioPlayback();

    // False when an expectation failed or a drive-to ran out of time.
    bool StartAndPlay();

  private:
    explicit ScenarioPlayback(std::unique_ptr<Runner> runner);
    std::unique_ptr<Runner> runner_;
};
}  // namespace scenario
