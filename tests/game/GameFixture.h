#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

class DataManager;
class EconomyManager;
class GameManager;
class LevelManager;
class PoolManager;

// A whole game on a tiny town (tests/game/TestTown.json) in a fresh temporary data folder,
// headless and silent, stepped with a fixed frame time. The folder, the preferences and the
// analytics events outlive a game, so a test can stop it and start again on the same save.
//
//   TEST_F(GameFixture, Something) {
//       StartGame([](SettingsAssets& a) { a.gameSettings.moneyEarnByPizza = 2; });
//       Step(10);
//       EXPECT_TRUE(Level().areas.front()->isUnlocked);
//   }
class GameFixture : public ::testing::Test {
  protected:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    GameFixture();
    ~GameFixture() override;

    // Builds and starts the game; fails the test (and returns false) if it cannot start.
    bool StartGame(std::function<void(SettingsAssets&)> adjustSettings = {});
    // Builds without starting (Start() is the game's), or returns why it cannot start.
    std::vector<JsonFault> CreateGame(std::function<void(SettingsAssets&)> adjustSettings = {});
    // Ends the game (without quitting it); the data folder stays.
    void StopGame();

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    Game& GetGame() { return *game_; }
    Scene& GetScene() { return game_->GetScene(); }
    GameManager& Manager() { return game_->Manager(); }
    LevelManager& Level();
    PoolManager& Pool();
    DataManager& Data();
    EconomyManager& Economy();
    BuiltTown& Town() { return game_->Town(); }
    const std::vector<std::string>& LogLines() { return GetScene().GetLog().Lines(); }

    const std::filesystem::path& DataFolderPath() const { return dataFolder_; }
    // The names of the files directly in the data folder, sorted.
    std::vector<std::string> SaveFiles() const;
    std::string ReadSave(std::string_view fileName) const;
    // Writes a save file as a previous run would have left it (call before StartGame).
    void WriteSave(std::string_view fileName, std::string_view text);
    // Stops any running game, empties the data folder, writes this one save file and starts
    // the game on it: true if the game started. Where the game kept the file aside as broken,
    // `keptAside` gets the name it went under.
    bool StartOnSave(std::string_view fileName, std::string_view text, std::optional<std::string>& keptAside);
    std::string ReadAnalyticsEvents() const;
    PreferenceStore& Preferences() { return *preferences_; }
    // Writes the preference file as a previous run would have left it and opens the store on it
    // again (call before StartGame); what the store logs is kept in PreferenceLog().
    void WritePreferences(std::string_view text);
    // Removes the preference file and every copy of it set aside beside it (call before
    // StartGame), so that a table of cases starts each from no preferences at all.
    void RemovePreferenceFiles();
    const std::vector<std::string>& PreferenceLog() const { return preferenceLog_; }
    // Opens the store again holding writes back for this long, as the game's does (call before
    // StartGame).
    void DelayPreferenceWrites(PreferenceStore::Clock::duration delay);
    // Writes the files on a thread of their own, as the app does, instead of at once (call
    // before StartGame).
    void WriteOnAThread();
    FileWriter& Writer() { return *writer_; }
    AudioDevice& Audio() { return audio_; }

    // The town, content and seed the next game is built from.
    GameOptions options;
    Haptics haptics;

  private:
    void OpenPreferences();

    std::filesystem::path root_;
    std::filesystem::path dataFolder_;
    // Before the store, which waits for it as it closes.
    std::unique_ptr<FileWriter> writer_ = std::make_unique<FileWriter>(FileWriter::Mode::Inline);
    std::unique_ptr<PreferenceStore> preferences_;
    PreferenceStore::Clock::duration preferenceWriteDelay_{};
    std::vector<std::string> preferenceLog_;
    std::unique_ptr<AnalyticsClient> analytics_;
    AudioDevice audio_ = AudioDevice::OpenSilent();
    std::unique_ptr<Game> game_;
};
