#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The game binary run as a child process, its output going to two files in `outputFolder`.
// For tests of what only a process shows: being killed at any moment, running as another user.
class GameProcess {
  public:
    struct Result {
        std::optional<int> exitCode;  // when it ended by itself
        std::optional<int> signal;    // when a signal ended it
        std::string out;
        std::string err;
    };

    // Starts PIZZA_RIDER_BINARY with `arguments`. With `user`, the child gives up root for that
    // uid (and the same gid) before it starts the game. Throws std::runtime_error.
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& outputFolder,
                std::optional<uid_t> user = std::nullopt);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits until `reached()` (asked every 200 microseconds) holds (true) or the process has
    // ended (false); it goes on running.
    bool WaitUntil(const std::function<bool()>& reached);
    // Waits until it ends by itself.
    Result Wait();
    // Sends SIGKILL once `after` has passed since the start, unless it ended before; then waits.
    Result KillAfter(std::chrono::steady_clock::duration after);
    // Sends SIGKILL as soon as `ready()` says so (asked every 50 microseconds), or at the latest
    // once `latest` has passed since the start, unless it ended before; then waits.
    Result KillWhen(const std::function<bool()>& ready, std::chrono::steady_clock::duration latest);

    // Sends `signal` now, unless it ended before; then waits until it ends.
    Result Send(int signal);

  private:
    Result Collect(int status);
    bool Ended();

    pid_t pid_ = -1;
    std::filesystem::path outFile_;
    std::filesystem::path errFile_;
    std::chrono::steady_clock::time_point started_;
    std::optional<int> endStatus_;  // seen by Ended() before Wait
};
