/*
 * Decides where the guidance arrow leads next, by trying goals in a fixed order and returning the
 * first that applies. ChooseGuideTarget first checks whether the guidance is over, then asks
 * CheapestAffordable for a purchase, then looks for a delivery, and last for a trip to the shop.
 * CheapestAffordable feeds every locked site and garage upgrade to one CheapestOffer, which keeps
 * the best. Nothing is stored between calls, so each answer follows the current state of the town,
 * level and balance.
 */
#include "game/ui/GuideTarget.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/stacking/Stacker.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/BuiltTown.h"
#include "game/town/PizzaShop.h"

namespace {

glm::vec3 PointOf(const BuiltIndicator& indicator) {
    return indicator.transform->Position();
}

bool AreaIsOpen(const BuiltArea& built) {
    const Area* area = built.object->GetComponent<Area>();
    return area && area->isUnlocked;
}

// A building can be bought only once the rider can reach it: inside an area that is open.
bool InOpenArea(const BuiltTown& town, glm::vec3 point) {
    // Height is ignored and a point on the border counts as inside. The first area that contains
    // the point decides alone, so a later overlapping one is not asked.
    for (const BuiltArea& built : town.areas) {
        const glm::vec3 half = built.layout->size * 0.5f;
        const glm::vec3 offset = glm::abs(point - built.layout->center);
        if (offset.x <= half.x && offset.z <= half.z) return AreaIsOpen(built);
    }
    return false;
}

// The next level's price of a garage upgrade, when there is a next level.
std::optional<float> NextLevelPrice(const std::vector<float>& prices, std::size_t levels, int level) {
    // A negative level is raised to 0 before the cast, which would otherwise wrap to a huge index.
    // Level 0 reads prices[1], so prices[0] is never offered; with three levels, level 2 gives
    // index 3 and no price.
    const auto next = static_cast<std::size_t>(std::max(level, 0)) + 1;
    if (next >= levels || next >= prices.size()) return std::nullopt;
    return prices[next];
}

// Keeps a running minimum over the offers the balance covers. It holds the economy by reference,
// so it must not outlive it.
class CheapestOffer {
  public:
    explicit CheapestOffer(const EconomyManager& economy) : economy_(economy) {}

    void Consider(std::string name, float price, glm::vec3 position) {
        if (!economy_.CheckForCurrency(CurrencyType::Money, price)) return;
        // An equal price does not replace the earlier offer, so the order of the Consider calls
        // breaks ties: buildings, areas, vendor, garage.
        if (best_ && price >= bestPrice_) return;
        best_ = GuideTarget{std::move(name), position};
        bestPrice_ = price;
    }
    const std::optional<GuideTarget>& Best() const { return best_; }

  private:
    const EconomyManager& economy_;
    std::optional<GuideTarget> best_;
    float bestPrice_ = 0.0f;
};

std::optional<GuideTarget> CheapestAffordable(const BuiltTown& town, const LevelManager& level,
                                              const EconomyManager& economy) {
    CheapestOffer offers(economy);
    for (const BuiltBuilding& built : town.buildings) {
        const Building* b = built.object->GetComponent<Building>();
        if (b && !b->isUnlocked && InOpenArea(town, built.layout->position))
            offers.Consider("building:" + std::to_string(b->id), static_cast<float>(b->unlockPrice),
                            PointOf(built.indicator));
    }
    for (const BuiltArea& built : town.areas) {
        const Area* a = built.object->GetComponent<Area>();
        // Unlike a building, a locked area is offered wherever it lies.
        if (a && !a->isUnlocked)
            offers.Consider("area:" + std::to_string(a->id), static_cast<float>(a->unlockPrice),
                            PointOf(built.indicator));
    }
    const GameSettings& settings = level.GameSettings();
    if (level.VendorAI() && !level.VendorData().isUnlocked)
        offers.Consider("vendor", static_cast<float>(settings.vendorUnlockPrice),
                        town.vendor.object->transform().Position());
    const GameData::PlayerData& player = level.PlayerData();
    const glm::vec3 garage = PointOf(town.upgradeGarage.indicator);
    // Both upgrades share one name and point, so only the cheaper price matters.
    for (const std::optional<float> price :
         {NextLevelPrice(settings.playerCapacityUpgradePrices, settings.playerStackCapacitiesByLevel.size(),
                         player.currentStackCapacityLevel),
          NextLevelPrice(settings.playerChargeSpeedUpgradePrices, settings.playerChargeSpeedsByLevel.size(),
                         player.currentChargeSpeedLevel)})
        if (price) offers.Consider("garage", *price, garage);
    return offers.Best();
}

}  // namespace

bool GuideHasStepped(const BuiltTown& town) {
    // The layout holds the state the town starts with and the component the current one; a
    // difference means the area was opened in play.
    for (const BuiltArea& built : town.areas)
        if (!built.layout->unlocked && AreaIsOpen(built)) return true;
    return false;
}

std::optional<GuideTarget> ChooseGuideTarget(const BuiltTown& town, const LevelManager& level,
                                             const EconomyManager& economy) {
    if (GuideHasStepped(town)) return std::nullopt;
    // A purchase comes before a delivery, even with boxes on the stack.
    if (std::optional<GuideTarget> purchase = CheapestAffordable(town, level, economy)) return purchase;
    const std::size_t carried = level.CurrentPlayer()->Stacker()->Stacks().size();
    const PizzaShop& shop = *level.CurrentPizzaShop();
    if (carried > 0 && !shop.buildingsThatAsksPizza.empty()) {
        const Building& oldest = *shop.buildingsThatAsksPizza.front();
        return GuideTarget{"building:" + std::to_string(oldest.id),
                           oldest.InteractionIndicatorTransform()->Position()};
    }
    const GameSettings& settings = level.GameSettings();
    const auto capacityLevel = static_cast<std::size_t>(level.PlayerData().currentStackCapacityLevel);
    // The size test must come first, as it guards the index; a negative level, cast to a huge
    // number, fails it and counts as no room.
    const bool hasRoom =
        capacityLevel < settings.playerStackCapacitiesByLevel.size() &&
        carried < static_cast<std::size_t>(settings.playerStackCapacitiesByLevel[capacityLevel]);
    if (hasRoom) return GuideTarget{"shop", PointOf(town.pizzaShop.indicator)};
    return std::nullopt;
}
