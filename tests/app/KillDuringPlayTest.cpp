// The game, played by the autoplay bot, killed with SIGKILL at seeded random moments while it
// buys, delivers and saves, and right before and after each flush and rename of a purchase's
// writes, and started again on the same data folder each time. After every kill each save file
// and the preference file still parse and fit the settings, nothing bought is lost (a flag once
// true stays true, a level never drops, a file never goes), the money on disk and the prices of
// everything the records hold as bought never add up to less than before, and always to a number
// of pizzas' pay (no price is one), and the game starts again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WriteJournal.h"
#include "engine/platform/json/Json.h"
#include "game/core/PreferenceCheck.h"
#include "game/core/SaveRecordCheck.h"
#include "game/data/GameData/VendorData.h"
#include "game/data/MotorcycleProperties.h"
#include "game/data/SettingsLoader.h"
#include "game/town/TownContentCheck.h"
#include "game/town/TownLayoutReader.h"
#include "tests/support/FileText.h"
#include "tests/support/GameProcess.h"

namespace {

// A third of the kills come at random moments of a run; the others right after a random file
// operation (a temporary file made, written, flushed, renamed into place) of a save file or of
// the preferences, so they meet writes in the middle far more often than chance would.
constexpr int kKills = 20;
constexpr unsigned kSeed = 20261223;
// Every run is killed within this time after its start-up: a sanitizer build runs many times
// slower, and its kills still meet the start-up's writes and the first purchases.
constexpr auto kLongestPlay = std::chrono::milliseconds(1000);

// The steps of a purchase's writes: the journal's and the record's flushes and renames, the
// preferences' rename and the journal's removal, each before and after.
constexpr int kPurchaseSteps = 6 + 6 + 2 + 2;

// Game minutes a run may play: killed runs never get that far; the last one plays them out.
constexpr const char* kKilledRunMinutes = "10";
constexpr const char* kLastRunMinutes = "2";

// Counts the file operations in a folder (the data folder, or the one beside it that holds
// the preferences).
class FileEvents {
  public:
    explicit FileEvents(const std::filesystem::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0) throw std::runtime_error("inotify_init1 failed");
        std::filesystem::create_directories(folder);
        constexpr auto kWrites = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE;
        if (inotify_add_watch(fd_, folder.c_str(), kWrites) < 0)
            throw std::runtime_error("inotify_add_watch");
    }
    ~FileEvents() { ::close(fd_); }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    // All events so far.
    int Count() {
        alignas(inotify_event) char buffer[16384];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++count_;
        return count_;
    }

  private:
    int fd_;
    int count_ = 0;
};

// What was bought, file by file: every flag and level a record holds, by a name for it.
using Progress = std::map<std::string, std::map<std::string, int>>;

// The first `count` prices of a table: what reaching that level, or hiring that many, cost.
template <class Number>
double PricesUpTo(const std::vector<Number>& prices, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count && i < prices.size(); ++i) sum += static_cast<double>(prices[i]);
    return sum;
}

std::size_t Hired(const GameData::StaffData& staff) {
    return static_cast<std::size_t>(std::count_if(staff.staffDatas.begin(), staff.staffDatas.end(),
                                                  [](const auto& slot) { return slot.isUnlocked; }));
}

class KillDuringPlayTest : public ::testing::Test {
  protected:
    KillDuringPlayTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-kill-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        scratch_ = pattern;
        const std::filesystem::path content = PIZZA_RIDER_CONTENT_DIR;
        const TownLayoutRead town = ReadTownLayout(Slurp(content / "town.json"), "town.json");
        settings_ = SettingsLoader::Load(content / "settings.json", SitesOf(town.layout)).assets.gameSettings;
    }
    ~KillDuringPlayTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }

    std::filesystem::path DataFolderPath() const { return scratch_ / "data"; }
    // Where the files are checked: a copy of what a kill left, as the next start sees it once
    // it has finished the writes a journal holds.
    std::filesystem::path CheckedFolderPath() const { return scratch_ / "checked" / "data"; }
    void CopyAsTheNextStartSeesIt() const {
        std::filesystem::remove_all(scratch_ / "checked");
        std::filesystem::create_directories(CheckedFolderPath());
        if (std::filesystem::exists(DataFolderPath()))
            std::filesystem::copy(DataFolderPath(), CheckedFolderPath());
        for (const std::string_view suffix : {PreferenceStore::kFileSuffix, WriteJournal::kFileSuffix}) {
            const auto file = DataFolder(DataFolderPath()).Beside(suffix);
            if (std::filesystem::exists(file))
                std::filesystem::copy_file(file, DataFolder(CheckedFolderPath()).Beside(suffix));
        }
        WriteJournal(DataFolder(CheckedFolderPath()).Beside(WriteJournal::kFileSuffix)).Recover();
    }

    // The bot plays on from whatever the folder holds, so what one run buys the next builds on.
    GameProcess Play(const std::filesystem::path& dataFolder, const char* minutes = kKilledRunMinutes) const {
        return GameProcess(
            {"--headless", "--autoplay", "--minutes", minutes, "--data-dir", dataFolder.string()}, scratch_);
    }
    GameProcess Play() const { return Play(DataFolderPath()); }

    // The game records its analytics session's start once it has started: how many starts so far.
    static int Starts(const std::filesystem::path& dataFolder) {
        std::ifstream events(DataFolder(dataFolder).Beside(AnalyticsClient::kFileSuffix));
        int starts = 0;
        for (std::string line; std::getline(events, line);)
            starts += line.find("\"session_start\"") != std::string::npos;
        return starts;
    }

    template <class Record>
    Record Read(const std::string& name) {
        const std::string text = Slurp(CheckedFolderPath() / name);
        try {
            return FromJson<Record>(text, name);
        } catch (const JsonError& error) {
            ADD_FAILURE() << error.what() << "\n" << text;
            return Record{};
        }
    }

    // Every save file parses and fits the settings; the preferences parse and make sense.
    // `worth` gets the money on disk plus the prices of everything the records hold as bought.
    Progress CheckFiles(double& worth) {
        CopyAsTheNextStartSeesIt();
        Progress progress;
        worth = 0;
        const auto levelsBought = [](int level, const std::vector<float>& prices) {
            return PricesUpTo(prices, static_cast<std::size_t>(std::max(level, 0)) + 1);
        };
        for (const std::string& name : DataFolder(CheckedFolderPath()).List()) {
            EXPECT_THAT(name, ::testing::EndsWith(".json")) << "a file was kept aside after a kill";
            if (name == "PlayerData.json") {
                const auto player = Read<GameData::PlayerData>(name);
                EXPECT_EQ(SaveRecordCheck::Problem(player, settings_), std::nullopt);
                progress[name]["capacity level"] = player.currentStackCapacityLevel;
                progress[name]["charge level"] = player.currentChargeSpeedLevel;
                worth +=
                    levelsBought(player.currentStackCapacityLevel, settings_.playerCapacityUpgradePrices) +
                    levelsBought(player.currentChargeSpeedLevel, settings_.playerChargeSpeedUpgradePrices);
                for (const auto& motorcycle : player.motorcycleData.motorcycleDatas) {
                    progress[name][motorcycle.Name.value_or("?")] = motorcycle.isUnlocked;
                    for (const MotorcycleProperties& model : settings_.motorcycleProperties)
                        if (motorcycle.isUnlocked && model.MotorcycleName == motorcycle.Name)
                            worth += model.buyPrice;
                }
            } else if (name == "StaffData.json" || name == "CaravanRVStaffData.json") {
                const auto staff = Read<GameData::StaffData>(name);
                EXPECT_EQ(SaveRecordCheck::Problem(staff, settings_, name.substr(0, name.size() - 5)),
                          std::nullopt);
                progress[name]["capacity level"] = staff.currentStackCapacityLevel;
                progress[name]["charge level"] = staff.currentChargeSpeedLevel;
                for (std::size_t i = 0; i < staff.staffDatas.size(); ++i)
                    progress[name]["slot " + std::to_string(i)] = staff.staffDatas[i].isUnlocked;
                const bool caravan = name == "CaravanRVStaffData.json";
                worth += PricesUpTo(caravan ? settings_.rvstaffUnlockPrices : settings_.staffUnlockPrices,
                                    Hired(staff));
                if (!caravan)
                    worth +=
                        levelsBought(staff.currentStackCapacityLevel, settings_.staffCapacityUpgradePrices) +
                        levelsBought(staff.currentChargeSpeedLevel, settings_.staffChargeSpeedUpgradePrices);
            } else if (name.starts_with("AreaDataId")) {
                const auto area = Read<GameData::AreaData>(name);
                EXPECT_EQ(name, "AreaDataId" + std::to_string(area.id) + ".json");
                progress[name]["unlocked"] = area.isUnlocked;
                if (area.isUnlocked)
                    worth += settings_.areaUnlockPricesByIds.at(static_cast<std::size_t>(area.id));
            } else if (name.starts_with("BuildingDataId")) {
                const auto building = Read<GameData::BuildingData>(name);
                EXPECT_EQ(SaveRecordCheck::Problem(building, building.id, settings_), std::nullopt) << name;
                EXPECT_EQ(name, "BuildingDataId" + std::to_string(building.id) + ".json");
                progress[name]["unlocked"] = building.isUnlocked;
                if (building.isUnlocked)
                    worth += settings_.buildingUnlockPricesByIds.at(static_cast<std::size_t>(building.id));
            } else if (name == "VendorData.json") {
                const bool unlocked = Read<GameData::VendorData>(name).isUnlocked;
                progress[name]["unlocked"] = unlocked;
                if (unlocked) worth += settings_.vendorUnlockPrice;
            } else {
                ADD_FAILURE() << "a file the game does not write: " << name;
            }
        }
        worth += CheckPreferences();
        return progress;
    }

    // Read from a copy: a broken file would be moved aside by the store. The money on disk.
    double CheckPreferences() {
        const auto file = DataFolder(CheckedFolderPath()).Beside(PreferenceStore::kFileSuffix);
        if (!std::filesystem::exists(file)) return 0;
        const auto copy = scratch_ / "prefs-copy.json";
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> complaints;
        const PreferenceStore store(copy, [&](std::string_view line) { complaints.emplace_back(line); });
        EXPECT_THAT(complaints, ::testing::IsEmpty()) << Slurp(file);
        EXPECT_EQ(PreferenceCheck::Problem(store), std::nullopt);
        return store.GetFloat("MoneyAmount", 0.0f);
    }

    // What is on disk is worth no less than after the last kill, and a whole number of pizzas.
    void CheckWorth(double before, double now, int kill) const {
        EXPECT_GE(now, before) << "after kill " << kill << ": money and purchases on disk add up to less";
        EXPECT_EQ(std::fmod(now, static_cast<double>(settings_.moneyEarnByPizza)), 0.0)
            << "after kill " << kill << ": " << now << " is not a number of pizzas' pay";
    }

    // Nothing bought is lost: every file still there, no flag or level lower than before.
    static void CheckKept(const Progress& before, const Progress& after, int kill) {
        for (const auto& [file, values] : before) {
            const auto now = after.find(file);
            if (now == after.end()) {
                ADD_FAILURE() << "after kill " << kill << ": " << file << " is gone";
                continue;
            }
            for (const auto& [what, value] : values) {
                const auto it = now->second.find(what);
                const int current = it == now->second.end() ? -1 : it->second;
                EXPECT_GE(current, value)
                    << "after kill " << kill << ": " << file << " " << what << " went back";
            }
        }
    }

    // Flags and levels that rose from one check to the next.
    static int Purchases(const Progress& before, const Progress& after) {
        if (before.empty()) return 0;  // the first save: what a fresh game starts with
        int rose = 0;
        for (const auto& [file, values] : after)
            for (const auto& [what, value] : values) {
                const auto old = before.find(file);
                const bool fresh = old == before.end() || !old->second.contains(what);
                rose += fresh ? value > 0 : value > old->second.at(what);
            }
        return rose;
    }

    std::filesystem::path scratch_;
    GameSettings settings_;
};

}  // namespace

TEST_F(KillDuringPlayTest, SavesParseAndKeepEverythingBoughtAndItsMoneyAcrossKills) {
    // A run on a folder of its own measures how long a start takes, and how many operations on
    // the preferences a run makes before it is killed.
    const auto begin = std::chrono::steady_clock::now();
    FileEvents measuredEvents(scratch_ / "measured");
    const auto measuredFolder = scratch_ / "measured" / "data";
    GameProcess measured = Play(measuredFolder);
    ASSERT_TRUE(measured.WaitUntil([&] { return Starts(measuredFolder) > 0; }));
    const auto window = std::chrono::steady_clock::now() - begin + kLongestPlay;
    const GameProcess::Result clean = measured.KillAfter(window);
    ASSERT_TRUE(!clean.exitCode || *clean.exitCode == 0) << clean.err;
    const int preferenceOperations = measuredEvents.Count();
    ASSERT_GT(preferenceOperations, 20);

    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::int64_t> moment(0, window.count());
    std::uniform_int_distribution<int> preferenceOperation(1, preferenceOperations);
    // A run on a save buys a few things: its first three saves are some dozen operations.
    std::uniform_int_distribution<int> saveOperation(1, 12);
    // The run's first or second purchase is cut at the step.
    std::uniform_int_distribution<int> purchase(0, 1);
    Progress progress;
    double worth = 0;
    int purchases = 0;
    int startedAfterKill = 0;
    int purchaseStep = 0;
    int cutAtTheirStep = 0;
    for (int kill = 1, other = 0; kill <= kKills + kPurchaseSteps; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int startsBefore = Starts(DataFolderPath());
        GameProcess::Result run;
        // First, while the town is young and purchases come often.
        if (purchaseStep < kPurchaseSteps) {
            // The game ends itself there, the way SIGKILL would end it anywhere.
            const int step = ++purchaseStep + kPurchaseSteps * purchase(random);
            SCOPED_TRACE("at step " + std::to_string(step) + " of the run's purchases");
            ::setenv("PIZZA_RIDER_KILL_AT_PURCHASE_STEP", std::to_string(step).c_str(), 1);
            const auto start = std::chrono::steady_clock::now();
            GameProcess game = Play();
            ::unsetenv("PIZZA_RIDER_KILL_AT_PURCHASE_STEP");
            run = game.KillWhen([] { return false; }, 2 * window);
            cutAtTheirStep += run.signal && std::chrono::steady_clock::now() - start < 2 * window;
        } else if (++other % 3 == 1) {
            run = Play().KillAfter(std::chrono::steady_clock::duration(moment(random)));
        } else {
            const bool save = other % 3 == 2;
            FileEvents events(save ? DataFolderPath() : scratch_);
            const int at = save ? saveOperation(random) : preferenceOperation(random);
            run = Play().KillWhen([&] { return events.Count() >= at; }, window);
        }
        if (run.exitCode) {
            EXPECT_EQ(*run.exitCode, 0) << "it ended before the kill, and not well:\n" << run.err;
        }
        // This run started on what the last kill left.
        if (Starts(DataFolderPath()) > startsBefore) ++startedAfterKill;
        double worthNow = 0;
        const Progress now = CheckFiles(worthNow);
        CheckKept(progress, now, kill);
        CheckWorth(worth, worthNow, kill);
        purchases += Purchases(progress, now);
        progress = now;
        worth = worthNow;
    }

    const int startsBefore = Starts(DataFolderPath());
    const GameProcess::Result last = Play(DataFolderPath(), kLastRunMinutes).Wait();
    EXPECT_EQ(last.exitCode, 0) << last.err;
    EXPECT_EQ(Starts(DataFolderPath()), startsBefore + 1) << "the game starts after the last kill";
    EXPECT_FALSE(last.out.empty()) << "the bot's summary";
    double worthAtTheEnd = 0;
    CheckKept(progress, CheckFiles(worthAtTheEnd), kKills + kPurchaseSteps + 1);
    CheckWorth(worth, worthAtTheEnd, kKills + kPurchaseSteps + 1);
    EXPECT_GE(purchases, 5) << "too little was bought while the kills came";
    EXPECT_GE(cutAtTheirStep, kPurchaseSteps * 3 / 4)
        << "too few runs reached the purchase step they were to end at";
    // What the kills left half-written, the last start cleared.
    for (const auto& folder : {DataFolderPath(), scratch_})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_FALSE(AtomicFile::IsTempName(entry.path().filename().string())) << entry.path();
    EXPECT_FALSE(std::filesystem::exists(DataFolder(DataFolderPath()).Beside(WriteJournal::kFileSuffix)));
    EXPECT_GE(startedAfterKill, kKills / 4) << "too few kills landed after the start to test play";
    RecordProperty("startedAfterKill", startedAfterKill);
    RecordProperty("purchases", purchases);
    RecordProperty("cutAtTheirStep", cutAtTheirStep);
}
