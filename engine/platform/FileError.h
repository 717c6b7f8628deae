#pragma once
#include <filesystem>
#include <stdexcept>
#include <string_view>

// A file or folder operation that failed. The message names the path and the reason.
class FileError : public std::runtime_error {
  public:
    FileError(const std::filesystem::path& path, std::string_view reason);
    // "cannot <action> '<path>': <errno text>"
    static FileError FromErrno(const std::filesystem::path& path, std::string_view action, int errorNumber);

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};
