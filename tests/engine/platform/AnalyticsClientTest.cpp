/*
 * Runs the analytics client against a scratch folder and reads back the JSON lines it appended.
 * Hand-moved wall and monotonic clocks make timestamps and elapsed seconds exact. The tests go
 * from one full session, through a second client appending to the same file, to targets that
 * cannot be written. There the calls must still return normally and the failure shows only in the
 * log callback, once per run of failures.
 */
#include "engine/platform/AnalyticsClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/ScratchFolder.h"
#include "tests/support/NotAFile.h"

using platform_test::ScratchFolder;
using platform_test::Slurp;

namespace {
// Clocks that move only when the test says so.
struct FakeClocks {
    // sys_days counts from midnight UTC, so this is 10:15:00 UTC and the expected text does not
    // depend on the machine's time zone.
    std::chrono::system_clock::time_point wall = std::chrono::sys_days(std::chrono::year(2026) / 12 / 23) +
                                                 std::chrono::hours(10) + std::chrono::minutes(15);
    std::chrono::steady_clock::time_point monotonic{};

    // Both clocks move by the same amount, so a line's time and its elapsed value can be checked
    // against one another.
    void Pass(std::chrono::milliseconds ms) {
        wall += ms;
        monotonic += ms;
    }
    // The returned functions hold this pointer, so the FakeClocks must stay in place and outlive
    // the client. The tests declare it first, which destroys it last.
    AnalyticsClient::Clocks Clocks() {
        return {[this] { return wall; }, [this] { return monotonic; }};
    }
};

// A line that is not complete JSON, a blank one included, makes parse throw and fails the calling
// test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(Slurp(file));
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}
}  // namespace

TEST(AnalyticsClientTest, EachCallAppendsOneJsonLine) {
    ScratchFolder scratch;
    FakeClocks clocks;
    const auto file = scratch.Path() / "pizza-rider.events.jsonl";
    AnalyticsClient analytics(file, {}, clocks.Clocks());

    analytics.Initialize();
    analytics.StartSession();
    analytics.StartTimer("LevelStarted");
    clocks.Pass(std::chrono::milliseconds(12500));
    analytics.StopTimer("LevelStarted");
    clocks.Pass(std::chrono::milliseconds(250));
    analytics.EndSession();

    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 5u);
    const char* events[] = {"initialize", "session_start", "timer_start", "timer_stop", "session_end"};
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["event"], events[i]);
    EXPECT_EQ(lines[0]["time"], "2026-12-23T10:15:00.000Z");
    EXPECT_EQ(lines[2]["name"], "LevelStarted");
    EXPECT_FALSE(lines[2].contains("elapsed"));
    EXPECT_EQ(lines[3]["name"], "LevelStarted");
    // 12500 ms is 12.5 s, a value a double holds exactly, so plain equality works.
    EXPECT_EQ(lines[3]["elapsed"], 12.5);
    EXPECT_EQ(lines[3]["time"], "2026-12-23T10:15:12.500Z");
    // The session spans both passes: 12.5 + 0.25 = 12.75 s.
    EXPECT_EQ(lines[4]["elapsed"], 12.75);
    EXPECT_FALSE(lines[4].contains("name"));
}

TEST(AnalyticsClientTest, AppendsAcrossRunsAndReportsUnstartedTimers) {
    ScratchFolder scratch;
    FakeClocks clocks;
    DataFolder folder(scratch.Path() / "pizza-rider");
    // This client is a temporary, gone when the statement ends, so its line must be in the file by
    // then. It runs without the fake clocks, hence only its event name is checked.
    AnalyticsClient::BesideDataFolder(folder, {}).StartSession();
    AnalyticsClient second(folder.Beside(AnalyticsClient::kFileSuffix), {}, clocks.Clocks());
    second.StopTimer("never started");
    second.EndSession();

    const auto lines = Lines(scratch.Path() / "pizza-rider.events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "session_start");
    EXPECT_TRUE(lines[1]["elapsed"].is_null());
    EXPECT_TRUE(lines[2]["elapsed"].is_null());  // this client saw no session start
    // Finding the path beside the data folder and writing there must not create the folder itself.
    EXPECT_FALSE(std::filesystem::exists(folder.Root()));
}

TEST(AnalyticsClientTest, AFailingWriteIsLoggedOnceAndNeverThrown) {
    ScratchFolder scratch;
    // A folder under the file's name makes every write fail, even for a root user whom permission
    // bits would not stop.
    const auto file = scratch.Path() / "events-is-a-folder";
    std::filesystem::create_directory(file);
    std::vector<std::string> log;
    AnalyticsClient analytics(file, [&](std::string_view line) { log.emplace_back(line); });

    EXPECT_NO_THROW({
        analytics.Initialize();
        analytics.StartSession();
        analytics.StartTimer("LevelStarted");
    });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];

    // Writing works again: the next failure is news and is logged again.
    std::filesystem::remove(file);
    // With the folder gone this write creates the file. It holds one line, since the three events
    // that failed are dropped, not written later.
    analytics.StopTimer("LevelStarted");
    EXPECT_EQ(Lines(file).size(), 1u);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    analytics.EndSession();
    EXPECT_EQ(log.size(), 2u);
}

// What stands in the events file's place is left as it is and nothing waits on it: a pipe with
// no reader, a link (even to a file the game could write), a folder, a socket.
TEST(AnalyticsClientTest, SomethingNotAFileInPlaceOfTheEventsIsLeftAloneAndSaidOnce) {
    // The target's text is known, so a write that went through the link would show as a change.
    const auto linkToAFile = [](const std::filesystem::path& file) {
        std::ofstream(file.parent_path() / "target") << "kept\n";
        std::filesystem::create_symlink(file.parent_path() / "target", file);
    };
    const auto notAFile = [](NotAFile kind) {
        return [kind](const std::filesystem::path& file) { MakeNotAFile(file, kind); };
    };
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    };
    // The texts are the system's for EISDIR, ENXIO and ELOOP. A pipe without a reader gives ENXIO
    // only to a non-blocking open for writing; a blocking one would hang here. A link gives ELOOP
    // when the open refuses to follow it.
    const Case cases[] = {
        {"a folder", notAFile(NotAFile::Folder), "Is a directory"},
        {"a pipe with no reader", notAFile(NotAFile::Fifo), "No such device or address"},
        {"a socket", notAFile(NotAFile::Socket), "No such device or address"},
        {"a link to a device", notAFile(NotAFile::Device), "Too many levels of symbolic links"},
        {"a link to a file", linkToAFile, "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        const auto file = scratch.Path() / "pizza-rider.events.jsonl";
        c.make(file);
        std::vector<std::string> log;
        AnalyticsClient analytics(file, [&](std::string_view line) { log.emplace_back(line); });
        analytics.Initialize();
        analytics.StartSession();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.says), std::string::npos) << log[0];
        // symlink_status looks at the link itself; status would follow it and find a regular file
        // in the last case.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        if (std::filesystem::exists(scratch.Path() / "target")) {
            EXPECT_EQ(Slurp(scratch.Path() / "target"), "kept\n") << "nothing was appended through the link";
        }
    }
}
