#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/AtomicFileTarget.h"
#include "engine/platform/LogSink.h"
#include "engine/platform/PreferenceText.h"

class DataFolder;

// A small persistent key-value store of ints, floats and strings, one type per key, in one JSON
// file. Every Set rewrites the file at once by an atomic replace. Floats come back bit for bit.
// A file that cannot be read or understood is moved aside (one log line) and the store starts
// empty; if it cannot even be moved, it is left alone and every Set fails rather than replace it.
// Strings are UTF-8; bytes that are not are stored as U+FFFD. Setting a key that is already
// there allocates nothing once the first write has sized the text buffer.
class PreferenceStore {
  public:
    static constexpr std::string_view kFileSuffix = ".prefs.json";

    // Reads the file if there is one; never throws (see above for a file it cannot use).
    // Each Set costs a rename, not a disk flush, by default: see the bench and the note in
    // the .cpp for why that is the right trade for values written on every coin.
    PreferenceStore(std::filesystem::path file, LogSink log,
                    AtomicFile::Durability durability = AtomicFile::Durability::SurvivesCrash);
    // The store of a data folder lives beside it, never inside it (the folder holds saves only).
    static PreferenceStore BesideDataFolder(const DataFolder& folder, LogSink log);

    bool HasKey(std::string_view key) const;
    // The stored value, or defaultValue when the key is absent or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // Stores the value (replacing a value of another type under that key) and writes the file.
    // Throws FileError if the write fails; the value is kept and reaches the file with the next
    // write that succeeds.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    const std::filesystem::path& File() const { return file_; }
    // Gives up the stored values as unusable: the file is moved aside as a broken one would be
    // (one log line with the reason) and the store starts empty.
    void Reset(std::string_view reason);

    using Value = PreferenceText::Value;
    // The stored value with its type, for tools that list preferences; none when absent.
    std::optional<Value> Get(std::string_view key) const;

  private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();
    void MoveAside(std::string_view reason);
    void Save();

    std::filesystem::path file_;
    AtomicFileTarget target_;
    LogSink log_;
    AtomicFile::Durability durability_;
    PreferenceText::Values values_;
    // The file's text, kept between writes for its capacity.
    std::string text_;
    // Why the file there was left in place; writes are refused while it is set.
    std::string keptInPlace_;
};
