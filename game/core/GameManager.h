#pragma once
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "game/core/GameServices.h"
#include "game/data/RecordSaving.h"

class AudioManager;
class CameraFollower;
class DataManager;
class EconomyManager;
class LevelManager;
class PoolManager;
class UIManager;

// The single entry of the game and its registry: every component reaches the managers and the
// camera follower through GameManager::Instance(). Lives on one object with the six managers;
// when that object becomes active it registers itself and finds them, and on its first enable
// it starts them in order (data, pool, level, economy, UI).
class GameManager : public Component {
  public:
    // The game manager of the running game; null between games.
    static GameManager* Instance() { return instance_; }

    explicit GameManager(GameServices services) : services_(services) {}

    ::UIManager& UIManager() const { return *uiManager_; }
    ::LevelManager& LevelManager() const { return *levelManager_; }
    ::PoolManager& PoolManager() const { return *poolManager_; }
    ::DataManager& DataManager() const { return *dataManager_; }
    ::EconomyManager& EconomyManager() const { return *economyManager_; }
    ::AudioManager& AudioManager() const { return *audioManager_; }
    const GameServices& Services() const { return services_; }
    bool Started() const { return started_; }

    // What the app does when the game asks to quit.
    void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
    // The application is quitting: closes the analytics session and asks the app to quit.
    void OnApplicationQuit();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    CameraFollower* cam = nullptr;  // set in the scene
    bool logStateChanges = false;   // set in the scene; nothing reads it

  private:
    template <class Manager>
    Manager* FindManager(const char* name) const;

    static GameManager* instance_;

    GameServices services_;
    ::UIManager* uiManager_ = nullptr;
    ::LevelManager* levelManager_ = nullptr;
    ::PoolManager* poolManager_ = nullptr;
    ::DataManager* dataManager_ = nullptr;
    ::EconomyManager* economyManager_ = nullptr;
    ::AudioManager* audioManager_ = nullptr;
    // Fresh records save themselves through the level manager while this game runs.
    std::optional<RecordSaving::Scope> recordSaving_;
    std::function<void()> quit_;
    bool started_ = false;
};
