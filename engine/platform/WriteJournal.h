#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"

// Several whole-file replacements that reach the disk as one step: every new text goes into the
// journal first, then each file is replaced (as AtomicFile does it), then the journal goes. A
// kill at any moment leaves either no journal, and every file old or every file new, or the
// journal, whose files the next start writes again (Recover) before anything reads them. Every
// file must lie in the journal's folder or below it: the journal names them relative to it.
class WriteJournal {
  public:
    // A data folder's journal lives beside it, as its preferences do.
    static constexpr std::string_view kFileSuffix = ".journal.json";

    struct File {
        std::filesystem::path path;
        std::string text;
        AtomicFile::Durability durability = AtomicFile::Durability::SurvivesPowerLoss;
    };
    // How far a Write got: `placed` files in place, in their order, and the failure that
    // stopped it. None placed: nothing changed and the journal is gone. Some: the journal stays,
    // for the next start to finish.
    struct Result {
        std::size_t placed = 0;
        std::optional<FileError> error;
    };
    // The steps of each file, the journal's own first; the journal's removal is reported as the
    // rename steps of the journal's path.
    using OnStep = std::function<void(AtomicFile::Step step, const std::filesystem::path& file)>;

    explicit WriteJournal(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    Result Write(const std::vector<File>& files, const OnStep& onStep = {}) const;
    // Finishes what a killed Write left, then removes the journal; clears the temporary files of
    // a journal that was not yet in place. A journal that cannot be read is moved aside. What was done, for
    // the log; none when there was no journal.
    std::optional<std::string> Recover() const;

  private:
    std::string Name(const std::filesystem::path& file) const;
    std::filesystem::path PathOf(std::string_view name) const;
    void Remove(const OnStep& onStep) const;

    std::filesystem::path path_;
    std::filesystem::path folder_;
};
