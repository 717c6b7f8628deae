#pragma once
#include <string_view>

// What the engine is told of the program it runs, so that it names no game of its own: the
// window's title, the folder name under the user's data and cache folders, and the variable
// that chooses another data folder.
struct AppIdentity {
    std::string_view title;            // "My Game"
    std::string_view folderName;       // "my-game"
    std::string_view dataDirVariable;  // "MY_GAME_DATA_DIR"
};
