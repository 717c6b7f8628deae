#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/AtomicFile.h"

// One file that is replaced whole again and again, as AtomicFile::Write does it. The names it
// needs (its temporary file's, its folder's) are worked out once, so a write allocates nothing:
// a preference file may be rewritten many times a minute.
class AtomicFileTarget {
  public:
    explicit AtomicFileTarget(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }

    // As AtomicFile::Write: the folder must exist; throws FileError and leaves the old file
    // untouched on any failure.
    void Write(std::string_view text, AtomicFile::Durability durability,
               const AtomicFile::OnStep& onStep = {});

  private:
    // Sets tempPath_ to a fresh temporary name and opens it.
    int CreateTemp();

    std::filesystem::path path_;
    std::filesystem::path folder_;
    // ".<name>.tmp-" in the file's folder; each write appends "<pid>-<n>" in place.
    std::string tempPath_;
    std::size_t tempStemLength_;
};
