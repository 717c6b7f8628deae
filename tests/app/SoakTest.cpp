// Eight game hours of play on the authored town (PIZZA_RIDER_SOAK_HOURS), run under
// AddressSanitizer by `ctest --preset soak` (label "soak"), never by default. While it plays, the
// invariants are checked throughout: every pizza box is in exactly one place (idle in the pool,
// on one stack, or in one jump), the pool's accounting holds, the money credited is the money
// the collected pick-ups were worth, and the balance is the loaded one plus what was earned
// minus what was spent, never below zero. At the end the level's lists and the pool must have
// stopped growing (a plateau) and the cost of a frame must be as low in the last hour as in the
// first; leaks show when the sanitizer's leak check runs at exit.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "app/scenario/SiteLocator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/BuiltTown.h"
#include "game/town/PizzaShop.h"
#include "game/town/PizzaShopSlot.h"
#include "tests/game/GameFixture.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;

// Set by the "soak" test preset (8); unset, the soak does not run, so that a plain `ctest`
// never starts hours of play.
std::optional<float> SoakHours() {
    const char* hours = std::getenv("PIZZA_RIDER_SOAK_HOURS");
    if (!hours) return std::nullopt;
    return std::strtof(hours, nullptr);
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One game minute of figures.
struct Minute {
    std::size_t currentObjects = 0;
    std::size_t currentMoneys = 0;
    std::size_t poolCopies = 0;
    std::size_t sceneObjects = 0;
    std::size_t tweens = 0;
    std::size_t routines = 0;
    std::size_t triggerPairs = 0;
    double frameMicroseconds = 0;  // wall time per frame, averaged over the minute
};

scenario::Site SiteOf(scenario::Site::Kind kind, int id = 0) {
    scenario::Site site;
    site.kind = kind;
    site.id = id;
    return site;
}

class SoakTest : public GameFixture {
  protected:
    SoakTest() { options.townFile = std::filesystem::path(PIZZA_RIDER_CONTENT_DIR) / "town.json"; }

    // Plays like a player who never stops: loads at the shop, takes the boxes to the building
    // that asked first, lets the money fly in, and buys the cheapest site it can afford. Moves
    // by teleporting into zones, so every minute of game time is spent in the loop's sites.
    // One call is one round, a few seconds of game time.
    void Act() {
        LevelManager& level = Level();
        GoTo(SiteOf(scenario::Site::Kind::Shop));
        StepUntil(6.0f, [&] { return Carried() >= Capacity(); });
        const auto& asking = level.CurrentPizzaShop()->buildingsThatAsksPizza;
        if (!asking.empty()) {
            GoTo(SiteOf(scenario::Site::Kind::Building, asking.front()->id));
            StepUntil(6.0f, [&] { return Carried() == 0; });
        }
        StepSeconds(3.0f);  // the customer pays, and the pick-ups fly in
        BuyCheapest();
    }

    int Carried() { return static_cast<int>(Level().CurrentPlayer()->Stacker()->Stacks().size()); }
    int Capacity() {
        const LevelManager& level = Level();
        return level.GameSettings().playerStackCapacitiesByLevel.at(
            static_cast<std::size_t>(level.PlayerData().currentStackCapacityLevel));
    }
    float Money() { return Economy().CurrencyAmounts.at(CurrencyType::Money); }

    void GoTo(scenario::Site site) {
        const auto zone = scenario::Locate(Town(), site);
        if (!zone) return;
        Transform& rider = Town().player->transform();
        rider.SetPosition({zone->point.x, rider.Position().y, zone->point.z});
    }
    template <class Done>
    void StepUntil(float seconds, const Done& done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) Step();
    }

    // Outside every locked area's barrier: a rider could ride there, not only teleport.
    bool Reachable(glm::vec3 point) {
        for (const BuiltArea& built : Town().areas) {
            const Area* area = built.object->GetComponent<Area>();
            const glm::vec3 half = built.layout->size * 0.5f;
            const glm::vec3 offset = point - built.layout->center;
            const bool inside = std::abs(offset.x) <= half.x && std::abs(offset.z) <= half.z;
            if (inside && area && !area->isUnlocked) return false;
        }
        return true;
    }

    // A site stood on and still locked (a building whose area is not bought) is passed over
    // until something else is bought.
    void BuyCheapest() {
        const LevelManager& level = Level();
        const GameSettings& settings = level.GameSettings();
        std::optional<std::pair<scenario::Site, const bool*>> cheapest;
        float price = Money();
        const auto consider = [&](scenario::Site::Kind kind, int id, float cost, const bool& unlocked) {
            if (unlocked || cost > price || passedOver_.contains({static_cast<int>(kind), id})) return;
            cheapest = {SiteOf(kind, id), &unlocked};
            price = cost;
        };
        for (const Area* area : level.areas)
            consider(
                scenario::Site::Kind::Area, area->id,
                static_cast<float>(settings.areaUnlockPricesByIds.at(static_cast<std::size_t>(area->id))),
                area->isUnlocked);
        for (const Building* building : level.buildings)
            if (Reachable(building->transform().Position()))
                consider(scenario::Site::Kind::Building, building->id,
                         static_cast<float>(building->unlockPrice), building->isUnlocked);
        if (!cheapest) {
            Hire();
            return;
        }
        GoTo(cheapest->first);
        StepSeconds(settings.SlotWaitDuration + 0.5f);
        if (*cheapest->second)
            passedOver_.clear();
        else
            passedOver_.insert({static_cast<int>(cheapest->first.kind), cheapest->first.id});
    }

    // Stands on the shop's hire slot, once its area is bought, and presses hire once.
    void Hire() {
        if (!Level().CurrentPizzaShop()->slot->col->Enabled()) return;
        GoTo(SiteOf(scenario::Site::Kind::ShopSlot));
        StepSeconds(Level().GameSettings().SlotWaitDuration + 0.5f);
        for (const auto& object : GetScene().Objects()) {
            if (object->Name() != "HireUI:shop") continue;
            if (Transform* found = object->transform().Find("upgradeButton"))
                if (Button* button = found->gameObject().GetComponent<Button>()) button->Click();
            if (Transform* found = object->transform().Find("closePanelButton"))
                if (Button* button = found->gameObject().GetComponent<Button>()) button->Click();
        }
    }

    // Each box of the pool is idle, on one stack, or in one jump: nowhere else and never twice.
    void CheckBoxes() {
        PoolManager& pool = Pool();
        std::map<const StackableBase*, int> onStacks;
        for (const auto& object : GetScene().Objects())
            if (const Stacker* stacker = object->GetComponent<Stacker>())
                for (const StackableBase* box : stacker->Stacks()) ++onStacks[box];
        TweenManager& tweens = GetScene().Tweens();
        for (OPrefabInfo* copy : pool.Copies()) {
            if (copy->prefabID != PrefabIds::PizzaBox) continue;
            const StackableBase* box = copy->gameObject().GetComponent<StackableBase>();
            const bool idle = pool.IsPooled(*copy);
            const int stacks = onStacks[box];
            const int jumps = tweens.ActiveCount(&copy->transform(), Tween::Kind::Jump);
            if (idle + stacks + jumps != 1 || idle == copy->gameObject().ActiveSelf()) {
                ADD_FAILURE() << "at " << GetScene().GetTime().CurrentTime() << " s a box is idle " << idle
                              << ", on " << stacks << " stacks, in " << jumps << " jumps, active "
                              << copy->gameObject().ActiveSelf();
                ++failures_;
            }
        }
    }

    // Copies out of the pool are the copies handed out and not given back.
    void CheckPool() {
        PoolManager& pool = Pool();
        std::map<int, std::uint64_t> out;
        for (const OPrefabInfo* copy : pool.Copies()) out[copy->prefabID] += !pool.IsPooled(*copy);
        for (const auto& [id, count] : out)
            if (pool.HandedOut(id) - pool.GivenBack(id) != count) {
                ADD_FAILURE() << "template " << id << ": " << pool.HandedOut(id) << " handed out, "
                              << pool.GivenBack(id) << " given back, " << count << " out";
                ++failures_;
            }
    }

    // Every credit is a collected (or limit-removed) pick-up; the balance is the ledger's sum.
    void CheckMoney(float loaded) {
        const EconomyManager& economy = Economy();
        const GameSettings& settings = Level().GameSettings();
        const float balance = economy.CurrencyAmounts.at(CurrencyType::Money);
        const double earned = economy.Earned(CurrencyType::Money);
        const double expected = balance - loaded;
        const double credited =
            settings.moneyOnlyRemoveWhenMaximumMoneyReachedInScene
                ? earned
                : settings.moneyEarnByPizza * static_cast<double>(Pool().GivenBack(PrefabIds::MoneyPickup));
        const bool ledger = std::abs(earned - economy.Spent(CurrencyType::Money) - expected) <=
                            1e-3 * (1 + std::abs(expected));
        if (balance < 0 || !ledger || std::abs(earned - credited) > 1e-6 * (1 + earned)) {
            ADD_FAILURE() << "at " << GetScene().GetTime().CurrentTime() << " s: balance " << balance
                          << ", earned " << earned << ", spent " << economy.Spent(CurrencyType::Money)
                          << ", pick-ups worth " << credited;
            ++failures_;
        }
    }

    Minute Sample(double frameMicroseconds) {
        Scene& scene = GetScene();
        return {Level().currentObjects.size(),
                Level().currentMoneys.size(),
                Pool().Copies().size(),
                scene.Objects().size(),
                static_cast<std::size_t>(scene.Tweens().ActiveCount()),
                scene.Routines().RunningCount(),
                scene.System<PhysicsWorld>().TriggerPairCount(),
                frameMicroseconds};
    }

    int failures_ = 0;
    std::set<std::pair<int, int>> passedOver_;  // (kind, id)
};

// The largest value in a span of minutes.
template <class Value>
Value MaxOver(const std::vector<Minute>& minutes, std::size_t from, std::size_t to, Value Minute::*field) {
    Value most{};
    for (std::size_t i = from; i < to && i < minutes.size(); ++i) most = std::max(most, minutes[i].*field);
    return most;
}

double MeanFrame(const std::vector<Minute>& minutes, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += minutes[i].frameMicroseconds;
    return sum / static_cast<double>(to - from);
}

}  // namespace

TEST_F(SoakTest, DISABLED_EightGameHoursKeepEveryInvariantAndReachAPlateau) {
    const std::optional<float> hours = SoakHours();
    if (!hours) GTEST_SKIP() << "PIZZA_RIDER_SOAK_HOURS is not set: run `ctest --preset soak`";
    ASSERT_TRUE(StartGame());
    const float loaded = Economy().CurrencyAmounts.at(CurrencyType::Money);
    const auto totalMinutes = static_cast<std::size_t>(*hours * 60);
    std::vector<Minute> minutes;
    long frame = 0;
    auto minuteStart = std::chrono::steady_clock::now();
    // The player's steps take a few seconds each; the checks run between them.
    while (minutes.size() < totalMinutes && failures_ < 10) {
        const long before = static_cast<long>(GetScene().GetTime().FrameCount());
        Act();
        const long after = static_cast<long>(GetScene().GetTime().FrameCount());
        frame += after - before;
        CheckMoney(loaded);
        CheckBoxes();
        CheckPool();
        while (frame >= static_cast<long>(minutes.size() + 1) * kFramesPerMinute) {
            const auto now = std::chrono::steady_clock::now();
            const double micros =
                std::chrono::duration<double, std::micro>(now - minuteStart).count() / kFramesPerMinute;
            minutes.push_back(Sample(micros));
            minuteStart = now;
            if (minutes.size() % 60 == 0) {
                const Minute& m = minutes.back();
                std::printf(
                    "hour %zu: CurrentObjects %zu, currentMoneys %zu, pool copies %zu, scene objects %zu, "
                    "tweens %zu, routines %zu, trigger pairs %zu, frame %.1f us, peak memory %ld KiB\n",
                    minutes.size() / 60, m.currentObjects, m.currentMoneys, m.poolCopies, m.sceneObjects,
                    m.tweens, m.routines, m.triggerPairs,
                    MeanFrame(minutes, minutes.size() - 60, minutes.size()), PeakMemoryKiB());
            }
        }
    }
    ASSERT_EQ(failures_, 0);
    ASSERT_EQ(minutes.size(), totalMinutes);

    // The second half must not reach past what the first half reached, but for a little slack.
    const std::size_t half = minutes.size() / 2;
    for (auto field : {&Minute::currentObjects, &Minute::currentMoneys, &Minute::poolCopies,
                       &Minute::sceneObjects, &Minute::tweens, &Minute::routines, &Minute::triggerPairs}) {
        const std::size_t first = MaxOver(minutes, 0, half, field);
        const std::size_t second = MaxOver(minutes, half, minutes.size(), field);
        EXPECT_LE(second, first + first / 10 + 5) << "still growing after half the run";
    }
    // The player buys the town up in the first hour, so frames grow dearer through it; from the
    // second hour on the town is whole and a frame must cost the same to the end.
    const std::size_t hour = std::min<std::size_t>(60, half);
    const double firstHour = MeanFrame(minutes, 0, hour);
    const double settledHour = minutes.size() >= 3 * hour ? MeanFrame(minutes, hour, 2 * hour) : firstHour;
    const double lastHour = MeanFrame(minutes, minutes.size() - hour, minutes.size());
    EXPECT_LE(lastHour, settledHour * 1.3) << "frames cost more at the end";
    std::printf(
        "frame cost: first hour %.1f us, second %.1f us, last %.1f us; log lines %zu; money earned %.0f, "
        "spent %.0f\n",
        firstHour, settledHour, lastHour, LogLines().size(), Economy().Earned(CurrencyType::Money),
        Economy().Spent(CurrencyType::Money));
    RecordProperty("firstHourFrameMicroseconds", static_cast<int>(firstHour));
    RecordProperty("secondHourFrameMicroseconds", static_cast<int>(settledHour));
    RecordProperty("lastHourFrameMicroseconds", static_cast<int>(lastHour));
}
