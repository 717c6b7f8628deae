/*
 * Times PaintMotorcycleIcon over the motorcycles in the content settings. Settings, meshes and
 * materials are prepared once before the timed loop, so the figure leaves out loading and
 * registration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "game/data/SettingsLoader.h"
#include "game/player/MotorcycleIcons.h"
#include "game/player/MotorcycleMeshes.h"
#include "game/player/MotorcyclePalette.h"

namespace {

// The site lists that the settings loader takes along with the file: twelve indices, four indices
// and six names.
TownSites ContentSites() {
    return {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
            {0, 1, 2, 3},
            {"Cottage", "TownHouse", "Apartment", "Bungalow", "CornerShop", "Villa"}};
}

// The three pictures of the upgrade panel, painted at every game start.
void BM_PaintContentMotorcycleIcons(benchmark::State& state) {
    const SettingsLoadResult settings =
        SettingsLoader::Load(std::string(PIZZA_RIDER_CONTENT_DIR) + "/settings.json", ContentSites());
    MeshLibrary meshes;
    MaterialLibrary materials;
    RegisterMotorcycleMeshes(meshes);
    RegisterMotorcycleMaterials(materials);
    // One iteration paints the icons of all the motorcycles, so the reported time is for the set,
    // not for one icon.
    for (auto _ : state)
        for (const MotorcycleProperties& motorcycle : settings.assets.gameSettings.motorcycleProperties)
            benchmark::DoNotOptimize(PaintMotorcycleIcon(motorcycle, meshes, materials));
}
BENCHMARK(BM_PaintContentMotorcycleIcons)->Unit(benchmark::kMillisecond);

}  // namespace
