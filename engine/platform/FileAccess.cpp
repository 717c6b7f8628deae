/*
 * Reads whole files and creates folders, turning failures into FileError. Read and ReadIfPresent
 * both open the path without blocking and pass the descriptor to ReadOpen, which owns it from then
 * on; they differ only in how a missing file is answered. Kind and size are checked on the open
 * descriptor, not the path, so the checks concern the very file being read even if the path is
 * replaced meanwhile.
 */
#include "engine/platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include "engine/platform/FileError.h"

namespace {
// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

FileError NotARegularFile(const std::filesystem::path& path, mode_t mode) {
    return FileError(path, "cannot read: " + std::string(FileAccess::KindOf(mode)) + ", not a regular file");
}

FileError TooLarge(const std::filesystem::path& path, std::size_t largest) {
    return FileError(path, "cannot read: larger than the " + std::to_string(largest) +
                               " bytes a file of this kind may hold");
}

std::string ReadOpen(int fd, const std::filesystem::path& path, std::size_t largest) {
    // Taken before the first check, so that every throw below still closes the descriptor.
    Descriptor guard{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw FileError::FromErrno(path, "check", errno);
    if (!S_ISREG(info.st_mode)) throw NotARegularFile(path, info.st_mode);
    if (static_cast<std::uintmax_t>(info.st_size) > largest) throw TooLarge(path, largest);
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return text;
        if (n < 0) {
            // A signal came before any byte was read, so nothing is lost by trying again.
            if (errno == EINTR) continue;
            throw FileError::FromErrno(path, "read", errno);
        }
        // Checked as it grows: the file may be larger than its size said a moment ago.
        if (static_cast<std::size_t>(n) > largest - text.size()) throw TooLarge(path, largest);
        // The text never grows past the limit, so the subtraction above cannot wrap: with a limit
        // of 20000 and 16384 bytes held, 3616 more pass and 3617 throw.
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

// O_NONBLOCK: opening a pipe put where a file should be must not wait for a writer.
int OpenForReading(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

// Why the open failed: a socket, say, cannot be opened at all, and is named as what it is.
FileError OpenFailure(const std::filesystem::path& path, int errorNumber) {
    struct stat info {};
    // Like the open, stat follows links, so a link to a socket is named a socket. It may change
    // errno, which is why the open's value comes in as a parameter.
    if (errorNumber != ENOENT && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return NotARegularFile(path, info.st_mode);
    return FileError::FromErrno(path, "open for reading", errorNumber);
}
}  // namespace

namespace FileAccess {

std::string_view KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe (FIFO)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a file of a known kind";
}

std::string Read(const std::filesystem::path& path, std::size_t largest) {
    const int fd = OpenForReading(path);
    if (fd < 0) throw OpenFailure(path, errno);
    return ReadOpen(fd, path, largest);
}

std::optional<std::string> ReadIfPresent(const std::filesystem::path& path, std::size_t largest) {
    const int fd = OpenForReading(path);
    if (fd < 0) {
        // Also the answer for a missing parent folder or a link whose target is gone.
        if (errno == ENOENT) return std::nullopt;
        throw OpenFailure(path, errno);
    }
    return ReadOpen(fd, path, largest);
}

void EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that exists already is no error, so only the error code is looked at.
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(folder, "cannot create folder: " + error.message());
}

}  // namespace FileAccess
