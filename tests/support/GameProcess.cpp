/*
 * Runs the game as a forked child with its output sent to two files, and turns its end into a
 * Result. Wait, KillAfter, KillWhen and Send finish through Wait, which hands the exit status to
 * Collect. A child's status can be fetched just once, so when Ended gets it first, it keeps it in
 * endStatus_ for Wait to use.
 */
#include "tests/support/GameProcess.h"
#include "tests/support/FileText.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// In the child, between fork and exec: only plain system calls, and _exit on failure.
[[noreturn]] void ExecGame(char* const* argv, const std::filesystem::path& out,
                           const std::filesystem::path& err, std::optional<uid_t> user) {
    // Opened before the user changes, so the other user needs no write access to the output
    // folder; O_TRUNC drops the text of an earlier run.
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(126);
    // Groups and gid go first: once setuid has given up root, the process may no longer change
    // them.
    if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) ::_exit(126);
    ::execv(argv[0], argv);
    ::_exit(127);
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& outputFolder,
                         std::optional<uid_t> user)
    : outFile_(outputFolder / "stdout.txt"), errFile_(outputFolder / "stderr.txt") {
    // argv points into these strings, so they must stay unchanged until the fork; building them
    // here keeps allocation out of the child.
    std::vector<std::string> words{PIZZA_RIDER_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Read before the fork, so time limits include the process's own start-up.
    started_ = std::chrono::steady_clock::now();
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) ExecGame(argv.data(), outFile_, errFile_, user);
}

GameProcess::~GameProcess() {
    // Collect leaves -1 here, and kill with pid -1 would signal every process the caller may
    // signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool GameProcess::Ended() {
    if (endStatus_) return true;
    int status = 0;
    // WNOHANG makes this return 0 at once while the child still runs.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    endStatus_ = status;
    return true;
}

bool GameProcess::WaitUntil(const std::function<bool()>& reached) {
    for (;;) {
        // Asked before Ended, so a condition that already holds gives true even if the process is
        // over.
        if (reached()) return true;
        if (Ended()) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

GameProcess::Result GameProcess::Wait() {
    if (endStatus_) return Collect(*endStatus_);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    return Collect(status);
}

GameProcess::Result GameProcess::KillAfter(std::chrono::steady_clock::duration after) {
    // Counted from the start, not from this call: with 500 ms asked for 200 ms in, 300 ms remain.
    const auto deadline = started_ + after;
    // Polls rather than sleeps through, so a run that ends early is seen as having ended.
    while (std::chrono::steady_clock::now() < deadline) {
        if (Ended()) return Wait();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(pid_, SIGKILL);
    // The child may have ended just before the signal; the Result then holds its exit code
    // instead.
    return Wait();
}

GameProcess::Result GameProcess::KillWhen(const std::function<bool()>& ready,
                                          std::chrono::steady_clock::duration latest) {
    while (!ready() && std::chrono::steady_clock::now() < started_ + latest) {
        if (Ended()) return Wait();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    ::kill(pid_, SIGKILL);
    return Wait();
}

GameProcess::Result GameProcess::Send(int signal) {
    // Ended has already reaped the child in this case, so its pid may belong to another process
    // and must not be signalled.
    if (Ended()) return Wait();
    ::kill(pid_, signal);
    return Wait();
}

GameProcess::Result GameProcess::Collect(int status) {
    pid_ = -1;
    Result result;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    // Read after the child's end, so its last output is included.
    result.out = Slurp(outFile_);
    result.err = Slurp(errFile_);
    return result;
}
