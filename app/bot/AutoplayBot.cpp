#include "app/bot/AutoplayBot.h"

#include <algorithm>

#include "app/bot/OfferCatalog.h"
#include "app/drive/PanelClick.h"
#include "game/core/Game.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/town/Building.h"

namespace {
using drive::SiteZone;

// Outside purchases the catalog is read this often; during one, every frame.
constexpr long kCatalogFrames = 6;
// On the way, the rider must cover this distance every so many seconds, or it is stuck.
constexpr float kStuckDistance = 2.0f;
constexpr float kStuckSeconds = 5.0f;
constexpr float kDriveTimeout = 150.0f;
// A failed errand is not tried again for this long.
constexpr float kSetAsideSeconds = 30.0f;
constexpr float kNever = std::numeric_limits<float>::infinity();
// Loose money this close is worth the ride.
constexpr float kMoneyRadius = 40.0f;
// After completing an order: the customer pays half a second later, the money flies to the rider.
constexpr float kLingerSeconds = 1.2f;
// Within this distance of the door the customer's money reaches the rider.
constexpr float kPayReach = 8.0f;
// How long a site may take past its charge before it counts as not reacting.
constexpr float kSiteGrace = 2.0f;
// A delivery hands one pizza over every 0.1 s, rounded up to the next physics step.
constexpr float kHandOverSeconds = 0.12f;
// After the last press, the purchase shows in the records within this time.
constexpr float kPanelSettle = 0.5f;
constexpr float kIdleSeconds = 0.5f;
// Driving off a site to enter it afresh goes this far past its edge.
constexpr float kLeaveDistance = 5.0f;
}  // namespace

AutoplayBot::AutoplayBot(Game& game, float frameTime)
    : game_(&game), frameTime_(frameTime), view_(game), steering_(game), record_(view_.Money()) {
    // The town's buildings live as long as the game: looked up once, not every frame.
    for (const BuiltBuilding& built : game.Town().buildings) {
        const Building* building = built.object->GetComponent<Building>();
        buildings_.push_back(building);
        lastNeed_.push_back(building ? building->needPizza : 0);
    }
    lastStack_ = view_.Stack();
    forSale_ = ListOffers(view_);
    listedAtSpent_ = view_.Spent();
    record_.NoteMissing(MissingSites(view_));
    if (forSale_.empty()) record_.NoteFinished(view_.Time());
    lastMovedFrom_ = view_.Rider();
}

void AutoplayBot::Step() {
    // A finished errand makes room for the next one in the same frame.
    for (int errands = 0; errands < 3; ++errands) {
        if (!task_) Decide();
        if (Act(*task_) == Outcome::Going) break;
        task_.reset();
        steering_.Release();
    }
    game_->Frame(frameTime_);
    ++frame_;
    Observe();
}

void AutoplayBot::Observe() {
    record_.Observe(view_.Time(), view_.Money());
    NoteDeliveries();
    const bool buying = task_ && task_->kind == Task::Kind::Buy && task_->arrivedAt >= 0.0f;
    // What is for sale changes only with a purchase, which spends money: a read with nothing
    // spent since the last one would find the same offers. (A free offer bought in passing is
    // noted once the bot goes to buy it, as a site being bought from is read every frame.)
    const double spent = view_.Spent();
    if (buying || (frame_ % kCatalogFrames == 0 && spent != listedAtSpent_)) {
        NotePurchases(ListOffers(view_));
        listedAtSpent_ = spent;
    }
}

void AutoplayBot::NoteDeliveries() {
    const int stack = view_.Stack();
    const int byRider = std::max(lastStack_ - stack, 0);
    lastStack_ = stack;
    int toBuildings = 0;
    for (std::size_t i = 0; i < buildings_.size(); ++i) {
        const Building* building = buildings_[i];
        if (!building) continue;
        toBuildings += std::max(lastNeed_[i] - building->needPizza, 0);
        lastNeed_[i] = building->needPizza;
    }
    record_.NoteDeliveries(byRider, toBuildings);
}

void AutoplayBot::NotePurchases(const std::vector<Offer>& offers) {
    for (const Offer& before : forSale_) {
        const bool stillForSale =
            std::any_of(offers.begin(), offers.end(), [&](const Offer& o) { return o.name == before.name; });
        if (!stillForSale) record_.NotePurchase(view_.Time(), before.name, before.price, view_.Money());
    }
    forSale_ = offers;
    if (forSale_.empty() && !record_.Finished()) record_.NoteFinished(view_.Time());
}

void AutoplayBot::Decide() {
    if (std::optional<Task> buy = Purchase(forSale_)) {
        ResetProgress();
        task_ = std::move(buy);
        return;
    }
    for (auto errand : {&AutoplayBot::Delivery, &AutoplayBot::TillCollection,
                        &AutoplayBot::MoneyForNextPurchase, &AutoplayBot::Loading, &AutoplayBot::MoneyNearby})
        if ((task_ = (this->*errand)())) return;
    task_ = Start(Task::Kind::Wait, SiteZone::Around(view_.Rider()), "wait");
    task_->until = view_.Time() + kIdleSeconds;
}

std::optional<AutoplayBot::Task> AutoplayBot::Delivery() {
    if (view_.Stack() == 0) return std::nullopt;
    const BuiltBuilding* asking = NearestAsking();
    if (!asking) return std::nullopt;
    Task task = Start(Task::Kind::Deliver, SiteZone::Of(asking->zone),
                      "building " + std::to_string(asking->layout->id));
    task.building = asking->object->GetComponent<Building>();
    return task;
}

std::optional<AutoplayBot::Task> AutoplayBot::TillCollection() {
    if (view_.Stack() > 0 || !view_.TillFull() || IsSetAside("till")) return std::nullopt;
    return Start(Task::Kind::CollectTill, SiteZone::Of(game_->Town().caravanRV.zone), "till");
}

std::optional<AutoplayBot::Task> AutoplayBot::MoneyForNextPurchase() {
    // Money lying about that pays for the next purchase comes before more deliveries.
    const Offer* next = Cheapest(forSale_);
    if (!next) return std::nullopt;
    const std::vector<Transform*> loose = view_.LooseMoney();
    const auto near = std::count_if(loose.begin(), loose.end(), [&](const Transform* m) {
        return FlatDistance(m->Position(), view_.Rider()) <= kMoneyRadius;
    });
    const float worth = static_cast<float>(near) * view_.Settings().moneyEarnByPizza;
    if (near == 0 || view_.Money() + worth < next->price) return std::nullopt;
    return MoneyNearby();
}

std::optional<AutoplayBot::Task> AutoplayBot::Loading() {
    if (view_.Stack() >= view_.Capacity() || IsSetAside("shop")) return std::nullopt;
    return Start(Task::Kind::Load, SiteZone::Of(game_->Town().pizzaShop.zone), "shop");
}

std::optional<AutoplayBot::Task> AutoplayBot::MoneyNearby() {
    Transform* money = NearestMoney(kMoneyRadius);
    if (!money) return std::nullopt;
    Task task = Start(Task::Kind::CollectMoney, SiteZone::Around(money->Position()), "money");
    task.money = money;
    return task;
}

std::optional<AutoplayBot::Task> AutoplayBot::Purchase(const std::vector<Offer>& offers) const {
    const Offer* cheapest = Cheapest(offers);
    if (!cheapest || view_.Money() < cheapest->price) return std::nullopt;
    Task task;
    task.kind = Task::Kind::Buy;
    task.zone = cheapest->zone;
    task.key = cheapest->name;
    task.offer = *cheapest;
    task.startedAt = view_.Time();
    return task;
}

const Offer* AutoplayBot::Cheapest(const std::vector<Offer>& offers) const {
    const Offer* cheapest = nullptr;
    for (const Offer& offer : offers)
        if (offer.available && !IsSetAside(offer.name) && (!cheapest || offer.price < cheapest->price))
            cheapest = &offer;
    return cheapest;
}

const BuiltBuilding* AutoplayBot::NearestAsking() const {
    const BuiltBuilding* nearest = nullptr;
    float best = kNever;
    for (const BuiltBuilding* built : view_.AskingBuildings()) {
        if (IsSetAside("building " + std::to_string(built->layout->id))) continue;
        const float distance = FlatDistance(SiteZone::Of(built->zone).point, view_.Rider());
        if (distance < best) {
            best = distance;
            nearest = built;
        }
    }
    return nearest;
}

Transform* AutoplayBot::NearestMoney(float radius) const {
    Transform* nearest = nullptr;
    float best = radius;
    if (IsSetAside("money")) return nullptr;
    for (Transform* money : view_.LooseMoney()) {
        const float distance = FlatDistance(money->Position(), view_.Rider());
        if (distance <= best) {
            best = distance;
            nearest = money;
        }
    }
    return nearest;
}

AutoplayBot::Task AutoplayBot::Start(Task::Kind kind, SiteZone zone, std::string key) {
    Task task;
    task.kind = kind;
    task.zone = zone;
    task.key = std::move(key);
    task.startedAt = view_.Time();
    ResetProgress();
    return task;
}

void AutoplayBot::ResetProgress() {
    lastMovedFrom_ = view_.Rider();
    lastMovedAt_ = view_.Time();
}

AutoplayBot::Outcome AutoplayBot::Act(Task& task) {
    switch (task.kind) {
        case Task::Kind::Wait:
            return view_.Time() >= task.until ? Outcome::Done : Outcome::Going;
        case Task::Kind::Load:
            return Load(task);
        case Task::Kind::Deliver:
            return Deliver(task);
        case Task::Kind::Buy:
            return Buy(task);
        case Task::Kind::CollectTill:
            return CollectTill(task);
        case Task::Kind::CollectMoney:
            return CollectMoney(task);
    }
    return Outcome::Done;
}

AutoplayBot::Outcome AutoplayBot::Travel(Task& task) {
    if (task.arrivedAt >= 0.0f) return Outcome::Done;
    const float now = view_.Time();
    if (steering_.Steer(task.leaving ? AwayFrom(task.zone) : task.zone)) {
        lastMovedAt_ = now;
        if (task.leaving) {
            task.leaving = false;  // off the site: now back in
            return Outcome::Going;
        }
        task.arrivedAt = now;
        return Outcome::Done;
    }
    // Camera shows hide the stick: the rider waits, it is not stuck.
    const glm::vec3 at = view_.Rider();
    if (!steering_.StickShown() || FlatDistance(at, lastMovedFrom_) > kStuckDistance) {
        lastMovedFrom_ = at;
        lastMovedAt_ = now;
    }
    if (now - lastMovedAt_ > kStuckSeconds || now - task.startedAt > kDriveTimeout) {
        SetAside(task.key, kSetAsideSeconds);
        return Outcome::Failed;
    }
    return Outcome::Going;
}

SiteZone AutoplayBot::AwayFrom(const SiteZone& zone) const {
    // Toward the shop: a site's front is where the street is.
    const glm::vec3 shop = SiteZone::Of(game_->Town().pizzaShop.zone).point;
    glm::vec3 direction{shop.x - zone.point.x, 0.0f, shop.z - zone.point.z};
    const float length = FlatDistance(shop, zone.point);
    direction = length > 1e-3f ? direction / length : glm::vec3{0.0f, 0.0f, 1.0f};
    const float extent = zone.zone ? std::max(zone.zone->size.x, zone.zone->size.z) * 0.5f : 1.5f;
    return SiteZone::Around(zone.point + direction * (extent + kLeaveDistance));
}

AutoplayBot::Outcome AutoplayBot::Reenter(Task& task) {
    if (!task.offer.panel.empty()) drive::ClickButton(game_->GetScene(), task.offer.panel, kCloseButton);
    if (task.reentered) {
        SetAside(task.key, kSetAsideSeconds);
        return Outcome::Failed;
    }
    task.reentered = true;
    task.leaving = true;
    task.arrivedAt = -1.0f;
    task.press = 0;
    task.startedAt = view_.Time();
    ResetProgress();
    return Outcome::Going;
}

AutoplayBot::Outcome AutoplayBot::Load(Task& task) {
    if (const Outcome travel = Travel(task); travel != Outcome::Done) return travel;
    const int capacity = view_.Capacity();
    if (view_.Stack() >= capacity) return Outcome::Done;
    const GameSettings& settings = view_.Settings();
    const auto level = static_cast<std::size_t>(view_.Level().PlayerData().currentChargeSpeedLevel);
    const float loading = static_cast<float>(capacity) * settings.playerChargeSpeedsByLevel.at(level);
    return view_.Time() - task.arrivedAt > loading + kSiteGrace ? Outcome::Done : Outcome::Going;
}

AutoplayBot::Outcome AutoplayBot::Deliver(Task& task) {
    const Building& building = *task.building;
    const float now = view_.Time();
    if (task.until >= 0.0f) return now >= task.until ? Outcome::Done : Outcome::Going;
    if (task.arrivedAt < 0.0f && building.needPizza < 1) {
        // Completed as the rider came into reach of the zone, or by a courier on the way.
        if (FlatDistance(view_.Rider(), task.zone.point) > kPayReach) return Outcome::Done;
        task.until = now + kLingerSeconds;
        return Outcome::Going;
    }
    if (const Outcome travel = Travel(task); travel != Outcome::Done) return travel;
    if (building.needPizza >= 1 && view_.Stack() > 0) {
        const float handOver = kHandOverSeconds * static_cast<float>(building.totalNeed) + kSiteGrace;
        if (now - task.arrivedAt <= handOver) return Outcome::Going;
        SetAside(task.key, kSetAsideSeconds);
        return Outcome::Failed;
    }
    if (building.needPizza >= 1) return Outcome::Done;  // out of pizzas
    task.until = now + kLingerSeconds;
    return Outcome::Going;
}

AutoplayBot::Outcome AutoplayBot::Buy(Task& task) {
    const bool forSale = std::any_of(forSale_.begin(), forSale_.end(),
                                     [&](const Offer& o) { return o.name == task.offer.name; });
    if (!forSale) return AfterPurchase(task);
    if (view_.Money() < task.offer.price) return Outcome::Done;
    if (const Outcome travel = Travel(task); travel != Outcome::Done) return travel;
    if (!task.offer.panel.empty()) return Press(task);
    const float charge = view_.Settings().SlotWaitDuration + kSiteGrace;
    return view_.Time() - task.arrivedAt > charge ? Reenter(task) : Outcome::Going;
}

AutoplayBot::Outcome AutoplayBot::Press(Task& task) {
    const float now = view_.Time();
    const std::vector<std::string>& presses = task.offer.presses;
    if (task.press >= presses.size()) {
        if (now <= task.until) return Outcome::Going;
        drive::ClickButton(game_->GetScene(), task.offer.panel, kCloseButton);
        SetAside(task.key, kSetAsideSeconds);
        return Outcome::Failed;
    }
    switch (drive::ClickButton(game_->GetScene(), task.offer.panel, presses[task.press])) {
        case drive::ClickResult::Clicked:
            if (++task.press == presses.size()) task.until = now + kPanelSettle;
            return Outcome::Going;
        case drive::ClickResult::NoSuchButton:
            record_.NoteMissingButton(task.offer.panel + "." + presses[task.press]);
            SetAside(task.key, kNever);
            return Outcome::Failed;
        case drive::ClickResult::Ignored:
            break;  // the panel has not opened yet
    }
    const float charge = view_.Settings().SlotWaitDuration + kSiteGrace;
    return now - task.arrivedAt > charge ? Reenter(task) : Outcome::Going;
}

AutoplayBot::Outcome AutoplayBot::AfterPurchase(Task& task) {
    if (task.offer.panel.empty()) return Outcome::Done;
    // The panel is still open: buy the next thing on it too if that is the cheapest and paid for.
    if (std::optional<Task> next = Purchase(forSale_); next && next->offer.panel == task.offer.panel) {
        next->arrivedAt = view_.Time();
        task = std::move(*next);
        return Outcome::Going;
    }
    drive::ClickButton(game_->GetScene(), task.offer.panel, kCloseButton);
    return Outcome::Done;
}

AutoplayBot::Outcome AutoplayBot::CollectTill(Task& task) {
    if (!view_.TillFull()) return Outcome::Done;
    if (const Outcome travel = Travel(task); travel != Outcome::Done) return travel;
    const float charge = view_.Settings().SlotWaitDuration + kSiteGrace;
    return view_.Time() - task.arrivedAt > charge ? Reenter(task) : Outcome::Going;
}

AutoplayBot::Outcome AutoplayBot::CollectMoney(Task& task) {
    if (!view_.IsLoose(task.money)) return Outcome::Done;
    // Close enough, the money flies to the rider by itself.
    return Travel(task);
}

void AutoplayBot::SetAside(const std::string& key, float seconds) {
    setAside_[key] = view_.Time() + seconds;
}

bool AutoplayBot::IsSetAside(const std::string& key) const {
    const auto it = setAside_.find(key);
    return it != setAside_.end() && view_.Time() < it->second;
}
