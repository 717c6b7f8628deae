#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/platform/FileError.h"

namespace {
constexpr std::string_view kTempMarker = ".tmp-";

// Removes the temporary file unless it was renamed into place.
class TempFile {
  public:
    explicit TempFile(std::filesystem::path path) : path_(std::move(path)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (!committed_) ::unlink(path_.c_str());
    }
    const std::filesystem::path& Path() const { return path_; }
    void Commit() { committed_ = true; }

  private:
    std::filesystem::path path_;
    bool committed_ = false;
};

// Closes on the error paths; the success path closes explicitly to see close's own error.
class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Fd() const { return fd_; }
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    return path.parent_path() / ("." + path.filename().string() + std::string(kTempMarker) +
                                 std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// Opens a fresh temporary file next to path; retries if a stale one holds the name.
int CreateTemp(const std::filesystem::path& path, std::filesystem::path& tempPath) {
    for (int attempt = 0;; ++attempt) {
        tempPath = TempPathFor(path);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST || attempt == 100) throw FileError::FromErrno(tempPath, "create", errno);
    }
}

void WriteAll(int fd, std::string_view text, const std::filesystem::path& path) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError::FromErrno(path, "write", errno);
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    OpenFile dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Fd() < 0) throw FileError::FromErrno(folder, "open folder to flush", errno);
    if (::fsync(dir.Fd()) != 0) throw FileError::FromErrno(folder, "flush folder", errno);
}
}  // namespace

namespace AtomicFile {

void Write(const std::filesystem::path& path, std::string_view text, Durability durability,
           const BeforeRename& beforeRename) {
    std::filesystem::path tempPath;
    OpenFile file(CreateTemp(path, tempPath));
    TempFile temp(tempPath);
    WriteAll(file.Fd(), text, tempPath);
    const bool flush = durability == Durability::SurvivesPowerLoss;
    if (flush && ::fsync(file.Fd()) != 0) throw FileError::FromErrno(tempPath, "flush", errno);
    if (file.Close() != 0) throw FileError::FromErrno(tempPath, "close", errno);
    if (beforeRename) beforeRename(tempPath);
    if (::rename(tempPath.c_str(), path.c_str()) != 0) throw FileError::FromErrno(path, "replace", errno);
    temp.Commit();
    // The rename itself lives in the folder: flush it too, or a power cut may undo it.
    if (flush) SyncFolder(path.parent_path().empty() ? "." : path.parent_path());
}

bool IsTempName(std::string_view fileName) {
    return fileName.starts_with('.') && fileName.find(kTempMarker) != std::string_view::npos;
}

void RemoveLeftovers(const std::filesystem::path& folder, std::string_view fileName) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const std::size_t marker = name.rfind(kTempMarker);
        if (!IsTempName(name) || marker == std::string::npos) continue;
        if (!fileName.empty() && std::string_view(name).substr(1, marker - 1) != fileName) continue;
        int pid = 0;
        const char* digits = name.data() + marker + kTempMarker.size();
        const auto [end, parsed] = std::from_chars(digits, name.data() + name.size(), pid);
        if (parsed != std::errc() || *end != '-' || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to judge
        ::unlink(entries->path().c_str());
    }
}

}  // namespace AtomicFile
