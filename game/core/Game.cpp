/*
 * Builds the whole game from a town file and a settings file, and hands back either a finished
 * game or the faults that stopped it, never both. Create reads and checks the content first, then
 * builds the town, starts the walkable mesh bake, and adds managers, camera, sites, rider and
 * panels while it runs. The steps share the scene, the mesh and material libraries and the manager
 * object, and several use what an earlier one set. The managers stay inactive until Start; after
 * that Frame moves the scene on and Quit tells the game manager.
 */
#include "game/core/Game.h"

#include "game/core/GameLayers.h"

#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/SpriteLibrary.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSetup.h"
#include "game/camera/CameraFollower.h"
#include "game/camera/SightLineFader.h"
#include "game/core/AudioDeviceClock.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePrefabs.h"
#include "game/core/LevelManager.h"
#include "game/core/PoolManager.h"
#include "game/data/ContentFile.h"
#include "game/data/SettingsLoader.h"
#include "game/economy/EconomyManager.h"
#include "game/player/MotorcycleIcons.h"
#include "game/player/MotorcycleLooksCheck.h"
#include "game/player/MotorcycleMeshes.h"
#include "game/player/MotorcyclePalette.h"
#include "game/player/RiderBuilder.h"
#include "game/staff/HireSpotText.h"
#include "game/town/BuildingMeshes.h"
#include "game/town/PizzaShop.h"
#include "game/town/PizzaShopSlot.h"
#include "game/town/TownBuilder.h"
#include "game/town/TownContentCheck.h"
#include "game/town/TownLayoutReader.h"
#include "game/town/TownNavigation.h"
#include "game/town/TownPalette.h"
#include "game/town/TownSiteWiring.h"
#include "game/ui/GameUIBuilder.h"
#include "game/ui/GuideBuilder.h"
#include "game/ui/SettingsBuilder.h"
#include "game/ui/UIManager.h"

namespace {

// How many copies the pool adds when a request finds none idle.
constexpr int kPoolExtendSize = 5;

void Append(std::vector<JsonFault>& faults, std::vector<JsonFault> more) {
    for (JsonFault& fault : more) faults.push_back(std::move(fault));
}

// Every template the settings name must have a builder, whose copies carry the entry's id: the
// game asks the pool by id, and a copy of another id would be handed out for the wrong thing.
std::vector<JsonFault> CheckTemplates(const GamePrefabsData& prefabs, const PrefabFactory& templates,
                                      const std::string& fileName) {
    // An entry gives at most one fault, since an unknown template has no id to compare. A bad name
    // in the third entry is reported at "gamePrefabsData.PrefabDataList[2].prefab".
    std::vector<JsonFault> faults;
    // One message per fault of a content file the game refuses: no loop worth tuning.
    // NOLINTBEGIN(performance-inefficient-string-concatenation)
    for (std::size_t i = 0; i < prefabs.PrefabDataList.size(); ++i) {
        const PrefabData& entry = prefabs.PrefabDataList[i];
        const std::string path = "gamePrefabsData.PrefabDataList[" + std::to_string(i) + "]";
        const std::optional<int> id = templates.IdOf(entry.prefab);
        if (!id)
            faults.push_back({path + ".prefab", fileName + ": " + path + ".prefab: no template named \"" +
                                                    entry.prefab + "\""});
        else if (*id != entry.id)
            faults.push_back({path + ".id", fileName + ": " + path + ".id: the template \"" + entry.prefab +
                                                "\" builds objects of id " + std::to_string(*id) +
                                                ", found " + std::to_string(entry.id)});
    }
    // NOLINTEND(performance-inefficient-string-concatenation)
    return faults;
}

}  // namespace

GameLoad Game::Create(const GameOptions& options, GameServices services) {
    // Only the town file can be replaced by an option; the settings always come from the content
    // folder.
    const std::filesystem::path townFile =
        options.townFile.empty() ? options.contentFolder / "town.json" : options.townFile;
    const std::filesystem::path settingsFile = options.contentFolder / "settings.json";
    ContentText townText = ReadContentFile(townFile);
    // Up to the settings, the first failing step ends the load, because the next one needs its
    // result.
    if (townText.fault) return {nullptr, {std::move(*townText.fault)}};

    TownLayoutRead town = ReadTownLayout(townText.text, townFile.string());
    if (!town.faults.empty()) return {nullptr, std::move(town.faults)};
    // The settings are loaded against the sites of this town, so the layout has to be read first.
    SettingsLoadResult settings = SettingsLoader::Load(settingsFile, SitesOf(town.layout));
    if (!settings.faults.empty()) return {nullptr, std::move(settings.faults)};
    // The vendor's loop belongs to the town it walks through.
    settings.assets.gameSettings.vendorWaypointsInWorldSpace = town.layout.vendor.waypoints;
    // Runs after the vendor's loop is filled in, so it can change that too, and before the game
    // takes the assets, so the checks below see the adjusted values.
    if (options.adjustSettings) options.adjustSettings(settings.assets);

    // The layout and the settings are moved from here; below this line use the game's own layout_
    // and assets_.
    std::unique_ptr<Game> game(
        new Game(options, services, std::move(town.layout), std::move(settings.assets)));
    // These checks come after construction because they look at the libraries and templates the
    // constructor fills. Their faults are gathered before returning, so one run reports a bad
    // template and a bad motorcycle look together.
    std::vector<JsonFault> faults =
        CheckTownContent(game->layout_, game->assets_, game->libraries_, townFile.string());
    Append(faults, CheckTemplates(game->assets_.gamePrefabsData, game->templates_, settingsFile.string()));
    Append(faults, CheckMotorcycleLooks(game->assets_.gameSettings, game->libraries_, settingsFile.string()));
    Append(faults, CheckLockedMaterial(game->assets_, game->libraries_, settingsFile.string()));
    if (!faults.empty()) return {nullptr, std::move(faults)};

    // Nothing is put in the scene from the layout until the content has passed the checks.
    TownBuilder builder(game->scene_, game->libraries_, game->assets_.gameSettings);
    game->town_ = builder.Build(game->layout_);
    GameLayers::ConfigureLayerCollisions(game->scene_.System<PhysicsWorld>());
    // The walkable mesh bakes while the managers, the sites, the rider and the panels are
    // built; couriers spawned at start-up need it installed, so it is in place before the game
    // is handed out.
    NavMeshWorld& navigation = game->scene_.System<NavMeshWorld>();
    // Refreshing wins over plain use when both could apply, and without a cache folder the refresh
    // option does nothing. The shipped bakes are a separate choice, and all of it is settled
    // before the bake begins.
    if (options.navCacheFolder && options.refreshNavCache)
        navigation.RefreshBakeCache(*options.navCacheFolder);
    else if (options.navCacheFolder)
        navigation.UseBakeCache(*options.navCacheFolder);
    if (options.shippedNavFolder) navigation.UseShippedBakes(*options.shippedNavFolder);
    // The bake's input comes from the built town, so this cannot move above the builder.
    navigation.BeginBake(NavigationOf(game->town_));
    // Sets managerObject_ and manager_, which the steps below use without a check; the camera step
    // stores its follower in manager_.
    game->BuildManagers();
    game->BuildCameraAndLight();
    LevelManager& level = *game->managerObject_->GetComponent<LevelManager>();
    // Comes before the line that names where hiring opens, which follows the level's current pizza
    // shop to its slot and needs both to be there.
    WireTownSites(game->town_, level, game->libraries_, game->assets_.gameSettings);
    level.currentPlayer = &BuildRider(*game->town_.player, game->libraries_, game->services_.audio);
    AddSightLineFader(game->manager_->cam->transform(), game->town_);
    UIManager& ui = *game->managerObject_->GetComponent<UIManager>();
    // The game's panels are built first, as the inner call, and the settings panel is built on
    // what that returns.
    ui.settingsUI =
        &BuildSettingsUI(BuildGameUI(game->scene_, ui, game->assets_.gameSettings), game->services_);
    ui.guidePointer = &BuildGuide(game->scene_, game->town_);
    // Needs the upgrade panel as well as the shop's slot, so it follows both the panels and the
    // site wiring.
    NameWhereHiringOpens(*ui.upgradeUI, *level.CurrentPizzaShop()->slot->areaToUnlock);
    RegisterMotorcycleIcons(game->scene_.System<SpriteLibrary>(),
                            game->assets_.gameSettings.motorcycleProperties, game->meshes_, game->materials_);
    // The bake's result is looked at only here. On failure the half-built game is destroyed on
    // return, and the fault's path is empty because no single field is to blame.
    const NavBakeResult bake = navigation.FinishBake();
    if (!bake.Ok())
        return {nullptr, {{"", townFile.string() + ": the walkable mesh cannot be baked: " + bake.error}}};
    return {std::move(game), {}};
}

Game::Game(const GameOptions& options, GameServices services, TownLayout layout, SettingsAssets assets)
    : layout_(std::move(layout)),
      assets_(std::move(assets)),
      meshes_(MeshLibrary::WithBuiltInShapes()),
      libraries_{meshes_, materials_, TownLooks::Default()},
      folder_(options.dataFolder),
      services_(services),
      scene_(options.seed) {
    // Registered in the constructor so that Create's content checks and the builders after them
    // find these names.
    RegisterBuildingMeshes(meshes_);
    RegisterTownMaterials(materials_);
    RegisterMotorcycleMeshes(meshes_);
    RegisterRiderMeshes(meshes_);
    RegisterMotorcycleMaterials(materials_);
    RegisterGamePrefabs(templates_, libraries_);
    // The clock keeps the device's address, not a copy, so the device must outlive the frames this
    // game runs.
    scene_.System<AudioDeviceClock>().SetDevice(services_.audio);
}

Game::~Game() = default;

void Game::BuildManagers() {
    // Built inactive: the managers wake, and the game manager starts them, in Start().
    managerObject_ = &scene_.CreateObject("GameManager");
    managerObject_->SetActive(false);
    GameObject& poolParent = scene_.CreateObject("Pool");
    GameObject& levelParent = scene_.CreateObject("Level");

    managerObject_->AddComponent<UIManager>();
    LevelManager& level = managerObject_->AddComponent<LevelManager>();
    level.levelParent = &levelParent.transform();
    PoolManager& pool = managerObject_->AddComponent<PoolManager>();
    pool.prefabData = assets_.gamePrefabsData;
    // The pool points at the game's own templates, so they have to stay in place while it is in
    // use.
    pool.templates = &templates_;
    pool.poolParent = &poolParent.transform();
    pool.extendSize = kPoolExtendSize;
    // The data manager keeps references to the folder, the services and the settings, so assets_
    // must not be moved or replaced once this has run.
    managerObject_->AddComponent<DataManager>(folder_, services_.preferences, services_.writer,
                                              assets_.gameSettings);
    managerObject_->AddComponent<EconomyManager>().currencies = assets_.currencies;
    // Before the rider is built: its engine takes its loop from the clips installed here.
    AudioSetup::Install(managerObject_->AddComponent<AudioManager>(), services_.audio, assets_.sounds);
    // The same object is kept under its own type for the camera step and for Quit.
    manager_ = &managerObject_->AddComponent<GameManager>(services_);
}

void Game::BuildCameraAndLight() {
    const GameSettings& settings = assets_.gameSettings;
    GameObject& camera = scene_.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    // The camera starts where the offset puts it: a rider at (10, 0, 5) with an offset of (0, 12,
    // -8) gives (10, 12, -3).
    camera.transform().SetPositionAndRotation(layout_.rider.position + settings.cameraOffset,
                                              math::FromEuler(settings.cameraEulerAngles));
    camera.AddComponent<Camera>().SetFieldOfView(settings.cameraFieldOfView);
    // The follower moves this object, so the windowed game renders what it shows.
    manager_->cam = &camera.AddComponent<CameraFollower>(settings);

    GameObject& sun = scene_.CreateObject("Sun");
    // The light's angle is fixed here, unlike the camera's, which comes from the settings.
    sun.transform().SetRotation(math::FromEuler({50, 150, 0}));
    sun.AddComponent<DirectionalLight>();
}

void Game::Start() {
    // Call it on a game that Create has handed out, when the walkable mesh is already installed
    // for couriers spawned at start-up.
    managerObject_->SetActive(true);
}

void Game::Frame(float dt) {
    scene_.Frame(dt);
}

void Game::Quit() {
    // Only passes the news on: the scene and the managers live until the Game itself is destroyed.
    manager_->OnApplicationQuit();
}
