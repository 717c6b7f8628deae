#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/render/Font.h"

namespace {

const std::filesystem::path kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "font-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// The windowed start loads two fonts like this one; a miss bakes every distance field.
void BM_FontBake(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Font::Load(kFontFile));
}
BENCHMARK(BM_FontBake)->Unit(benchmark::kMillisecond);

// Every later start reads the fields back from the cache folder.
void BM_FontFromCache(benchmark::State& state) {
    const std::filesystem::path folder = FreshFolder();
    (void)Font::Load(kFontFile, folder);
    for (auto _ : state) benchmark::DoNotOptimize(Font::Load(kFontFile, folder));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FontFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
