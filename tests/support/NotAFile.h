#pragma once
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

// Things that are not regular files, put where a file of the game should be, and the words the
// game's messages use for each.
enum class NotAFile { Folder, Fifo, Socket, Device };

struct NotAFileKind {
    NotAFile kind;
    const char* words;  // as FileAccess::KindOf says it
};

inline constexpr NotAFileKind kNotAFileKinds[] = {
    {NotAFile::Folder, "a folder"},
    {NotAFile::Fifo, "a pipe (FIFO)"},
    {NotAFile::Socket, "a socket"},
    {NotAFile::Device, "a character device"},
};

// Makes one at `path`; the device is a link to /dev/zero, which never ends when read.
inline void MakeNotAFile(const std::filesystem::path& path, NotAFile kind) {
    std::filesystem::create_directories(path.parent_path());
    switch (kind) {
        case NotAFile::Folder:
            std::filesystem::create_directory(path);
            std::filesystem::create_directory(path / "inside");
            return;
        case NotAFile::Fifo:
            if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + path.string());
            return;
        case NotAFile::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (path.string().size() >= sizeof address.sun_path)
                throw std::runtime_error("socket path too long: " + path.string());
            std::strcpy(address.sun_path, path.c_str());
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool bound =
                fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            if (fd >= 0) ::close(fd);
            if (!bound) throw std::runtime_error("bind " + path.string());
            return;
        }
        case NotAFile::Device:
            std::filesystem::create_symlink("/dev/zero", path);
            return;
    }
}
