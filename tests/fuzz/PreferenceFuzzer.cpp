// The preference loader on any file: it opens without crashing (a file it cannot use is moved
// aside), the values the game's check refuses are reset without harm to the rest, and what it
// holds survives being written and read back bit for bit.
#include <stdlib.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "game/core/PreferenceCheck.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

bool Same(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const auto file = Folder() / "pizza-rider.prefs.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    PreferenceStore store(file, [](std::string_view) {});
    // The values the game cannot use are reset one by one, after which none is left.
    std::vector<std::string> unusable;
    for (const PreferenceCheck::KeyProblem& problem : PreferenceCheck::Problems(store))
        unusable.push_back(problem.key);
    if (!unusable.empty()) store.ResetKeys(unusable, "fuzzed");
    if (PreferenceCheck::Problem(store)) std::abort();
    // A write forces the whole store out; reading it back must give every value again.
    store.SetInt("FuzzWrites", 1);
    const PreferenceStore again(file, [](std::string_view line) {
        (void)line;
        std::abort();  // what the store wrote, it must be able to read
    });
    for (const std::string key : {"MoneyAmount", "ServeCount", "SoundOn", "FuzzWrites"}) {
        const auto before = store.Get(key);
        const auto after = again.Get(key);
        if (before.has_value() != after.has_value() || (before && !Same(*before, *after))) std::abort();
    }
    return 0;
}
