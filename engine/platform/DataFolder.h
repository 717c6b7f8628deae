#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AppIdentity.h"

// The persistent data folder: the save files and nothing else. Created on the first write.
// File names come as the game writes them, "/PlayerData.json", with or without the leading
// slash; a name that would reach outside the folder ("..", a nested path) throws FileError.
// Every write replaces the file atomically and durably (see AtomicFile).
class DataFolder {
  public:
    // Looks up an environment variable; nullopt when unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // --data-dir, else the app's data-folder variable, else $XDG_DATA_HOME/NAME, else
    // ~/.local/share/NAME, NAME being the app's folder name. Empty values count as unset; a
    // relative XDG_DATA_HOME is ignored, as the XDG rules say. The result is absolute.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& cliDataDir,
                                         const AppIdentity& app);
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& cliDataDir,
                                         const AppIdentity& app, const Environment& environment);

    // A save file is a few hundred bytes; a bigger file than this is not one of ours, and
    // reading it whole could exhaust memory.
    static constexpr std::size_t kLargestFile = std::size_t{1} << 20;

    explicit DataFolder(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return root_; }
    // The full path of a file inside the folder.
    std::filesystem::path PathOf(std::string_view fileName) const;
    // A path beside the folder, never inside it: for folder ".../my-game" and suffix
    // ".prefs.json", ".../my-game.prefs.json".
    std::filesystem::path Beside(std::string_view suffix) const;

    // Whether anything is there under that name, a regular file or not: a folder or a pipe in a
    // save file's place counts, so that reading it fails and it is set aside, not written over.
    bool Exists(std::string_view fileName) const;
    // Throws FileError, also for a file larger than kLargestFile.
    std::string ReadAllText(std::string_view fileName) const;
    void WriteAllText(std::string_view fileName, std::string_view text);
    // Names of the regular files directly inside, sorted; empty if the folder is not there yet.
    std::vector<std::string> List() const;
    // Throws FileError if the file is not there.
    void Delete(std::string_view fileName);
    // Removes the temporary files of writes that a killed process left unfinished.
    void RemoveLeftovers();
    // Renames a file the game could not use to a name saying what it is and when, e.g.
    // "PlayerData.json.broken-20261223-101500"; returns that name.
    std::string MoveAside(std::string_view fileName, std::string_view why);

  private:
    std::filesystem::path root_;
};
