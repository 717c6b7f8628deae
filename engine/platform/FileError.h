#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A file or folder operation that failed. The message names the path and the reason.
class FileError : public std::runtime_error {
  public:
    FileError(const std::filesystem::path& path, std::string_view reason);
    // "cannot <action> '<path>': <errno text>"
    static FileError FromErrno(const std::filesystem::path& path, std::string_view action, int errorNumber);

    const std::filesystem::path& Path() const { return path_; }
    // What went wrong, without the path: "cannot read: a folder, not a regular file".
    const std::string& Reason() const { return reason_; }
    // The errno value behind it (ENOSPC, EROFS...), or 0 when it did not come from one.
    int ErrorNumber() const { return errorNumber_; }

  private:
    std::filesystem::path path_;
    std::string reason_;
    int errorNumber_ = 0;
};
