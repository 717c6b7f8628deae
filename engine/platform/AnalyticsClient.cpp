/*
 * Turns each call into one JSON line and appends it to the events file, which is opened and closed
 * again for every event. Session and timer calls update their own state first and then pass to
 * Record, which builds the line and gives it to AppendLine. That state therefore stands even when
 * the write fails. File errors travel as exceptions up to Record and end there.
 */
#include "engine/platform/AnalyticsClient.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/FileError.h"

namespace {
using Json = nlohmann::ordered_json;

std::string UtcStamp(std::chrono::system_clock::time_point time) {
    // Rounding down, not toward zero, keeps the remainder between 0 and 999 ms even before 1970:
    // -0.25 s becomes -1 s plus 750 ms.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[40];
    const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    // Written over strftime's terminating null, at offset n: 125 ms adds ".125Z", padded to three
    // digits so the stamps keep their width.
    std::snprintf(stamp + n, sizeof stamp - n, ".%03dZ", static_cast<int>(millis));
    return stamp;
}

// One write() of the whole line with O_APPEND: a crash leaves the file with or without the line,
// never half of it, and earlier lines are never rewritten.
// O_NOFOLLOW: a link put in its place must not make the game append to whatever it points at;
// O_NONBLOCK: a pipe there with no reader must not stall the game.
int OpenForAppending(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
}

void AppendLine(const std::filesystem::path& file, const std::string& line) {
    int fd = OpenForAppending(file);
    // The folder is made only after an open has failed for want of it, so the usual append pays
    // for no extra check. The second open sets errno afresh for the test below.
    if (fd < 0 && errno == ENOENT && file.has_parent_path()) {
        FileAccess::EnsureFolder(file.parent_path());
        fd = OpenForAppending(file);
    }
    // A symbolic link at the path, or a pipe without a reader, ends here, because open itself
    // refuses them.
    if (fd < 0) throw FileError::FromErrno(file, "open for appending", errno);
    struct stat info {};
    const bool checked = ::fstat(fd, &info) == 0;
    // Saved before close, which may overwrite errno.
    const int checkError = errno;
    // A pipe that has a reader, or a device, does open, so the type is checked too. Asking the
    // descriptor and not the path means the file checked is the file written.
    if (!checked || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (!checked) throw FileError::FromErrno(file, "check", checkError);
        throw FileError(
            file, "cannot append: " + std::string(FileAccess::KindOf(info.st_mode)) + ", not a regular file");
    }
    ssize_t written;
    // EINTR means that nothing was written yet, so trying again cannot record the event twice.
    do written = ::write(fd, line.data(), line.size());
    while (written < 0 && errno == EINTR);
    const int writeError = errno;
    ::close(fd);
    if (written < 0) throw FileError::FromErrno(file, "append", writeError);
    if (static_cast<std::size_t>(written) != line.size()) throw FileError(file, "cannot append: short write");
}
}  // namespace

AnalyticsClient::Clocks AnalyticsClient::Clocks::System() {
    return {[] { return std::chrono::system_clock::now(); }, [] { return std::chrono::steady_clock::now(); }};
}

AnalyticsClient::AnalyticsClient(std::filesystem::path eventsFile, LogSink log, Clocks clocks)
    : file_(std::move(eventsFile)), log_(std::move(log)), clocks_(std::move(clocks)) {}

AnalyticsClient AnalyticsClient::BesideDataFolder(const DataFolder& folder, LogSink log) {
    return AnalyticsClient(folder.Beside(kFileSuffix), std::move(log));
}

void AnalyticsClient::Initialize() {
    Record("initialize", std::nullopt, std::nullopt);
}

void AnalyticsClient::StartSession() {
    sessionStart_ = clocks_.monotonic();
    Record("session_start", std::nullopt, std::nullopt);
}

void AnalyticsClient::EndSession() {
    const std::optional<double> elapsed =
        sessionStart_ ? std::optional(SecondsSince(*sessionStart_)) : std::nullopt;
    // Forgotten once used: a second EndSession without a new StartSession records a null elapsed
    // time.
    sessionStart_.reset();
    Record("session_end", std::nullopt, elapsed);
}

void AnalyticsClient::StartTimer(std::string_view name) {
    const auto now = clocks_.monotonic();
    // The map's std::less<> comparator allows a lookup by string_view, so a string is built only
    // for a name not yet in the map.
    if (const auto it = timers_.find(name); it != timers_.end())
        it->second = now;
    else
        timers_.emplace(std::string(name), now);
    Record("timer_start", name, std::nullopt);
}

void AnalyticsClient::StopTimer(std::string_view name) {
    std::optional<double> elapsed;
    if (const auto it = timers_.find(name); it != timers_.end()) {
        elapsed = SecondsSince(it->second);
        // Stopping removes the timer, so stopping it again gives null, just as for a name that was
        // never started.
        timers_.erase(it);
    }
    Record("timer_stop", name, elapsed);
}

double AnalyticsClient::SecondsSince(std::chrono::steady_clock::time_point start) const {
    return std::chrono::duration<double>(clocks_.monotonic() - start).count();
}

void AnalyticsClient::Record(std::string_view event, std::optional<std::string_view> name,
                             std::optional<double> elapsed) {
    // Reading the clock and building the JSON are inside the try as well, so their exceptions also
    // cost no more than the event.
    try {
        Json line = {{"time", UtcStamp(clocks_.wall())}, {"event", event}};
        if (name) line["name"] = *name;
        // The events that end something always carry "elapsed", null when nothing was started.
        if (event == "timer_stop" || event == "session_end")
            line["elapsed"] = elapsed ? Json(*elapsed) : Json();
        // With the replace handler, invalid UTF-8 in a name becomes a replacement character, where
        // the default would throw. Line breaks inside a name are escaped, so an event stays on one
        // line.
        AppendLine(file_, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
        failing_ = false;
    } catch (const std::exception& error) {
        // Analytics must never stop the game: say it once, drop the event, carry on.
        if (!failing_ && log_) log_("Analytics events are not being recorded: " + std::string(error.what()));
        failing_ = true;
    }
}
