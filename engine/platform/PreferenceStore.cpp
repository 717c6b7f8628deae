#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/BrokenFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/FileError.h"
#include "engine/platform/json/JsonDepth.h"

// The file's layout is PreferenceText's; it is read here with the JSON library.
//
// Durability: a value may change many times a minute, several times in one frame. The disk flushes (fsync of the file and of the folder) make a write wait for the
// disk, several times the cost of the rename alone (BM_PreferenceWrite/1 against /0), so the
// store renames without flushing. The rename already survives the game crashing or being killed
// at any moment; what a flush adds is surviving a power cut in the seconds before the kernel
// writes back, and ext4 (auto_da_alloc) and btrfs start writing a file's data as soon as it is
// renamed over another, so even then the old or the new content is the likely outcome.
// The game's store also waits its write delay between writes: the rename makes the kernel start
// writing back and blocks the game briefly, and a run of Sets then costs one write, not one each.

namespace {
using Json = nlohmann::json;

// The store holds a few small values; a bigger file is not one of ours.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;
constexpr std::size_t kLongestShownValue = 60;

// A value as a fault message shows it: one line, cut short.
std::string Shown(const Json& json) {
    std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLongestShownValue) text = text.substr(0, kLongestShownValue) + "...";
    return text;
}

// Why a preference file could not be used; the file is then moved aside.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float FloatFromJson(const Json& json, const std::string& key) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
    } else if (json.is_number()) {
        const double value = json.get<double>();
        if (std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    }
    throw Unreadable("float \"" + key + "\" is not a float: " + Shown(json));
}

std::int32_t IntFromJson(const Json& json, const std::string& key) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax))
        return static_cast<std::int32_t>(json.get<std::uint64_t>());
    if (json.is_number_integer() && !json.is_number_unsigned() && json.get<std::int64_t>() >= kMin &&
        json.get<std::int64_t>() <= kMax)
        return static_cast<std::int32_t>(json.get<std::int64_t>());
    // A whole number written as 4.0 (a tool that holds every number as a double) means 4.
    if (json.is_number_float() && json.get<double>() >= kMin && json.get<double>() <= kMax &&
        std::trunc(json.get<double>()) == json.get<double>())
        return static_cast<std::int32_t>(json.get<double>());
    throw Unreadable("int \"" + key + "\" is not a 32-bit integer: " + Shown(json));
}

const Json& Section(const Json& root, const char* name) {
    static const Json empty = Json::object();
    const auto it = root.find(name);
    if (it == root.end()) return empty;
    if (!it->is_object()) throw Unreadable(std::string("\"") + name + "\" is not an object");
    return *it;
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, LogSink log, AtomicFile::Durability durability,
                                 Clock::duration writeDelay)
    : file_(std::move(file)),
      target_(file_),
      log_(std::move(log)),
      durability_(durability),
      writeDelay_(writeDelay) {
    AtomicFile::RemoveLeftovers(file_.parent_path().empty() ? "." : file_.parent_path(),
                                file_.filename().string());
    Load();
}

PreferenceStore PreferenceStore::BesideDataFolder(const DataFolder& folder, LogSink log) {
    return PreferenceStore(folder.Beside(kFileSuffix), std::move(log), AtomicFile::Durability::SurvivesCrash,
                           kGameWriteDelay);
}

PreferenceStore::~PreferenceStore() {
    try {
        Flush();
    } catch (const FileError& error) {
        if (log_) log_("Preferences could not be written on closing: " + std::string(error.what()));
    }
    // Its writes refer to the store.
    if (writer_) writer_->Drain();
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::optional<PreferenceStore::Value> PreferenceStore::Get(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

namespace {
// A number as a double, which holds every int and float exactly; 0 for a string.
double NumberIn(const PreferenceText::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (const auto* number = std::get_if<float>(&value)) return *number;
    return 0.0;
}

void TakeOff(double change, PreferenceText::Value& value) {
    if (auto* number = std::get_if<std::int32_t>(&value))
        *number = static_cast<std::int32_t>(static_cast<double>(*number) - change);
    else if (auto* number = std::get_if<float>(&value))
        *number = static_cast<float>(static_cast<double>(*number) - change);
}
}  // namespace

void PreferenceStore::Set(std::string_view key, Value value) {
    Change(key, std::move(value));
    unwritten_ = true;
    if (WriteIsDue()) Save();
}

void PreferenceStore::Change(std::string_view key, Value value) {
    const std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    const double before = it == values_.end() ? 0.0 : NumberIn(it->second);
    const double after = NumberIn(value);
    if (openGroup_ && before != after) {
        Changes& changes = unsettled_.back().changes;
        const auto change = changes.find(key);
        if (change == changes.end())
            changes.emplace(std::string(key), after - before);
        else
            change->second += after - before;
    }
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

PreferenceStore::GroupId PreferenceStore::OpenGroup() {
    if (openGroup_) throw std::logic_error("PreferenceStore: a group is open already");
    const std::lock_guard lock(mutex_);
    openGroup_ = nextGroup_++;
    unsettled_.push_back({*openGroup_, {}});
    return *openGroup_;
}

void PreferenceStore::CloseGroup() {
    openGroup_.reset();
}

std::string PreferenceStore::GroupText(GroupId group) const {
    return TextLeavingOut(group);
}

void PreferenceStore::Settle(GroupId group, bool saved) {
    const std::lock_guard lock(mutex_);
    const auto it = std::find_if(unsettled_.begin(), unsettled_.end(),
                                 [group](const Group& candidate) { return candidate.id == group; });
    if (it == unsettled_.end()) return;
    if (!saved)
        for (const auto& [key, change] : it->changes) unsaved_[key] += change;
    unsettled_.erase(it);
}

std::string PreferenceStore::TextLeavingOut(std::optional<GroupId> kept) const {
    PreferenceText::Values onDisk;
    {
        // Held for the copy only: the game's thread waits for it on every Set.
        const std::lock_guard lock(mutex_);
        onDisk = values_;
        const auto leaveOut = [&onDisk](const Changes& changes) {
            for (const auto& [key, change] : changes)
                if (const auto it = onDisk.find(key); it != onDisk.end()) TakeOff(change, it->second);
        };
        for (const Group& group : unsettled_)
            if (group.id != kept) leaveOut(group.changes);
        leaveOut(unsaved_);
    }
    return PreferenceText::Write(onDisk);
}

void PreferenceStore::WriteIfDue() {
    if (unwritten_ && WriteIsDue()) Save();
}

void PreferenceStore::Flush() {
    if (unwritten_) Save();
}

void PreferenceStore::Load() {
    std::optional<std::string> text;
    try {
        text = FileAccess::ReadIfPresent(file_, kLargestFile);
    } catch (const FileError& error) {
        MoveAside(error.what());
        return;
    }
    if (!text) return;
    try {
        const Json root = ParseJsonWithinDepth<Json>(*text);
        if (!root.is_object()) throw Unreadable("not a JSON object");
        for (const auto& [key, value] : Section(root, "ints").items())
            values_.emplace(key, IntFromJson(value, key));
        for (const auto& [key, value] : Section(root, "floats").items())
            if (!values_.emplace(key, FloatFromJson(value, key)).second)
                throw Unreadable("\"" + key + "\" twice");
        for (const auto& [key, value] : Section(root, "strings").items()) {
            if (!value.is_string()) throw Unreadable("string \"" + key + "\" is not a string");
            if (!values_.emplace(key, value.get<std::string>()).second)
                throw Unreadable("\"" + key + "\" twice");
        }
    } catch (const Json::exception& error) {
        MoveAside(error.what());
    } catch (const JsonTooDeep& error) {
        MoveAside(error.what());
    } catch (const Unreadable& error) {
        MoveAside(error.what());
    }
}

void PreferenceStore::Reset(std::string_view reason) {
    MoveAside(reason);
}

void PreferenceStore::ResetKeys(const std::vector<std::string>& keys, std::string_view reason) {
    for (const std::string& key : keys) values_.erase(key);
    const std::string what = "Preferences file " + file_.string() + " holds values the game cannot use (" +
                             std::string(reason) + "); ";
    try {
        const auto copy = BrokenFile::CopyAside(file_, FileAccess::Read(file_, kLargestFile), "broken");
        unwritten_ = true;
        Save();
        if (log_)
            log_(what + "copied to " + copy.filename().string() +
                 "; those values start from their defaults, the others are kept.");
    } catch (const FileError& error) {
        keptInPlace_ = error.what();
        if (log_)
            log_(what + "it cannot be copied aside or written (" + keptInPlace_ +
                 "); those values start from their defaults, the file is left as it is.");
    }
}

void PreferenceStore::MoveAside(std::string_view reason) {
    {
        const std::lock_guard lock(mutex_);
        values_.clear();
    }
    const std::string what =
        "Preferences file " + file_.string() + " could not be used (" + std::string(reason) + "); ";
    try {
        const auto aside = BrokenFile::MoveAside(file_, "broken");
        if (log_) log_(what + "moved to " + aside.filename().string() + ", starting with defaults.");
    } catch (const FileError& error) {
        std::error_code ignored;
        if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ignored))) {
            if (log_) log_(what + "starting with defaults.");
            return;
        }
        // Writing now would replace the only copy of a file nobody has looked at yet.
        keptInPlace_ = error.what();
        if (log_)
            log_(what + "it cannot be moved aside either (" + keptInPlace_ +
                 "); starting with defaults and leaving it as it is.");
    }
}

void PreferenceStore::Save() {
    if (!keptInPlace_.empty())
        throw FileError(
            file_, "not written: the file there could not be used or moved aside (" + keptInPlace_ + ")");
    if (writer_)
        writer_->Submit(FileWriter::Store::Preferences, [this] { WriteFile(); });
    else
        WriteFile();
    unwritten_ = false;
    lastWrite_ = Clock::now();
}

void PreferenceStore::WriteFile() {
    const std::string text = TextLeavingOut(std::nullopt);
    try {
        target_.Write(text, durability_);
    } catch (const FileError& error) {
        // The folder is made by the first write and again should it vanish, rather than looked
        // for on every write.
        if (error.ErrorNumber() != ENOENT || !file_.has_parent_path()) throw;
        FileAccess::EnsureFolder(file_.parent_path());
        target_.Write(text, durability_);
    }
}
