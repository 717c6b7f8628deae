/*
 * Gives file tests a throwaway folder that lives as long as its ScratchFolder, with helpers to
 * write a file and list a folder.
 */
#pragma once
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FileText.h"

namespace platform_test {

// A fresh folder under the system temp folder, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder() {
        // mkdtemp overwrites the six X's in place, so path_ may be taken from the string only
        // after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

using ::Slurp;

inline void Put(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // directory_iterator promises no order, so sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform_test
