#include "engine/platform/FileAccess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/platform/FileError.h"

namespace {
// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

std::string ReadOpen(int fd, const std::filesystem::path& path) {
    Descriptor guard{fd};
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return text;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError::FromErrno(path, "read", errno);
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
}
}  // namespace

namespace FileAccess {

std::string Read(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError::FromErrno(path, "open for reading", errno);
    return ReadOpen(fd, path);
}

std::optional<std::string> ReadIfPresent(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw FileError::FromErrno(path, "open for reading", errno);
    }
    return ReadOpen(fd, path);
}

void EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(folder, "cannot create folder: " + error.message());
}

}  // namespace FileAccess
