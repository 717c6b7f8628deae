#include "engine/platform/AtomicFileTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>

#include "engine/platform/BrowserStorage.h"
#include "engine/platform/FileError.h"

namespace {
// Removes the temporary file unless it was renamed into place.
class TempFile {
  public:
    explicit TempFile(const char* path) : path_(path) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (!committed_) ::unlink(path_);
    }
    void Commit() { committed_ = true; }

  private:
    const char* path_;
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

// Room for "<pid>-<n>" after the stem.
constexpr std::size_t kLongestTempSuffix = 48;

template <class Number>
void AppendNumber(Number number, std::string& text) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void WriteAll(int fd, std::string_view text, const char* path) {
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

AtomicFileTarget::AtomicFileTarget(std::filesystem::path path)
    : path_(std::move(path)),
      folder_(path_.parent_path().empty() ? "." : path_.parent_path()),
      tempPath_(
          (path_.parent_path() / ("." + path_.filename().string() + std::string(AtomicFile::kTempMarker)))
              .string()),
      tempStemLength_(tempPath_.size()) {
    tempPath_.reserve(tempStemLength_ + kLongestTempSuffix);
}

int AtomicFileTarget::CreateTemp() {
    // One counter for the whole process: two targets of the same file never share a name.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0;; ++attempt) {
        // The pid is taken at each write: a forked child writes under its own.
        tempPath_.resize(tempStemLength_);
        AppendNumber(::getpid(), tempPath_);
        tempPath_ += '-';
        AppendNumber(counter++, tempPath_);
        const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST || attempt == 100) throw FileError::FromErrno(tempPath_, "create", errno);
    }
}

void AtomicFileTarget::Write(std::string_view text, AtomicFile::Durability durability,
                             const AtomicFile::BeforeRename& beforeRename) {
    OpenFile file(CreateTemp());
    TempFile temp(tempPath_.c_str());
    WriteAll(file.Fd(), text, tempPath_.c_str());
    const bool flush = durability == AtomicFile::Durability::SurvivesPowerLoss;
    if (flush && ::fsync(file.Fd()) != 0) throw FileError::FromErrno(tempPath_, "flush", errno);
    if (file.Close() != 0) throw FileError::FromErrno(tempPath_, "close", errno);
    if (beforeRename) beforeRename(std::filesystem::path(tempPath_));
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) throw FileError::FromErrno(path_, "replace", errno);
    temp.Commit();
    NoteStorageChanged();
    // The rename itself lives in the folder: flush it too, or a power cut may undo it.
    if (flush) SyncFolder(folder_);
}
