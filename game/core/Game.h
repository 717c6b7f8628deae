#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/json/JsonFault.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"
#include "game/core/GameServices.h"
#include "game/core/PrefabFactory.h"
#include "game/data/SettingsAssets.h"
#include "game/town/BuiltTown.h"
#include "game/town/LookBuilder.h"
#include "game/town/TownLayout.h"

class EconomyUI;
class GameManager;
class Game;

struct GameOptions {
    // Holds settings.json and, unless townFile says otherwise, town.json.
    std::filesystem::path contentFolder = PIZZA_RIDER_CONTENT_DIR;
    std::filesystem::path townFile;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    // Where baked walkable meshes are kept between runs; none bakes every time.
    std::optional<std::filesystem::path> navCacheFolder;
    // Bake in full even when the folder holds this town's mesh, and keep the result there.
    bool refreshNavCache = false;
    // Meshes baked with the build; read when the cache folder holds none for the town.
    std::optional<std::filesystem::path> shippedNavFolder;
    // Changes the settings after they were read and checked, before anything uses them (tests).
    std::function<void(SettingsAssets&)> adjustSettings;
};

// A game ready to start, or the reasons it cannot start (each names its file and entry).
struct GameLoad {
    std::unique_ptr<Game> game;
    std::vector<JsonFault> faults;
};

// Everything one run of the game needs: the content it was built from, the scene with the game
// manager's object and its managers, and the town. The windowed and headless apps and the tests
// all run a Game; the services are theirs and must outlive it.
class Game {
  public:
    static GameLoad Create(const GameOptions& options, GameServices services);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs the start order (data, pool, level, economy, UI); afterwards the level is playable.
    void Start();
    // One frame of the game loop.
    void Frame(float dt);
    // The application quits: the analytics session is closed and the quit handler asked.
    void Quit();

    Scene& GetScene() { return scene_; }
    GameManager& Manager() { return *manager_; }
    BuiltTown& Town() { return town_; }
    const SettingsAssets& Assets() const { return assets_; }
    DataFolder& Folder() { return folder_; }
    const LookLibraries& Looks() const { return libraries_; }

  private:
    Game(const GameOptions& options, GameServices services, TownLayout layout, SettingsAssets assets);
    void BuildManagers();
    // The screen canvas with the panels the UIManager holds.
    EconomyUI& BuildHud();
    void BuildCameraAndLight();

    // Declared before the scene: its components refer to these until the scene is gone.
    TownLayout layout_;
    SettingsAssets assets_;
    MeshLibrary meshes_;
    MaterialLibrary materials_;
    PrefabFactory templates_;
    LookLibraries libraries_;
    DataFolder folder_;
    GameServices services_;
    Scene scene_;
    BuiltTown town_;
    GameObject* managerObject_ = nullptr;
    GameManager* manager_ = nullptr;
};
