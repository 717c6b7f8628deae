/*
 * Writes a group of files through a JSON journal of names and texts, and replays that journal
 * after an interrupted run. Write stores the journal, replaces the files in order and then removes
 * it; Recover parses and checks a journal it finds, makes the same replacements and removes it.
 * Name and PathOf convert between a file's path and its name below the journal's folder. Write
 * hands a FileError back in its result, while Recover turns failures into the text it returns.
 */
#include "engine/platform/WriteJournal.h"

#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/BrokenFile.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/json/JsonDepth.h"

namespace {
using Json = nlohmann::json;

// A journal holds a purchase's few small files; a bigger one is not ours.
constexpr std::size_t kLargestJournal = std::size_t{16} << 20;

// Why a journal could not be used; it is then moved aside.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Looks at the name alone, not the disk: "saves/a.json" passes; "/a", "../a", "a/./b" and "a/"
// (its last part is empty) do not.
bool IsPlainRelative(const std::filesystem::path& name) {
    if (name.empty() || !name.is_relative()) return false;
    for (const auto& part : name)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

const std::string& StringField(const Json& entry, const char* field) {
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_string())
        throw Unusable(std::string("an entry without a string \"") + field + "\"");
    return it->get_ref<const std::string&>();
}
}  // namespace

// The folder is computed from path_, not from the moved-from parameter, so path_ must stay
// declared before folder_.
WriteJournal::WriteJournal(std::filesystem::path path)
    : path_(std::move(path)), folder_(path_.parent_path().empty() ? "." : path_.parent_path()) {}

// The relative path is "." for the folder itself, starts with ".." for a file outside, and is
// empty when the roots differ; all three are refused.
std::string WriteJournal::Name(const std::filesystem::path& file) const {
    const std::filesystem::path name = file.lexically_relative(folder_);
    if (!IsPlainRelative(name)) throw FileError(file, "cannot be journaled: not inside " + folder_.string());
    return name.string();
}

std::filesystem::path WriteJournal::PathOf(std::string_view name) const {
    const std::filesystem::path relative(name);
    if (!IsPlainRelative(relative))
        throw Unusable("\"" + std::string(name) + "\" is not a file below its folder");
    return folder_ / relative;
}

void WriteJournal::Remove(const OnStep& onStep) const {
    if (onStep) onStep(AtomicFile::Step::BeforeRename, path_);
    // A journal that is already gone counts as removed.
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) throw FileError::FromErrno(path_, "remove", errno);
    if (onStep) onStep(AtomicFile::Step::AfterRename, path_);
}

WriteJournal::Result WriteJournal::Write(const std::vector<File>& files, const OnStep& onStep) const {
    Result result;
    try {
        // Every name is checked before the journal is written, so one file outside the folder
        // stops the whole group.
        Json entries = Json::array();
        for (const File& file : files) entries.push_back({{"name", Name(file.path)}, {"text", file.text}});
        const Json journal = {{"files", std::move(entries)}};
        const auto steps = [&](const std::filesystem::path& file) {
            return onStep ? AtomicFile::OnStep(
                                [&onStep, &file](AtomicFile::Step step, const std::filesystem::path&) {
                                    onStep(step, file);
                                })
                          : AtomicFile::OnStep();
        };
        // The journal must be durably in place before the first file changes, whatever durability
        // the files themselves ask for.
        AtomicFile::Write(path_, journal.dump(-1, ' ', false, Json::error_handler_t::replace),
                          AtomicFile::Durability::SurvivesPowerLoss, steps(path_));
        for (const File& file : files) {
            AtomicFile::Write(file.path, file.text, file.durability, steps(file.path));
            // Counted after the replacement: a failure on the third of four files leaves 2 here,
            // and the catch below then keeps the journal.
            ++result.placed;
        }
        Remove(onStep);
    } catch (const FileError& error) {
        result.error = error;
        // Nothing of it in place: the journal must not bring it back at the next start.
        if (result.placed == 0) ::unlink(path_.c_str());
    }
    return result;
}

std::optional<std::string> WriteJournal::Recover() const {
    AtomicFile::RemoveLeftovers(folder_, path_.filename().string());
    std::optional<std::string> text;
    try {
        text = FileAccess::ReadIfPresent(path_, kLargestJournal);
        if (!text) return std::nullopt;
        const Json journal = ParseJsonWithinDepth<Json>(*text);
        // end() doubles as "not found", so a top level that is not an object fails in the same
        // check as a missing list.
        const auto files = journal.is_object() ? journal.find("files") : journal.end();
        if (files == journal.end() || !files->is_array()) throw Unusable("no \"files\" list");
        // All entries are checked before the first write: a bad name in the last one leaves every
        // file untouched.
        std::vector<File> found;
        for (const Json& entry : *files) {
            if (!entry.is_object()) throw Unusable("an entry that is not an object");
            found.push_back({PathOf(StringField(entry, "name")), StringField(entry, "text")});
        }
        for (const File& file : found) {
            FileAccess::EnsureFolder(file.path.parent_path());
            // The journal stores no durability, so these entries carry the default of File.
            AtomicFile::Write(file.path, file.text, file.durability);
        }
        Remove({});
        return "Finished the writes that " + path_.string() +
               " held from a game that ended in the middle of them (" + std::to_string(found.size()) +
               " files).";
    } catch (const FileError& error) {
        // From here on text holds the reason instead of the journal's content; each catch sets it,
        // so it can be dereferenced below.
        text = error.what();
    } catch (const Json::exception& error) {
        text = error.what();
    } catch (const JsonTooDeep& error) {
        text = error.what();
    } catch (const Unusable& error) {
        text = error.what();
    }
    // Left in place, it would bring old files back at some later start, over what this one writes.
    const std::string what = "The journal " + path_.string() + " could not be used (" + *text + "); ";
    try {
        return what + "moved to " + BrokenFile::MoveAside(path_, "broken").filename().string() + ".";
    } catch (const FileError& error) {
        return what + "it cannot be moved aside either (" + std::string(error.what()) + ").";
    }
}
