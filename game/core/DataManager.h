#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileWriter.h"
#include "engine/platform/WriteJournal.h"
#include "engine/scene/Component.h"

class DataFolder;
class PreferenceStore;
struct GameSettings;

// The thin layer over the two stores: the save files in the persistent data folder and the
// preference store. Paths are the folder's path with the file name ("/PlayerData.json")
// appended; every write replaces its file atomically, on the file writer (off the frame where
// the platform has threads), in the order asked. The preference store may hold values back for
// a moment; they are written before any save file and at the end of the frame that wrote one.
// A purchase (BeginPurchase) reaches the disk as one step: the balance it lowered and the
// record of what it bought are both there after a kill at any moment, or neither is.
class DataManager : public Component {
  public:
    DataManager(DataFolder& folder, PreferenceStore& preferences, FileWriter& writer,
                const ::GameSettings& gameSettings);

    // While it lives, the preference changes and the save files written belong to one
    // purchase, written together when it ends. One at a time.
    class Purchase {
      public:
        explicit Purchase(DataManager& data) : data_(data) { data_.BeginPurchase(); }
        ~Purchase() { data_.EndPurchase(); }
        Purchase(const Purchase&) = delete;
        Purchase& operator=(const Purchase&) = delete;

      private:
        DataManager& data_;
    };
    // The steps of every purchase's writes, as the file writer takes them (tests stop the
    // process at one of them).
    void OnPurchaseStep(WriteJournal::OnStep onStep) { onPurchaseStep_ = std::move(onStep); }
    // Writes everything asked for, and waits until it is on disk (the game is closing).
    void FlushAll();

    // The settings asset, set in the scene.
    const ::GameSettings& GameSettings() const { return gameSettings_; }

    // First in the start order: clears what killed writes left in the data folder, and a
    // preference value the game cannot use (a NaN or negative balance, say) gives up the
    // preference file as broken, before anything reads it.
    void Initialize();
    void LateUpdate() override;

    int GetData(std::string_view key, int defaultValue) const;
    std::string GetData(std::string_view key, std::string_view defaultValue) const;
    float GetData(std::string_view key, float defaultValue) const;
    void SetData(std::string_view key, int value);
    void SetData(std::string_view key, std::string_view value);
    void SetData(std::string_view key, float value);

    // The writes below never throw: a failure is logged (the first of a run only) and kept
    // here, in words for the player ("the disk is full"), until every file that failed has
    // been written again. The old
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
    using Store = FileWriter::Store;
    // Runs one write of these files (full paths), noting a failure it throws at once.
    template <class Write>
    void Saving(std::span<const std::string> files, const Write& write);
    // Notes how the writes the writer finished went.
    void CollectOutcomes();
    // Notes one write of these files: a failure keeps each of them on the notice until a later
    // write of that file succeeds.
    void Note(std::span<const std::string> files, const FileError* error);
    void BeginPurchase();
    void EndPurchase();

    struct OpenPurchase {
        int preferenceGroup;
        std::vector<WriteJournal::File> saveFiles;
    };

    DataFolder& folder_;
    PreferenceStore& preferences_;
    FileWriter& writer_;
    const ::GameSettings& gameSettings_;
    WriteJournal journal_;
    WriteJournal::OnStep onPurchaseStep_;
    std::optional<OpenPurchase> purchase_;
    std::vector<FileWriter::Outcome> outcomes_;
    const std::string preferenceFile_;
    // Each file whose last write failed, with the words for the player.
    std::map<std::string, std::string, std::less<>> failedFiles_;
    std::optional<std::string> saveProblem_;  // the words of one of them, while there is one
    bool saveFailureLogged_ = false;
    bool savedThisFrame_ = false;
};
