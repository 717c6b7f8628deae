#include "game/picnic/PicnicCaravan.h"

#include <algorithm>
#include <memory>

#include "engine/nav/NavAgent.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/picnic/HumanTaskAI.h"
#include "game/picnic/PicnicCustomerAI.h"
#include "game/town/Area.h"

void PicnicCaravan::Initialize() {
    currentAIs = {};
    if (areaToUnlock->isUnlocked) StartCalling();
}

void PicnicCaravan::ManualOpen() {
    StartCalling();
}

void PicnicCaravan::StartCalling() {
    StopRoutine(callAIsRoutine);
    callAIsRoutine = StartRoutine(CallAIs());
}

int PicnicCaravan::ResumeCount(int maxAICount) {
    return static_cast<int>(static_cast<float>(maxAICount) / ResumeDivisor);
}

Routine PicnicCaravan::CallAIs() {
    const GameSettings& settings = GameManager::Instance()->LevelManager().GameSettings();
    for (;;) {
        co_await WaitSeconds{settings.PicnicAiCallRoutineDuration};
        SpawnAI();
        const int limit = settings.picnicAreaMaxAICount;
        if (static_cast<int>(currentAIs.size()) < limit) continue;
        // Guests eating or walking home are off the list: only the line holds the calling.
        const int resumeAt = ResumeCount(limit);
        co_await WaitUntil([this, resumeAt] { return static_cast<int>(currentAIs.size()) <= resumeAt; });
    }
}

void PicnicCaravan::SpawnAI() {
    GameManager& game = *GameManager::Instance();
    const int draw = scene().GetRandom().Range(0, 2);
    OPrefabInfo& copy =
        game.PoolManager().GetFromPool(draw == 0 ? PrefabIds::PicnicCustomerB : PrefabIds::PicnicCustomerA);
    GameObject& object = copy.gameObject();
    PicnicCustomerAI& customer = *object.GetComponent<PicnicCustomerAI>();
    object.SetActive(true);
    copy.transform().SetParent(game.LevelManager().LevelParent());
    customer.agent->Warp(spawnPoint->Position());
    customer.Initialize();

    // A guest back from the pool still carries the driver of its earlier visit, inert since
    // its last walk home: the new visit starts it afresh, in the queue storage it already has.
    HumanTaskAI* driver = object.GetComponent<HumanTaskAI>();
    if (!driver) driver = &object.AddComponent<HumanTaskAI>();
    TaskSystem tasks = std::move(driver->taskSystem);
    tasks.GetTaskList().clear();
    tasks.AddTask(std::make_unique<TaskSystem::MoveToPosition>(entranceTransform->Position(), false));
    tasks.AddTask(std::make_unique<TaskSystem::GetInQueue>());
    tasks.AddTask(std::make_unique<TaskSystem::Eat>(math::Zero));
    tasks.AddTask(std::make_unique<TaskSystem::MoveToPosition>(spawnPoint->Position(), true));
    driver->StartVisit(customer, std::move(tasks), &customer);

    if (std::ranges::find(currentAIs, &customer) == currentAIs.end()) currentAIs.push_back(&customer);
}

void PicnicCaravan::Update() {
    if (areaToUnlock->isUnlocked && !callAIsRoutine) Initialize();
    if (!areaToUnlock->isUnlocked || currentAIs.empty()) return;
    LineUp();
}

void PicnicCaravan::LineUp() {
    // From where the guests stand now, so the line closes up as soon as the front one leaves.
    for (std::size_t i = 0; i < currentAIs.size(); ++i) {
        PicnicCustomerAI& customer = *currentAIs[i];
        customer.targetPos = i == 0 ? pizzaGetTransform->Position()
                                    : currentAIs[i - 1]->transform().Position() - LineSpacing * math::Right;
        customer.index = static_cast<int>(i);
    }
}
