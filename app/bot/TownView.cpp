/*
 * Answers the bot's questions by reading the live game on each call, so an answer holds only until
 * the game moves on. The questions about places share one test: a point is open when no locked
 * area's barrier contains it. Methods that check many points fetch the barriers once and hand them
 * to the static IsOpen, while the one-argument IsOpen fetches them anew.
 */
#include "app/bot/TownView.h"

#include <algorithm>
#include <cmath>

#include "app/drive/SiteZone.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/MoneyMagnet.h"
#include "game/player/PlayerController.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"

// Distance on the ground: x and z count, height does not.
float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TownView::TownView(Game& game) : game_(&game) {}

float TownView::Time() const {
    return game_->GetScene().GetTime().CurrentTime();
}

float TownView::Money() const {
    const auto& amounts = game_->Manager().EconomyManager().CurrencyAmounts;
    const auto it = amounts.find(CurrencyType::Money);
    // A currency without an entry counts as a zero balance.
    return it == amounts.end() ? 0.0f : it->second;
}

double TownView::Spent() const {
    return game_->Manager().EconomyManager().Spent(CurrencyType::Money);
}

glm::vec3 TownView::Rider() const {
    return game_->Town().player->transform().Position();
}

int TownView::Stack() const {
    return static_cast<int>(Level().CurrentPlayer()->Stacker()->Stacks().size());
}

int TownView::Capacity() const {
    const auto level = static_cast<std::size_t>(Level().PlayerData().currentStackCapacityLevel);
    // at() throws std::out_of_range when the level has no entry in the settings, rather than
    // reading past the end.
    return Settings().playerStackCapacitiesByLevel.at(level);
}

const GameSettings& TownView::Settings() const {
    return game_->Assets().gameSettings;
}

LevelManager& TownView::Level() const {
    return game_->Manager().LevelManager();
}

bool TownView::IsOpen(glm::vec3 point) const {
    return IsOpen(point, drive::LockedBarriers(game_->Town()));
}

// With no barriers every point is open. Contains leaves out the edges, so a point exactly on a
// barrier's border is open too.
bool TownView::IsOpen(glm::vec3 point, const std::vector<drive::Barrier>& barriers) {
    return std::none_of(barriers.begin(), barriers.end(), [&](const drive::Barrier& b) {
        return b.Contains({point.x, point.z});
    });
}

std::vector<const BuiltBuilding*> TownView::AskingBuildings() const {
    std::vector<const BuiltBuilding*> asking;
    const std::vector<drive::Barrier> barriers = drive::LockedBarriers(game_->Town());
    for (const BuiltBuilding& built : game_->Town().buildings) {
        const Building* building = built.object->GetComponent<Building>();
        // The cheap checks come first; the zone's world point is worked out only for a building
        // that is unlocked and still needs a pizza.
        if (building && building->isUnlocked && building->needPizza >= 1 &&
            IsOpen(drive::SiteZone::Of(built.zone).point, barriers))
            asking.push_back(&built);
    }
    return asking;
}

namespace {
// A pick-up without a magnet cannot be flying, so it counts as loose; one whose magnet has set
// move does not.
bool LiesLoose(const OPrefabInfo& money, const std::vector<drive::Barrier>& barriers) {
    const MoneyMagnet* magnet = money.gameObject().GetComponent<MoneyMagnet>();
    return (!magnet || !magnet->move) && TownView::IsOpen(money.transform().Position(), barriers);
}
}  // namespace

// The pointers belong to the game's pick-ups. A caller that keeps one over a frame should ask
// IsLoose before using it.
std::vector<Transform*> TownView::LooseMoney() const {
    std::vector<Transform*> loose;
    const std::vector<drive::Barrier> barriers = drive::LockedBarriers(game_->Town());
    for (OPrefabInfo* money : Level().currentMoneys)
        if (LiesLoose(*money, barriers)) loose.push_back(&money->transform());
    return loose;
}

bool TownView::IsLoose(const Transform* money) const {
    // Found by its transform first: only that one pick-up's component is looked up.
    const auto& moneys = Level().currentMoneys;
    // The addresses of the current pick-ups are compared with the argument, which is not
    // dereferenced.
    const auto it = std::find_if(moneys.begin(), moneys.end(),
                                 [&](const OPrefabInfo* m) { return &m->transform() == money; });
    // The end check must stay first, as the iterator may be dereferenced only after a match.
    return it != moneys.end() && LiesLoose(**it, drive::LockedBarriers(game_->Town()));
}

bool TownView::TillFull() const {
    const BuiltCaravanRV& rv = game_->Town().caravanRV;
    return Level().CurrentCaravanRV() && rv.canGetMoneySprite && rv.canGetMoneySprite->ActiveSelf() &&
           IsOpen(drive::SiteZone::Of(rv.zone).point);
}
