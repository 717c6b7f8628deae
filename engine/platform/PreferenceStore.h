#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/AtomicFileTarget.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/LogSink.h"
#include "engine/platform/PreferenceText.h"

class DataFolder;

// A small persistent key-value store of ints, floats and strings, one type per key, in one JSON
// file, rewritten whole by an atomic replace. A Set reaches the file at once unless the file was
// written less than the write delay ago; then it waits for WriteIfDue, Flush or the store's end,
// so a burst of Sets (several a second) costs one write. Floats come back bit
// for bit.
// A file that cannot be read or understood is moved aside (one log line) and the store starts
// empty; if it cannot even be moved, it is left alone and every Set fails rather than replace it.
// Strings are UTF-8; bytes that are not are stored as U+FFFD.
//
// The file is written at once on the caller's thread, or by a FileWriter (WriteThrough); then
// the text is made when the writer comes to it, from the values of that moment.
//
// Changes can be grouped with the save files that go with them (a purchase: the balance and
// the record of what was bought). A number a group changed reaches the file only with that group
// (GroupText, for a WriteJournal that writes both) and is left out of every other write until
// the group is settled; a group that could not be saved stays left out: the file keeps the number
// as it was before the group, plus whatever else changed it since.
class PreferenceStore {
  public:
    static constexpr std::string_view kFileSuffix = ".prefs.json";

    using Clock = std::chrono::steady_clock;
    // How far the file may lag behind the values in the game: what a crash can lose.
    static constexpr Clock::duration kGameWriteDelay = std::chrono::milliseconds(200);

    // Reads the file if there is one; never throws (see above for a file it cannot use).
    // Each write costs a rename, not a disk flush, by default: see the bench and the note in
    // the .cpp for why that is the right trade for values written many times a minute. With no write
    // delay every Set reaches the file at once.
    PreferenceStore(std::filesystem::path file, LogSink log,
                    AtomicFile::Durability durability = AtomicFile::Durability::SurvivesCrash,
                    Clock::duration writeDelay = Clock::duration::zero());
    // The store of a data folder lives beside it, never inside it (the folder holds saves only);
    // it writes with the game's delay.
    static PreferenceStore BesideDataFolder(const DataFolder& folder, LogSink log);
    // Writes what is still unwritten, and waits for the writer to finish with the store; a
    // failure is logged, as nobody is left to hear it.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    // The stored value, or defaultValue when the key is absent or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // Stores the value (replacing a value of another type under that key) and writes the file
    // when it is due. Throws FileError if the write fails (when written at once); the value is
    // kept and reaches the file with the next write that succeeds.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Writes unwritten values once the write delay has passed since the last write; the game
    // calls it every frame. Throws FileError as Set does.
    void WriteIfDue();
    // Writes unwritten values now. Throws FileError as Set does.
    void Flush();
    bool HasUnwrittenValues() const { return unwritten_; }

    // From now on the file is written by `writer`, which must outlive the store.
    void WriteThrough(FileWriter& writer) { writer_ = &writer; }

    // Opens a group: the changes of numbers until CloseGroup belong to it. One at a time.
    using GroupId = int;
    GroupId OpenGroup();
    void CloseGroup();
    // The file's text with that group's changes in (and those of other unsettled groups out).
    std::string GroupText(GroupId group) const;
    // The group was written with its save files, or could not be: its changes go into every
    // later write, or stay out of them.
    void Settle(GroupId group, bool saved);

    const std::filesystem::path& File() const { return file_; }
    // Gives up the stored values as unusable: the file is moved aside as a broken one would be
    // (one log line with the reason) and the store starts empty.
    void Reset(std::string_view reason);
    // Gives up the values of these keys only: the file is copied aside as a broken one would be
    // named (one log line with the reason), the keys are removed and the rest is written back at
    // once. If the copy cannot be made, the keys are gone for this run and the file is left as
    // it is, written over by nothing.
    void ResetKeys(const std::vector<std::string>& keys, std::string_view reason);

    using Value = PreferenceText::Value;
    // The stored value with its type, for tools that list preferences; none when absent.
    std::optional<Value> Get(std::string_view key) const;

  private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    // Changes the value, counting the change to the open group.
    void Change(std::string_view key, Value value);
    void Load();
    void MoveAside(std::string_view reason);
    void Save();
    // Writes the file's text as it should be on disk now (see GroupText); on the writer's thread
    // when there is one.
    void WriteFile();
    std::string TextLeavingOut(std::optional<GroupId> kept) const;
    bool WriteIsDue() const { return !lastWrite_ || Clock::now() - *lastWrite_ >= writeDelay_; }

    std::filesystem::path file_;
    AtomicFileTarget target_;
    LogSink log_;
    AtomicFile::Durability durability_;
    Clock::duration writeDelay_;
    std::optional<Clock::time_point> lastWrite_;  // none before the first write
    bool unwritten_ = false;
    PreferenceText::Values values_;
    FileWriter* writer_ = nullptr;
    // How much each number changed within a group.
    using Changes = std::map<std::string, double, std::less<>>;
    struct Group {
        GroupId id;
        Changes changes;
    };
    std::optional<GroupId> openGroup_;
    GroupId nextGroup_ = 0;
    // Guards what the writer's thread reads: the values (which only the owner's thread changes,
    // so that thread reads them without it), the groups and what was left unsaved.
    mutable std::mutex mutex_;
    std::vector<Group> unsettled_;
    Changes unsaved_;
    // Why the file there was left in place; writes are refused while it is set.
    std::string keptInPlace_;
};
