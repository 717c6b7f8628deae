/*
 * Looks up each mesh and material named by the motorcycles' parts and gathers a fault for each
 * name not found, instead of stopping at the first. An empty result means all those names were
 * found.
 */
#include "game/player/MotorcycleLooksCheck.h"

#include <string>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "game/data/GameSettings.h"
#include "game/town/LookBuilder.h"

std::vector<JsonFault> CheckMotorcycleLooks(const GameSettings& settings, const LookLibraries& libraries,
                                            std::string_view fileName) {
    std::vector<JsonFault> faults;
    // The path is stored on its own and repeated in the message, for example
    // "gameSettings.motorcycleProperties[1].VisualProperties[0].mesh".
    auto add = [&](const std::string& path, const std::string& problem) {
        faults.push_back({path, std::string(fileName) + ": " + path + ": " + problem});
    };
    for (std::size_t m = 0; m < settings.motorcycleProperties.size(); ++m) {
        const MotorcycleProperties& motorcycle = settings.motorcycleProperties[m];
        for (std::size_t p = 0; p < motorcycle.VisualProperties.size(); ++p) {
            const Structs::VisualProperties& part = motorcycle.VisualProperties[p];
            const std::string path = "gameSettings.motorcycleProperties[" + std::to_string(m) +
                                     "].VisualProperties[" + std::to_string(p) + "]";
            // A null mesh is the settings check's to report.
            if (part.mesh && !libraries.meshes.Contains(*part.mesh))
                add(path + ".mesh", "no mesh named \"" + *part.mesh + "\"");
            // A part with an empty material list adds no fault here; only names that are given are
            // looked up.
            for (std::size_t i = 0; i < part.materials.size(); ++i) {
                if (!libraries.materials.Find(part.materials[i]))
                    add(path + ".materials[" + std::to_string(i) + "]",
                        "no material named \"" + part.materials[i] + "\"");
            }
        }
    }
    return faults;
}
