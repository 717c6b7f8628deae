#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

// Replaces a file's whole content so that a crash at any moment leaves either the old or the
// new content, never a mix: the text goes to a temporary file in the same folder, which is then
// renamed over the old one.
namespace AtomicFile {

enum class Durability {
    // Rename only: survives the process dying at any moment; after a power cut the file holds
    // the old or the new content as far as the filesystem orders data before renames.
    SurvivesCrash,
    // Also flushes the file before the rename and the folder after it (fsync): survives power loss.
    SurvivesPowerLoss,
};

// The moments of a write at which a crash leaves a different state on disk: just before and
// just after each flush and the rename (the flushes only when the durability asks for them).
enum class Step {
    BeforeFlush,
    AfterFlush,
    BeforeRename,
    AfterRename,
    BeforeFolderFlush,
    AfterFolderFlush,
};

// Called at each step with the temporary file (renamed into place from AfterRename on). Tests
// throw from it, or end the process, to play a crash at the worst moment.
using OnStep = std::function<void(Step step, const std::filesystem::path& tempFile)>;

// The folder must exist. Throws FileError; on any failure the old file is untouched and the
// temporary file is removed.
void Write(const std::filesystem::path& path, std::string_view text,
           Durability durability = Durability::SurvivesPowerLoss, const OnStep& onStep = {});

// What marks a temporary file's name: ".<name>.tmp-<pid>-<n>".
inline constexpr std::string_view kTempMarker = ".tmp-";

// Whether a file name is one of Write's temporary files (hidden, ".<name>.tmp-<pid>-<n>"); listings
// skip them, since one can outlive a crash.
bool IsTempName(std::string_view fileName);

// Removes the temporary files in `folder` that a writer killed before its rename left behind:
// those whose writing process is gone (the pid is in the name). Only the temporary files of
// `fileName` when it is given, of every file otherwise. A live writer's files stay, and one
// that cannot be removed waits for the next time: this never throws.
void RemoveLeftovers(const std::filesystem::path& folder, std::string_view fileName = {});

}  // namespace AtomicFile
