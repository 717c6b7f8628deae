#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class DataFolder;
class PreferenceStore;
struct GameSettings;

// The thin layer over the two stores: the save files in the persistent data folder and the
// preference store. Paths are the folder's path with the file name ("/PlayerData.json")
// appended; every write replaces its file atomically. The preference store may hold values back
// for a moment; they reach the disk before any save file is written and by the end of the frame
// that wrote one (a purchase saves its record, then pays, or the other way round), so the balance
// on disk never lags a saved purchase by more than that frame.
class DataManager : public Component {
  public:
    DataManager(DataFolder& folder, PreferenceStore& preferences, const ::GameSettings& gameSettings)
        : Component(Ticks::Late), folder_(folder), preferences_(preferences), gameSettings_(gameSettings) {}

    // The settings asset, set in the scene.
    const ::GameSettings& GameSettings() const { return gameSettings_; }

    // First in the start order: clears what killed writes left in the data folder, and a
    // preference value the game cannot use (a NaN or negative balance, say) is reset on its own,
    // before anything reads it: the other values, the switches and the balance, are kept.
    void Initialize();
    void LateUpdate() override;

    int GetData(std::string_view key, int defaultValue) const;
    std::string GetData(std::string_view key, std::string_view defaultValue) const;
    float GetData(std::string_view key, float defaultValue) const;
    void SetData(std::string_view key, int value);
    void SetData(std::string_view key, std::string_view value);
    void SetData(std::string_view key, float value);

    // The writes below never throw: a failure is logged (the first of a run only) and kept
    // here, in words for the player ("the disk is full"), for as long as any file whose write
    // failed has not been written since: another file saving fine does not make it safe. The old
    // file stays as it was, and the game goes on with what it holds in memory.
    const std::optional<std::string>& SaveProblem() const;

    bool CheckFileExists(const std::string& path) const;
    std::string CombinePath(std::string_view fileName) const;
    // The whole file as text; throws FileError when it cannot be read.
    std::string ReadFromJson(const std::string& path) const;
    void WriteToJson(const std::string& path, std::string_view json);
    // Deletes every file directly inside the data folder (a developer command).
    void DeleteAllData();

    // Renames a save file the game cannot use so that nothing overwrites it, and logs one line
    // naming it and the reason.
    void KeepAside(const std::string& path, std::string_view reason);

  private:
    // The name of a file of the data folder from its full path.
    std::string FileNameOf(const std::string& path) const;
    // Writes what the preference store holds back: now, or once its delay is up.
    void WriteHeldBackPreferences(bool now);
    // Runs one write of a file (named by its full path), noting whether that file is being saved:
    // `write` says whether what it wrote reached the file, or throws FileError.
    template <class Write>
    void Saving(std::string_view file, const Write& write);
    // The same for a write of the preference store, which may hold the value back.
    template <class Write>
    void SavingPreferences(const Write& write);

    DataFolder& folder_;
    PreferenceStore& preferences_;
    const ::GameSettings& gameSettings_;
    // Each file whose last write failed, with the words for the player.
    std::map<std::string, std::string, std::less<>> failedFiles_;
    std::optional<std::string> saveProblem_;  // the words of one of them, while there is one
    bool saveFailureLogged_ = false;
    bool savedThisFrame_ = false;
};
