/*
 * Builds a silent game session just to get at its sprites, then paints and writes one PNG per
 * size. The game is never started or stepped, because creating it is enough to have the pictures.
 */
#include "app/AppIconRunner.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/AppIcon.h"
#include "app/GameSession.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/Game.h"

int RunPaintIcons(const AppOptions& options) {
    GameSession session(options, GameSession::Sound::Silent, PrintToStderr);
    // The motorcycles' pictures are painted while the game is built, from their own parts.
    if (!session.CreateGame()) return 1;
    Game& game = session.GetGame();
    const auto& motorcycles = game.Assets().gameSettings.motorcycleProperties;
    const std::string motorcycle = motorcycles.empty() ? "" : motorcycles.front().MotorcycleImage;
    const SpriteLibrary& sprites = game.GetScene().System<SpriteLibrary>();
    // The option must be set before this runs, since an empty optional may not be dereferenced.
    const std::filesystem::path& folder = *options.paintIconsInto;
    // A folder or file that cannot be written ends in a message and exit code 1; an icon finished
    // before the failure stays on disk.
    try {
        std::filesystem::create_directories(folder);
        for (const int size : {192, 512}) {
            const std::filesystem::path file = folder / ("icon-" + std::to_string(size) + ".png");
            WritePng(file, PaintAppIcon(sprites, motorcycle, size));
            std::cout << "icon painted into " << file.string() << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "pizza-rider: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
