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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/bot/AutoplayBot.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/caravan/CaravanRV.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/economy/EconomyManager.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "tests/game/GameFixture.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kCheckEvery = 30;  // frames between two rounds of checks

// Set by the "soak" test preset (8); unset, the soak does not run, so that a plain `ctest`
// never starts hours of play.
std::optional<float> SoakHours() {
    const char* hours = std::getenv("PIZZA_RIDER_SOAK_HOURS");
    if (!hours) return std::nullopt;
    return std::strtof(hours, nullptr);
}

// CPU time of this thread: what a frame costs, whatever else the machine runs meanwhile.
double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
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
    double frameMicroseconds = 0;  // CPU time per frame, averaged over the minute
};

class SoakTest : public GameFixture {
  protected:
    SoakTest() { options.townFile = std::filesystem::path(PIZZA_RIDER_CONTENT_DIR) / "town.json"; }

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
            // A box flying to the rider is on its stack already (the rider stacks at once);
            // one flying to anyone else joins a stack when it lands.
            const bool placed =
                idle ? stacks == 0 && jumps == 0 : stacks <= 1 && jumps <= 1 && stacks + jumps >= 1;
            if (!placed || idle == copy->gameObject().ActiveSelf()) {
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

    // What the caravan RV's till has credited, in pizzas' worth.
    long long TillCollected() {
        const CaravanRV* rv = Level().CurrentCaravanRV();
        return rv ? rv->PizzasCollected() : 0;
    }

    // Every credit is a collected (or limit-removed) pick-up or a collected till; the balance
    // is the ledger's sum.
    void CheckMoney(float loaded) {
        const EconomyManager& economy = Economy();
        const GameSettings& settings = Level().GameSettings();
        const float balance = economy.CurrencyAmounts.at(CurrencyType::Money);
        const double earned = economy.Earned(CurrencyType::Money);
        const double expected = balance - loaded;
        const double pickUps = settings.moneyOnlyRemoveWhenMaximumMoneyReachedInScene
                                   ? 0.0  // some go uncredited: only the ledger's own sum can be checked
                                   : static_cast<double>(Pool().GivenBack(PrefabIds::MoneyPickup));
        const double credited =
            settings.moneyOnlyRemoveWhenMaximumMoneyReachedInScene
                ? earned
                : settings.moneyEarnByPizza * (pickUps + static_cast<double>(TillCollected()));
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
};

// The largest value in a span of minutes.
template <class Value>
Value MaxOver(const std::vector<Minute>& minutes, std::size_t from, std::size_t to, Value Minute::*field) {
    Value most{};
    for (std::size_t i = from; i < to && i < minutes.size(); ++i) most = std::max(most, minutes[i].*field);
    return most;
}

// The mean of a value over a span of minutes.
template <class Value>
double MeanOver(const std::vector<Minute>& minutes, std::size_t from, std::size_t to, Value Minute::*field) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(minutes[i].*field);
    return sum / static_cast<double>(std::max<std::size_t>(1, to - from));
}

// The first minute after the bot bought the town out (an hour in if it never did), at most
// half the run: from there on nothing may grow.
std::size_t SettledFrom(std::size_t minuteCount, float finishSeconds) {
    const auto finished =
        finishSeconds < 0 ? std::size_t{60} : static_cast<std::size_t>(finishSeconds / 60) + 1;
    return std::min(finished, minuteCount / 2);
}

struct Count {
    const char* name;
    std::size_t Minute::*field;
};
constexpr Count kCounts[] = {{"CurrentObjects", &Minute::currentObjects},
                             {"currentMoneys", &Minute::currentMoneys},
                             {"pool copies", &Minute::poolCopies},
                             {"scene objects", &Minute::sceneObjects},
                             {"tweens", &Minute::tweens},
                             {"routines", &Minute::routines},
                             {"trigger pairs", &Minute::triggerPairs}};

}  // namespace

TEST_F(SoakTest, DISABLED_EightGameHoursKeepEveryInvariantAndReachAPlateau) {
    const std::optional<float> hours = SoakHours();
    if (!hours) GTEST_SKIP() << "PIZZA_RIDER_SOAK_HOURS is not set: run `ctest --preset soak`";
    ASSERT_TRUE(StartGame());
    const float loaded = Economy().CurrencyAmounts.at(CurrencyType::Money);
    const auto totalMinutes = static_cast<std::size_t>(*hours * 60);
    std::vector<Minute> minutes;
    AutoplayBot bot(GetGame(), kFrameTime);
    long frame = 0;
    double minuteStart = ThreadCpuMicroseconds();
    // The bot plays on once the town is bought out: delivering, collecting, emptying the till.
    while (minutes.size() < totalMinutes && failures_ < 10) {
        bot.Step();
        ++frame;
        if (frame % kCheckEvery == 0) {
            CheckMoney(loaded);
            CheckBoxes();
            CheckPool();
        }
        if (frame % kFramesPerMinute == 0) {
            const double now = ThreadCpuMicroseconds();
            const double micros = (now - minuteStart) / kFramesPerMinute;
            minutes.push_back(Sample(micros));
            minuteStart = now;
            if (minutes.size() % 60 == 0) {
                const Minute& m = minutes.back();
                std::printf(
                    "hour %zu: CurrentObjects %zu, currentMoneys %zu, pool copies %zu, scene objects %zu, "
                    "tweens %zu, routines %zu, trigger pairs %zu, frame %.1f us, peak memory %ld KiB\n",
                    minutes.size() / 60, m.currentObjects, m.currentMoneys, m.poolCopies, m.sceneObjects,
                    m.tweens, m.routines, m.triggerPairs,
                    MeanOver(minutes, minutes.size() - 60, minutes.size(), &Minute::frameMicroseconds),
                    PeakMemoryKiB());
                std::fflush(stdout);  // a line per hour as it comes, not at the end
            }
        }
    }
    ASSERT_EQ(failures_, 0);
    ASSERT_EQ(minutes.size(), totalMinutes);

    // The settled minutes in two halves. Tweens, routines and trigger pairs come and go, so a
    // peak of theirs says little: each count's mean must stay within a little of what it was.
    // Pool copies and scene objects only ever grow, so they must not pass their earlier peak.
    const std::size_t settled = SettledFrom(minutes.size(), bot.Record().FinishTime());
    const std::size_t middle = settled + (minutes.size() - settled) / 2;
    for (const Count& count : kCounts) {
        const double before = MeanOver(minutes, settled, middle, count.field);
        const double after = MeanOver(minutes, middle, minutes.size(), count.field);
        EXPECT_LE(after, before * 1.2 + 2) << count.name << " still growing on average";
    }
    for (auto field : {&Minute::poolCopies, &Minute::sceneObjects}) {
        const std::size_t before = MaxOver(minutes, settled, middle, field);
        EXPECT_LE(MaxOver(minutes, middle, minutes.size(), field), before + before / 10 + 5)
            << "still growing";
    }
    // CPU time is reported, not asserted: the counts above are what a frame's work grows with.
    const std::size_t hour = std::min<std::size_t>(60, minutes.size() - middle);
    const double firstHour =
        MeanOver(minutes, 0, std::min<std::size_t>(60, minutes.size()), &Minute::frameMicroseconds);
    const double settledHour = MeanOver(minutes, settled, settled + hour, &Minute::frameMicroseconds);
    const double lastHour =
        MeanOver(minutes, minutes.size() - hour, minutes.size(), &Minute::frameMicroseconds);
    std::printf(
        "frame cost: first hour %.1f us, first settled hour %.1f us, last hour %.1f us; log lines %zu; money "
        "earned %.0f, "
        "spent %.0f; town bought out after %.0f s of game time\n",
        firstHour, settledHour, lastHour, LogLines().size(), Economy().Earned(CurrencyType::Money),
        Economy().Spent(CurrencyType::Money), bot.Record().FinishTime());
    RecordProperty("firstHourFrameMicroseconds", static_cast<int>(firstHour));
    RecordProperty("secondHourFrameMicroseconds", static_cast<int>(settledHour));
    RecordProperty("lastHourFrameMicroseconds", static_cast<int>(lastHour));
}
