/*
 * Bakes the mesh by creating a game that is never started.
 */
#include "app/NavBakeRunner.h"

#include <iostream>

#include "app/GameSession.h"
#include "engine/nav/NavBakeCache.h"

int RunNavBake(const AppOptions& options) {
    // The option must be set, as an empty optional may not be dereferenced.
    const std::filesystem::path& folder = *options.bakeNavInto;
    GameSession session(options, GameSession::Sound::Silent, PrintToStderr);
    session.BakeInto(folder);
    // Building the game bakes its mesh and files it in the folder.
    if (!session.CreateGame()) return 1;
    // A created game does not prove that the mesh reached the disk, so the folder is checked.
    if (!NavBakeCache(folder).HoldsAMesh()) {
        std::cerr << "pizza-rider: the walkable mesh could not be written to " << folder.string() << '\n';
        return 1;
    }
    std::cout << "walkable mesh baked into " << folder.string() << '\n';
    return 0;
}
