#include "engine/platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/platform/FileError.h"

namespace {
// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

std::string ReadOpen(int fd, const std::filesystem::path& path, std::size_t largest) {
    Descriptor guard{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw FileError::FromErrno(path, "check", errno);
    if (!S_ISREG(info.st_mode)) throw FileError(path, "cannot read: not a regular file");
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return text;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError::FromErrno(path, "read", errno);
        }
        // Checked as it grows: the file may be larger than its size said a moment ago.
        if (static_cast<std::size_t>(n) > largest - text.size())
            throw FileError(path, "cannot read: larger than the " + std::to_string(largest) +
                                      " bytes a file of this kind may hold");
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

// O_NONBLOCK: opening a pipe put where a file should be must not wait for a writer.
int OpenForReading(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}
}  // namespace

namespace FileAccess {

std::string Read(const std::filesystem::path& path, std::size_t largest) {
    const int fd = OpenForReading(path);
    if (fd < 0) throw FileError::FromErrno(path, "open for reading", errno);
    return ReadOpen(fd, path, largest);
}

std::optional<std::string> ReadIfPresent(const std::filesystem::path& path, std::size_t largest) {
    const int fd = OpenForReading(path);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw FileError::FromErrno(path, "open for reading", errno);
    }
    return ReadOpen(fd, path, largest);
}

void EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(folder, "cannot create folder: " + error.message());
}

}  // namespace FileAccess
