/*
 * Chooses the data folder and works on the files directly inside it. Resolve takes the first
 * usable answer from the command line, the app's variable, XDG_DATA_HOME and the home folder.
 * Methods that take a file name pass it through PathOf, which refuses names that would lead
 * elsewhere. Constructing a DataFolder leaves the disk alone; the folder is ensured when a file is
 * written.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BrokenFile.h"
#include "engine/platform/BrowserStorage.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/FileError.h"

namespace {
// An empty variable counts as unset, so the search moves on to the next source.
std::optional<std::filesystem::path> NonEmpty(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    return std::filesystem::path(*value);
}

std::filesystem::path HomeFolder(const DataFolder::Environment& environment, const AppIdentity& app) {
    if (auto home = NonEmpty(environment("HOME"))) return *home;
    // No HOME (a bare service environment): ask the password database.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    // This path only serves the message; its "~" is never expanded or opened.
    throw FileError(std::filesystem::path("~/.local/share") / app.folderName,
                    "cannot find the home folder: HOME is not set");
}

// Absolute and without a trailing separator, so that filename() names the folder itself.
std::filesystem::path Normalized(const std::filesystem::path& folder) {
    if (folder.empty()) throw FileError(folder, "a data folder needs a path");
    std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    // "/data/x/../my-game/" normalizes to "/data/my-game/", whose filename() is empty; taking the
    // parent drops just the separator and gives "/data/my-game".
    if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
    // Beside builds its names from the folder's own name, which the root does not have.
    if (!path.has_filename()) throw FileError(folder, "a data folder needs a name of its own, not the root");
    return path;
}

std::string_view PlainName(std::string_view fileName, const std::filesystem::path& root) {
    std::string_view name = fileName;
    // One leading slash is forgiven: "/a.json" means "a.json", while "//a.json" keeps a slash and
    // is refused below.
    if (name.starts_with('/')) name.remove_prefix(1);
    // The explicit length 3 makes the null character part of the set. A name containing one would
    // be cut short where the path is passed on as a C string.
    const bool escapes = name.empty() || name == "." || name == ".." ||
                         name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (escapes)
        throw FileError(root,
                        "\"" + std::string(fileName) + "\" is not a plain file name inside this folder");
    return name;
}
}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& cliDataDir,
                                          const AppIdentity& app) {
    return Resolve(cliDataDir, app, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        // Copied at once, as a later change to the environment may invalidate getenv's pointer.
        return std::string(value);
    });
}

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& cliDataDir,
                                          const AppIdentity& app, const Environment& environment) {
    if (cliDataDir && !cliDataDir->empty()) return Normalized(*cliDataDir);
    // A string_view need not end in a null, so the variable's name is copied into a string for the
    // call.
    if (auto dir = NonEmpty(environment(std::string(app.dataDirVariable).c_str()))) return Normalized(*dir);
    // A relative XDG_DATA_HOME is passed over, whereas a relative path from the two sources above
    // is taken from the working directory.
    if (auto xdg = NonEmpty(environment("XDG_DATA_HOME")); xdg && xdg->is_absolute())
        return Normalized(*xdg / app.folderName);
    return Normalized(HomeFolder(environment, app) / ".local" / "share" / app.folderName);
}

DataFolder::DataFolder(const std::filesystem::path& root) : root_(Normalized(root)) {}

std::filesystem::path DataFolder::PathOf(std::string_view fileName) const {
    return root_ / PlainName(fileName, root_);
}

std::filesystem::path DataFolder::Beside(std::string_view suffix) const {
    // The root "/data/my-game" with the suffix ".events.jsonl" gives "/data/my-game.events.jsonl".
    // The suffix is not checked as file names are.
    return root_.parent_path() / (root_.filename().string() + std::string(suffix));
}

bool DataFolder::Exists(std::string_view fileName) const {
    const std::filesystem::path path = PathOf(fileName);
    struct stat info {};
    // stat follows links and accepts every file type, so a folder of this name exists too, and a
    // dangling link does not.
    if (::stat(path.c_str(), &info) == 0) return true;
    // Only "not there" means absent: a file we may not read must not look missing, or the game
    // would write a fresh default over it.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw FileError::FromErrno(path, "check", errno);
}

std::string DataFolder::ReadAllText(std::string_view fileName) const {
    return FileAccess::Read(PathOf(fileName), kLargestFile);
}

void DataFolder::WriteAllText(std::string_view fileName, std::string_view text) {
    // The name is checked before the folder is made, so a refused name leaves nothing on disk.
    const std::filesystem::path path = PathOf(fileName);
    FileAccess::EnsureFolder(root_);
    AtomicFile::Write(path, text, AtomicFile::Durability::SurvivesPowerLoss);
}

std::vector<std::string> DataFolder::List() const {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(root_, error);
    // A folder that does not exist yet is simply empty, as it is before the first write.
    if (error == std::errc::no_such_file_or_directory) return names;
    if (error) throw FileError(root_, "cannot list: " + error.message());
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (error) throw FileError(root_, "cannot list: " + error.message());
        std::string name = entries->path().filename().string();
        if (entries->is_regular_file(error) && !AtomicFile::IsTempName(name))
            names.push_back(std::move(name));
        if (error) throw FileError(entries->path(), "cannot check: " + error.message());
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops and the error
    // shows up here.
    if (error) throw FileError(root_, "cannot list: " + error.message());
    // Directory order is unspecified; sorting gives callers a stable list.
    std::sort(names.begin(), names.end());
    return names;
}

void DataFolder::Delete(std::string_view fileName) {
    const std::filesystem::path path = PathOf(fileName);
    // Deleting a file that is not there throws as well.
    if (::unlink(path.c_str()) != 0) throw FileError::FromErrno(path, "delete", errno);
    NoteStorageChanged();
}

void DataFolder::RemoveLeftovers() {
    AtomicFile::RemoveLeftovers(root_);
}

std::string DataFolder::MoveAside(std::string_view fileName, std::string_view why) {
    // Returns the bare new name, in the form the other methods accept, not a full path.
    return BrokenFile::MoveAside(PathOf(fileName), why).filename().string();
}
