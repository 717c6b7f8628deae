/*
 * Holds the tuning numbers against named spans and gathers a fault for a value outside its span,
 * carrying on to the next value instead of stopping at the first. Validate creates one FaultList,
 * passes it through the group checks and takes the faults out at the end, so they come in the
 * order of the calls. Field paths are spelt as in the JSON, for example
 * "gameSettings.motorcycleProperties[0].speed", because SettingsLoader compares them with the
 * paths it could not read and drops checks of those fields.
 */
#include "game/data/SettingsRangeCheck.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// A float field takes values low..high; `above` makes the low end excluded.
struct Span {
    float low;
    float high;
    bool above = false;
};

// Zero is excluded, so a speed of 0 is a fault, while 0.01 passes and so does 100 itself.
constexpr Span kSpeed{0, 100, true};          // units a second
constexpr Span kTurnRate{0, 36000, true};     // degrees a second
// Zero is allowed and means no wait; the upper end is one hour.
constexpr Span kWait{0, 3600};                // seconds
constexpr Span kFactor{0, 1000, true};        // smoothing and follow factors
constexpr Span kCount{0, 1000};               // pick-ups, customers, boxes of one order
constexpr Span kCapacity{1, 1000};            // boxes carried
constexpr Span kPoolSize{0, 10000};           // copies of one template
constexpr Span kOffset{-1000, 1000};          // a camera offset, units
// Ten full turns either way, so an angle need not be brought into 0..360 first.
constexpr Span kAngle{-3600, 3600};           // degrees
constexpr Span kFieldOfView{5, 120};          // a camera's vertical view, degrees
constexpr Span kPartPlacement{-100, 100};     // a motorcycle part's position and scale
// At a capacity of 2 both marks are 1, so heating and cooling would meet; at 3 they are 2 and 1.5,
// which leaves a gap between them.
constexpr Span kHeatCapacity{2, 1e6f, true};  // it overheats at 1 below and cools at half
constexpr Span kMoney{0, 1e9f};               // money a pick-up is worth
constexpr Span kHeatRate{0, 1000};
constexpr Span kSpeedMultiplier{0, 1000, true};
constexpr Span kPercent{0, 100};

// Gives the shortest text that reads back as the same float, so 0.1f prints as "0.1" and 1e6f as
// "1e+06". to_chars writes no terminating zero, hence the end taken from `written.ptr`.
std::string NumberText(float value) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), written.ptr);
}

// Gathers the faults of one file. The message starts with the file name, but the path stored
// beside it does not, so that it can be compared with the paths of read faults.
class FaultList {
  public:
    explicit FaultList(std::string_view fileName) : fileName_(fileName) {}

    // With kFactor a value of 0 is refused as "must be more than 0 and at most 1000, found 0";
    // with kWait the same 0 passes.
    void Check(const std::string& field, float value, Span span) {
        const bool fits = (span.above ? value > span.low : value >= span.low) && value <= span.high;
        if (fits) return;  // NaN fails both comparisons and lands here
        const std::string range =
            span.above ? "more than " + NumberText(span.low) + " and at most " + NumberText(span.high)
                       : "from " + NumberText(span.low) + " to " + NumberText(span.high);
        faults_.push_back(
            {field, fileName_ + ": " + field + ": must be " + range + ", found " + NumberText(value)});
    }
    // Both ends count as inside here and `above` is not looked at. To keep 0 out of an int field
    // the span has to start at 1, as kCapacity does.
    void Check(const std::string& field, int value, Span span) {
        // The int is compared as a float, which is exact up to 16777216, so a pool size of 10001
        // is still told apart from the limit of 10000.
        if (value >= span.low && value <= span.high) return;
        faults_.push_back({field, fileName_ + ": " + field + ": must be from " + NumberText(span.low) +
                                      " to " + NumberText(span.high) + ", found " + std::to_string(value)});
    }
    // Checks x, y and z separately as entries 0, 1 and 2, so one vector can give up to three
    // faults, each with its own path.
    void CheckVector(const std::string& field, const glm::vec3& value, Span span) {
        for (int i = 0; i < 3; ++i) Check(field + "[" + std::to_string(i) + "]", value[i], span);
    }
    template <class Number>
    void CheckEach(const std::string& field, const std::vector<Number>& values, Span span) {
        // An empty list gives no fault here; how many entries a level table needs is for
        // SettingsValidator to judge.
        for (std::size_t i = 0; i < values.size(); ++i)
            Check(field + "[" + std::to_string(i) + "]", values[i], span);
    }
    // The upper end of a draw must not lie below its lower end.
    template <class Number>
    void CheckOrder(const std::string& lowField, Number low, const std::string& highField, Number high) {
        // Written as a negated comparison so that a NaN at either end also fails. Equal ends pass.
        // A minimum of 5 with a maximum of 3 is filed under the maximum's field, as "must be at
        // least" the minimum's field "(5), found 3".
        if (!(low <= high))
            faults_.push_back({highField, fileName_ + ": " + highField + ": must be at least " + lowField +
                                              " (" + NumberText(static_cast<float>(low)) + "), found " +
                                              NumberText(static_cast<float>(high))});
    }
    // Hands the vector over and leaves this list empty, so it is called once, after the last
    // check.
    std::vector<JsonFault> Take() { return std::move(faults_); }

  private:
    std::string fileName_;
    std::vector<JsonFault> faults_;
};

const std::string kSettings = "gameSettings.";

void CheckRider(FaultList& faults, const GameSettings& s) {
    faults.Check(kSettings + "motorcycleSpeedMultiplier", s.motorcycleSpeedMultiplier, kSpeedMultiplier);
    faults.Check(kSettings + "motorcycleWarmingIncreaseSpeed", s.motorcycleWarmingIncreaseSpeed, kHeatRate);
    faults.CheckEach(kSettings + "playerChargeSpeedsByLevel", s.playerChargeSpeedsByLevel, kWait);
    faults.CheckEach(kSettings + "playerStackCapacitiesByLevel", s.playerStackCapacitiesByLevel, kCapacity);
    faults.Check(kSettings + "playerUpgradeShowServeThreshold", s.playerUpgradeShowServeThreshold,
                 Span{0, 1e6f});
    // The index goes into the path, so a fault points at the model's place in the list even when
    // its name is missing or wrong.
    for (std::size_t i = 0; i < s.motorcycleProperties.size(); ++i) {
        const MotorcycleProperties& motorcycle = s.motorcycleProperties[i];
        const std::string field = kSettings + "motorcycleProperties[" + std::to_string(i) + "].";
        faults.Check(field + "speed", motorcycle.speed, kSpeed);
        faults.Check(field + "warmingCapacity", motorcycle.warmingCapacity, kHeatCapacity);
        for (std::size_t p = 0; p < motorcycle.VisualProperties.size(); ++p) {
            const Structs::Transform& t = motorcycle.VisualProperties[p].transform;
            const std::string part = field + "VisualProperties[" + std::to_string(p) + "].transform.";
            faults.CheckVector(part + "localPosition", t.localPosition, kPartPlacement);
            faults.CheckVector(part + "localEulerAngles", t.localEulerAngles, kAngle);
            // The span reaches below zero, so a negative scale, which mirrors a part, is accepted.
            faults.CheckVector(part + "localScale", t.localScale, kPartPlacement);
        }
    }
}

void CheckOrders(FaultList& faults, const GameSettings& s) {
    faults.Check(kSettings + "buildingMinWaitForAskPizza", s.buildingMinWaitForAskPizza, kWait);
    faults.Check(kSettings + "buildingMaxWaitForAskPizza", s.buildingMaxWaitForAskPizza, kWait);
    // Runs besides the two range checks, so a maximum that is out of range and also below the
    // minimum gives two faults.
    faults.CheckOrder(kSettings + "buildingMinWaitForAskPizza", s.buildingMinWaitForAskPizza,
                      kSettings + "buildingMaxWaitForAskPizza", s.buildingMaxWaitForAskPizza);
    // An order is for at least one box, so this span starts at 1 where kCount would let 0 through.
    faults.Check(kSettings + "buildingMinPizzaCountToAsk", s.buildingMinPizzaCountToAsk, Span{1, 1000});
    faults.Check(kSettings + "buildingMaxPizzaCountToAsk", s.buildingMaxPizzaCountToAsk, Span{1, 1000});
    faults.CheckOrder(kSettings + "buildingMinPizzaCountToAsk", s.buildingMinPizzaCountToAsk,
                      kSettings + "buildingMaxPizzaCountToAsk", s.buildingMaxPizzaCountToAsk);
}

void CheckCameraAndStack(FaultList& faults, const GameSettings& s) {
    faults.CheckVector(kSettings + "cameraOffset", s.cameraOffset, kOffset);
    faults.CheckVector(kSettings + "cameraEulerAngles", s.cameraEulerAngles, kAngle);
    faults.Check(kSettings + "cameraSmoothFactor", s.cameraSmoothFactor, kFactor);
    faults.Check(kSettings + "cameraFieldOfView", s.cameraFieldOfView, kFieldOfView);
    // Zero is allowed, which puts no distance between neighbouring boxes.
    faults.Check(kSettings + "stackOffsetBetween", s.stackOffsetBetween, Span{0, 100});
    faults.Check(kSettings + "stackSpeed", s.stackSpeed, kFactor);
}

void CheckVendorAndMoney(FaultList& faults, const GameSettings& s) {
    faults.Check(kSettings + "vendorMovementSpeed", s.vendorMovementSpeed, kSpeed);
    faults.Check(kSettings + "vendorRotationSpeed", s.vendorRotationSpeed, kTurnRate);
    faults.Check(kSettings + "vendorSpawnPossibilityThreshold", s.vendorSpawnPossibilityThreshold, kPercent);
    faults.Check(kSettings + "vendorMinSpawnCount", s.vendorMinSpawnCount, kCount);
    faults.Check(kSettings + "vendorMaxSpawnCount", s.vendorMaxSpawnCount, kCount);
    // Equal counts are allowed and leave a single possible value; 0 and 0 pass as well.
    faults.CheckOrder(kSettings + "vendorMinSpawnCount", s.vendorMinSpawnCount,
                      kSettings + "vendorMaxSpawnCount", s.vendorMaxSpawnCount);
    // A negative or NaN amount is already a price fault of the validator.
    if (s.moneyEarnByPizza >= 0) faults.Check(kSettings + "moneyEarnByPizza", s.moneyEarnByPizza, kMoney);
    faults.Check(kSettings + "moneyMaximumMoneyInScene", s.moneyMaximumMoneyInScene, Span{1, 10000});
}

void CheckStaffAndSites(FaultList& faults, const GameSettings& s) {
    faults.Check(kSettings + "staffMovementSpeed", s.staffMovementSpeed, kSpeed);
    faults.Check(kSettings + "staffRotationSpeed", s.staffRotationSpeed, kTurnRate);
    faults.CheckEach(kSettings + "staffCapacitiesByLevel", s.staffCapacitiesByLevel, kCapacity);
    faults.CheckEach(kSettings + "staffChargeSpeedsByLevel", s.staffChargeSpeedsByLevel, kWait);
    faults.Check(kSettings + "SlotWaitDuration", s.SlotWaitDuration, kWait);
    // Has the upper end of kWait but leaves zero out: 0 is a fault here, while 0.1 passes.
    faults.Check(kSettings + "PicnicAiCallRoutineDuration", s.PicnicAiCallRoutineDuration,
                 Span{0, 3600, true});
    faults.Check(kSettings + "picnicAreaMaxAICount", s.picnicAreaMaxAICount, Span{1, 1000});
}

// Sets the upper limit for each template's copies: 10001 is reported here, while -1 is reported
// once, by the validator.
void CheckPool(FaultList& faults, const GamePrefabsData& prefabs) {
    // A negative size is already a fault of the validator.
    for (std::size_t i = 0; i < prefabs.PrefabDataList.size(); ++i)
        if (prefabs.PrefabDataList[i].size >= 0)
            faults.Check("gamePrefabsData.PrefabDataList[" + std::to_string(i) + "].size",
                         prefabs.PrefabDataList[i].size, kPoolSize);
}

}  // namespace

// An empty result does not clear the settings by itself: negative amounts and pool sizes are left
// to SettingsValidator, which calls this after its own checks.
std::vector<JsonFault> SettingsRangeCheck::Validate(const SettingsAssets& assets, std::string_view fileName) {
    FaultList faults(fileName);
    const GameSettings& s = assets.gameSettings;
    CheckRider(faults, s);
    CheckOrders(faults, s);
    CheckCameraAndStack(faults, s);
    CheckVendorAndMoney(faults, s);
    CheckStaffAndSites(faults, s);
    CheckPool(faults, assets.gamePrefabsData);
    return faults.Take();
}
