#include "game/core/GameManager.h"

#include <stdexcept>
#include <string>

#include "engine/platform/AnalyticsClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PoolManager.h"
#include "game/economy/EconomyManager.h"
#include "game/ui/UIManager.h"

GameManager* GameManager::instance_ = nullptr;

// Throws when the manager is absent, so after Awake the accessors can dereference their pointers.
template <class Manager>
Manager* GameManager::FindManager(const char* name) const {
    Manager* manager = gameObject().GetComponent<Manager>();
    if (!manager)
        throw std::logic_error(std::string("GameManager: no ") + name + " on '" + gameObject().Name() + "'");
    return manager;
}

void GameManager::Awake() {
    instance_ = this;
    uiManager_ = FindManager<::UIManager>("UIManager");
    levelManager_ = FindManager<::LevelManager>("LevelManager");
    poolManager_ = FindManager<::PoolManager>("PoolManager");
    dataManager_ = FindManager<::DataManager>("DataManager");
    economyManager_ = FindManager<::EconomyManager>("EconomyManager");
    audioManager_ = FindManager<::AudioManager>("AudioManager");
    // In place before OnEnable, because LevelManager::SetLevel makes fresh records there and they
    // save themselves.
    recordSaving_.emplace(*levelManager_, dataManager_->GameSettings());
}

void GameManager::OnEnable() {
    if (started_) return;
    // Set before the calls below, so enabling again never repeats start-up.
    started_ = true;
    // The pool exists before the level asks it for templates; the level's sites and rider are
    // set up before the balance is loaded; the UI is wired last.
    dataManager_->Initialize();
    poolManager_->Initialize();
    levelManager_->Initialize();
    economyManager_->Initialize();
    uiManager_->Initialize();
}

void GameManager::OnDestroy() {
    recordSaving_.reset();
    // Leaves the registration alone if another manager has since taken it.
    if (instance_ == this) instance_ = nullptr;
}

void GameManager::OnApplicationQuit() {
    services_.analytics.StopTimer("LevelStarted");
    services_.analytics.EndSession();
    // Everything asked for reaches the disk before the app goes.
    dataManager_->FlushAll();
    scene().GetLog().Write("EndSessionWorked");
    if (quit_) quit_();
}
