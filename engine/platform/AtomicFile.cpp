/*
 * Writes through a target made for the single call, and clears away temporary files whose writer
 * has died. The clearing reads the file name and pid back out of the temporary name, so it must
 * change together with the code that builds that name.
 */
#include "engine/platform/AtomicFile.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/platform/AtomicFileTarget.h"

namespace AtomicFile {

void Write(const std::filesystem::path& path, std::string_view text, Durability durability,
           const OnStep& onStep) {
    AtomicFileTarget(path).Write(text, durability, onStep);
}

bool IsTempName(std::string_view fileName) {
    return fileName.starts_with('.') && fileName.find(kTempMarker) != std::string_view::npos;
}

void RemoveLeftovers(const std::filesystem::path& folder, std::string_view fileName) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // The last marker counts, since the file's own name may contain one too.
        const std::size_t marker = name.rfind(kTempMarker);
        if (!IsTempName(name) || marker == std::string::npos) continue;
        // In ".a.json.tmp-12-3" the marker is at 7, so the six characters from 1 give "a.json".
        if (!fileName.empty() && std::string_view(name).substr(1, marker - 1) != fileName) continue;
        int pid = 0;
        const char* digits = name.data() + marker + kTempMarker.size();
        const auto [end, parsed] = std::from_chars(digits, name.data() + name.size(), pid);
        if (parsed != std::errc() || *end != '-' || pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only asks whether the process exists.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to judge
        ::unlink(entries->path().c_str());
    }
}

}  // namespace AtomicFile
