/*
 * Builds a small game by hand, without the full start-up, for tests that need the economy, its
 * display and the sounds. Start assembles the scene in a fixed order: screen and camera, the
 * parents for pooled and level objects, then the managers on one inactive object that is activated
 * last. After that the tests drive time through Step or Run, which keep scene and audio in pace,
 * and reach the managers through the game manager's static instance. The accessors therefore need
 * a Start before them.
 */
#pragma once
#include <filesystem>

#include "../../engine/platform/ScratchFolder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSetup.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabFactory.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/EconomyUIBuilder.h"
#include "game/ui/GameUIBuilder.h"
#include "game/ui/UIManager.h"

namespace economy_test {

// A running game of the six managers with the game's screen UI on a portrait screen, a main
// camera at the origin looking along +z, silent audio and counted haptics, saving into a
// scratch folder; no town. Set `settings`, `floatingImages` (at most the display's own count)
// or the stored preferences, then Start().
struct EconomyTestGame {
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

    // Members are destroyed in reverse order, so the scene goes before the stores, the audio
    // device and the templates that its components were given, and the scratch folder goes last.
    platform_test::ScratchFolder scratch;
    DataFolder dataFolder{scratch.Path() / "data"};
    PreferenceStore preferences{scratch.Path() / "data.prefs.json", {}};
    AnalyticsClient analytics{scratch.Path() / "data.events.jsonl", {}};
    Haptics haptics;
    AudioDevice audio = AudioDevice::OpenSilent();
    GameSettings settings = DefaultSettings();
    PrefabFactory templates;
    GamePrefabsData prefabData;
    // Start cuts the display's list to this length. The list holds pointers, so a larger number
    // would add null images.
    int floatingImages = kFloatingImageCount;
    int effectChannels = AudioSetup::kEffectChannelCount;
    Scene scene;

    Camera* camera = nullptr;
    EconomyUI* display = nullptr;
    GameObject* managers = nullptr;
    GameObject* pool = nullptr;
    GameObject* level = nullptr;

    static GameSettings DefaultSettings() {
        GameSettings s;
        s.moneyEarnByPizza = 5.0f;
        s.moneyMaximumMoneyInScene = 50;
        return s;
    }

    // Takes the managers down while the services they refer to still exist. The zero-length frame
    // lets the scene carry out the destruction without moving time on; without a Start there is
    // nothing to destroy.
    ~EconomyTestGame() {
        if (managers) scene.Destroy(*managers);
        scene.Frame(0.0f);
    }

    // Call it once, after the public settings are filled in: they are copied or handed over here,
    // so later changes to counts or prefab data do not reach the managers.
    void Start() {
        scene.System<EventSystem>().SetScreenSize(kScreen);
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetPixelSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
        pool = &scene.CreateObject("Pool");
        level = &scene.CreateObject("Level");

        managers = &scene.CreateObject("GameManager");
        managers->SetActive(false);  // every manager is in place before the game manager wakes
        managers->AddComponent<DataManager>(dataFolder, preferences, settings);
        PoolManager& poolManager = managers->AddComponent<PoolManager>();
        poolManager.templates = &templates;
        poolManager.poolParent = &pool->transform();
        poolManager.prefabData = prefabData;
        managers->AddComponent<LevelManager>().levelParent = &level->transform();
        managers->AddComponent<EconomyManager>().currencies = {Currency{CurrencyType::Money, "MoneyIcon"}};
        UIManager& ui = managers->AddComponent<UIManager>();
        BuildGameUI(scene, ui);
        // BuildGameUI has to run first, since it fills in the economyUI that is read here.
        display = ui.economyUI;
        display->floatingImages.resize(static_cast<std::size_t>(floatingImages));
        AudioSetup::Install(managers->AddComponent<AudioManager>(), audio, DefaultSounds(), effectChannels);
        managers->AddComponent<GameManager>(GameServices{preferences, analytics, haptics, audio});
        // Wakes all the managers together, with their fields already set.
        managers->SetActive(true);
    }

    static Sounds DefaultSounds() {
        return Sounds{{{"pop", "pop", SoundType::Sfx}, {"coin", "coin", SoundType::Sfx}}};
    }

    // Frames of the headless step; the silent audio keeps time with them.
    void Run(float seconds, float frame = kFrame) {
        // Rounds up to whole frames: Run(0.05f, 0.02f) steps at 0, 0.02 and 0.04 and so covers
        // 0.06 s. Zero seconds step nothing.
        for (float t = 0.0f; t < seconds; t += frame) Step(frame);
    }
    void Step(float frame = kFrame) {
        scene.Frame(frame);
        audio.Advance(frame);
    }

    // Dereferences the static instance, so it is valid from Start until the managers are
    // destroyed.
    GameManager& Game() const { return *GameManager::Instance(); }
    EconomyManager& Economy() const { return Game().EconomyManager(); }
    AudioManager& Audio() const { return Game().AudioManager(); }
    LevelManager& Level() const { return Game().LevelManager(); }
    PoolManager& Pool() const { return Game().PoolManager(); }
    float Balance() const { return Economy().CurrencyAmounts.at(CurrencyType::Money); }
    const std::string& Label() const { return display->currencyTexts.front()->GetText(); }
};

}  // namespace economy_test
