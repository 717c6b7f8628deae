/*
 * Runs one customer house: its purchase and, once owned, its repeating pizza order. Initialize
 * takes the record, refreshes the look and starts AskForPizza if the house is unlocked; a purchase
 * gets there through Unlock and UnlockRoutine, which calls Initialize again after the clip. The
 * order cycle and GetPizza meet in needPizza: the cycle sets it, each pizza lowers it, and the
 * cycle resumes at zero or below. Couriers also change the shop's ask list, so membership is
 * tested before adding or removing.
 */
#include "game/town/Building.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/ClipPlayer.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "game/audio/Vibrator.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/stacking/Stacker.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/LookBuilder.h"
#include "game/town/PizzaShop.h"
#include "game/town/UnlockPop.h"
#include "game/util/Humanizer.h"

namespace {

LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}

// Looked up afresh on each call through the level's current shop, so the order cycle holds no
// reference to the list across its waits.
std::vector<Building*>& AskList() {
    return Level().CurrentPizzaShop()->buildingsThatAsksPizza;
}

bool IsAsking(const std::vector<Building*>& askList, const Building& building) {
    return std::ranges::find(askList, &building) != askList.end();
}

void Show(GameObject& object, bool shown) {
    if (object.ActiveSelf() != shown) object.SetActive(shown);
}

}  // namespace

void Building::Initialize(const GameSettings& gameSettings, GameData::BuildingData BuildingData) {
    settings = &gameSettings;
    indicator.isPlayerEntered = false;
    buildingData = std::move(BuildingData);
    id = buildingData.id;
    isUnlocked = buildingData.isUnlocked;
    Name = buildingData.Name.value_or("");
    unlockPrice = settings->buildingUnlockPricesByIds.at(static_cast<std::size_t>(id));
    unlockPriceText->SetText(Extensions::Humanizer::Humanize(static_cast<float>(unlockPrice)));
    Customer->RepositionIndicatorTextParent(*this);
    SetVisuals();
    if (!isUnlocked) return;
    StopRoutine(askRoutine_);
    askRoutine_ = StartRoutine(AskForPizza());
    Customer->ResetBehaviour();
}

void Building::SetVisuals() {
    // Takes the first look with exactly this name. The name comes from the record, so renaming a
    // look in the settings but not in the records ends in the throw below.
    const auto look = std::ranges::find_if(
        settings->buildingProperties,
        [this](const BuildingProperties& entry) { return entry.buildingProperties.Name == Name; });
    if (look == settings->buildingProperties.end())
        throw std::out_of_range("no building look named \"" + Name + "\"");
    const Structs::BuildingProperty& property = look->buildingProperties;
    // A look whose mesh was cleared shows nothing.
    meshFilter->SetSharedMesh(property.mesh ? lookLibraries->meshes.Get(*property.mesh) : nullptr);
    // For sale, every part wears the locked material, so it reads apart from an owned one.
    const bool greyed = !isUnlocked && !settings->lockedMat.empty();
    MeshRenderer::Materials materials;
    // Adds one entry per listed material even when greyed, so the slot count stays the same: a
    // look with three materials gets the locked one three times.
    for (const std::string& material : property.materials)
        materials.push_back(lookLibraries->materials.Get(greyed ? settings->lockedMat : material));
    meshRenderer->SetSharedMaterials(std::move(materials));

    Show(*lockGo, !isUnlocked);
    Show(unlockPriceText->gameObject(), !isUnlocked);
    Show(unlockPriceSprite->gameObject(), !isUnlocked);
}

void Building::PlayerEntered(bool isEntered) {
    // The flag has two meanings: for an owned house, the rider carries at least one box; for a
    // locked one, the rider can pay the price.
    if (isUnlocked)
        indicator.isPlayersContentEnough = !Level().CurrentPlayer()->Stacker()->Stacks().empty();
    else
        indicator.isPlayersContentEnough = GameManager::Instance()->EconomyManager().CheckForCurrency(
            CurrencyType::Money, static_cast<float>(unlockPrice));
    indicator.isPlayerEntered = isEntered;
}

Routine Building::AskForPizza() {
    for (;;) {
        // Read at each order, so tuning the settings takes effect from the next one.
        const GameSettings& tuning = GameManager::Instance()->DataManager().GameSettings();
        Random& random = scene().GetRandom();
        // Pause and order size are both drawn before the wait, so a settings change during the
        // pause first counts for the following order.
        const float pause =
            random.Range(tuning.buildingMinWaitForAskPizza, tuning.buildingMaxWaitForAskPizza);
        const int orderSize =
            random.Range(tuning.buildingMinPizzaCountToAsk, tuning.buildingMaxPizzaCountToAsk);
        co_await WaitSeconds{pause};

        // Both counts are set before the customer opens the order, and they start equal so that
        // GetPizza can recognise the first delivery.
        needPizza = totalNeed = orderSize;
        if (!IsAsking(AskList(), *this)) AskList().push_back(this);
        Customer->Initialize(*this);

        // Tests for <= 0 because extra boxes are counted too: an order of 3 that receives 4 ends
        // at -1, and a test for exactly 0 could miss it.
        co_await WaitUntil([this] { return needPizza <= 0; });
        // A courier may already have taken the building off the list.
        if (auto& askList = AskList(); IsAsking(askList, *this))
            askList.erase(std::ranges::find(askList, this));
        Customer->GoHome();

        // Holds back the next pause until the customer is ready again, so a new order cannot open
        // while the last one is still being wound up.
        co_await WaitUntil([this] { return Customer->CanAskPizza(); });
    }
}

void Building::GetPizza() {
    Customer->AnimateIndicator();
    const int before = needPizza;
    --needPizza;
    // Only the first pizza finds the count still at the total: with 3 ordered, 3 == 3 changes the
    // pose, while 2 and 1 leave it alone.
    if (before == totalNeed) Customer->AnimateBoxCarryIdle(Customer->IsMale());
}

void Building::Unlock() {
    buildingData.isUnlocked = true;
    // Flips at once, so PlayerEntered applies the box rule during the delay already, while the
    // look and the order cycle wait for the routine.
    isUnlocked = true;
    Level().SaveData(buildingData);
    StopRoutine(unlockRoutine);
    unlockRoutine = StartRoutine(UnlockRoutine());
}

Routine Building::UnlockRoutine() {
    unlockAnimation->Play(UnlockClip);
    Vibrator::Vibrate();
    co_await WaitSeconds{UnlockDelay};
    // The record is passed by value, so Initialize moves a separate copy back into buildingData
    // rather than moving the member onto itself.
    Initialize(*settings, buildingData);
    if (unlockPop) unlockPop->Play();
}

void Building::Update() {
    indicator.Step(scene().GetTime().DeltaTime());
}
