/*
 * Walks a whole town layout and collects a fault for each entry outside its range, so one run
 * reports problems all over the file instead of stopping at the first. Three passes share one
 * FaultList, and the faults come out in the order the checks run. The layout is only read. Tests
 * ask whether a value is inside its range, not whether it is outside, so NaN, which fails every
 * comparison, is reported as well.
 */
#include "game/town/TownRangeCheck.h"

#include <array>
#include <charconv>
#include <string>

namespace {

// Gives the shortest text that reads back as the same float: 500.0f becomes "500" and 0.1f becomes
// "0.1". That text always fits in 32 characters. to_chars writes no closing zero, so the string is
// cut at the returned end pointer.
std::string NumberText(float value) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), written.ptr);
}

std::string VectorText(const glm::vec3& v) {
    return "[" + NumberText(v.x) + ", " + NumberText(v.y) + ", " + NumberText(v.z) + "]";
}

// Indexes count from 0, as in the data's lists: the third road is "roads[2]".
std::string Indexed(const std::string& field, std::size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

// Gathers the faults of one file. The checks for compound values extend the caller's entry name,
// so "ground" becomes "ground.center", and every failed check ends in Add.
class FaultList {
  public:
    // The name is copied, so the caller's view need not outlive this call.
    explicit FaultList(std::string_view fileName) : file_(fileName) {}

    void Point(const std::string& entry, const glm::vec3& p) {
        // One fault covers the whole vector: the message shows all three coordinates, so the loop
        // stops at the first bad one.
        for (int i = 0; i < 3; ++i)
            if (!(p[i] >= -kTownReach && p[i] <= kTownReach)) {
                Add(entry, "every coordinate must be from " + NumberText(-kTownReach) + " to " +
                               NumberText(kTownReach) + ", found " + VectorText(p));
                return;
            }
    }
    void Size(const std::string& entry, const glm::vec3& s) {
        // Zero is refused but the upper limit is allowed: with a reach of 500, an extent may be
        // 1000 but not 1000.5.
        for (int i = 0; i < 3; ++i)
            if (!(s[i] > 0.0f && s[i] <= 2.0f * kTownReach)) {
                Add(entry, "every extent must be more than 0 and at most " + NumberText(2.0f * kTownReach) +
                               ", found " + VectorText(s));
                return;
            }
    }
    // `above` excludes the low end.
    void Number(const std::string& entry, float value, float low, float high, bool above = false) {
        // With `above` set, a value equal to `low` fails: a prop scale of 0 gives "must be more
        // than 0 and at most 100, found 0".
        if ((above ? value > low : value >= low) && value <= high) return;
        Add(entry, std::string("must be ") + (above ? "more than " : "from ") + NumberText(low) +
                       (above ? " and at most " : " to ") + NumberText(high) + ", found " +
                       NumberText(value));
    }
    // Ten full turns either way, so angles need not be brought into 0 to 360 first.
    void Yaw(const std::string& entry, float yaw) { Number(entry, yaw, -3600.0f, 3600.0f); }
    void Box(const std::string& entry, const TownBox& box) {
        Point(entry + ".center", box.center);
        Size(entry + ".size", box.size);
    }
    void Spot(const std::string& entry, const TownPoint& point) {
        Point(entry + ".position", point.position);
        Yaw(entry + ".yaw", point.yaw);
    }
    // Moves the list out, so this must be the last call on the object.
    std::vector<JsonFault> Take() { return std::move(faults_); }

  private:
    void Add(const std::string& entry, const std::string& problem) {
        // The entry is stored on its own and also inside the message, which reads file, entry,
        // problem.
        faults_.push_back({entry, file_ + ": " + entry + ": " + problem});
    }

    std::string file_;
    std::vector<JsonFault> faults_;
};

void CheckFabric(const TownLayout& town, FaultList& faults) {
    faults.Box("ground", town.ground);
    // Pairs each list with its name in the messages, so one loop serves all three. The pointers
    // refer into `town` and copy no boxes.
    const std::pair<const char*, const std::vector<TownBox>*> lists[] = {
        {"roads", &town.roads}, {"pavements", &town.pavements}, {"walls", &town.walls}};
    for (const auto& [name, boxes] : lists)
        for (std::size_t i = 0; i < boxes->size(); ++i) faults.Box(Indexed(name, i), (*boxes)[i]);
    for (std::size_t i = 0; i < town.props.size(); ++i) {
        const TownProp& prop = town.props[i];
        faults.Point(Indexed("props", i) + ".position", prop.position);
        faults.Yaw(Indexed("props", i) + ".yaw", prop.yaw);
        faults.Number(Indexed("props", i) + ".scale", prop.scale, 0.0f, 100.0f, true);
    }
}

void CheckSites(const TownLayout& town, FaultList& faults) {
    faults.Spot("rider", town.rider);
    for (std::size_t i = 0; i < town.areas.size(); ++i) {
        const TownArea& area = town.areas[i];
        const std::string entry = Indexed("areas", i);
        faults.Point(entry + ".center", area.center);
        faults.Size(entry + ".size", area.size);
        faults.Spot(entry + ".unlockPad", area.unlockPad);
        faults.Point(entry + ".show.target", area.show.target);
        // The offset is held to the same limit as a position, on its own and not added to the
        // target.
        faults.Point(entry + ".show.offset", area.show.offset);
        // A duration of 0 passes, but the smoothing speed below must be above 0.
        faults.Number(entry + ".show.duration", area.show.duration, 0.0f, 600.0f);
        faults.Number(entry + ".show.smoothSpeed", area.show.smoothSpeed, 0.0f, 1000.0f, true);
    }
    for (std::size_t i = 0; i < town.buildings.size(); ++i) {
        faults.Point(Indexed("buildings", i) + ".position", town.buildings[i].position);
        faults.Yaw(Indexed("buildings", i) + ".yaw", town.buildings[i].yaw);
    }
}

// Only numbers are judged here: an empty list of seats, spawn points or waypoints adds no fault.
void CheckBusinesses(const TownLayout& town, FaultList& faults) {
    const TownPizzaShop& shop = town.pizzaShop;
    faults.Point("pizzaShop.position", shop.position);
    faults.Yaw("pizzaShop.yaw", shop.yaw);
    for (std::size_t i = 0; i < shop.courierSpawnPoints.size(); ++i)
        faults.Spot(Indexed("pizzaShop.courierSpawnPoints", i), shop.courierSpawnPoints[i]);
    faults.Spot("pizzaShop.slot", shop.slot);
    faults.Point("upgradeGarage.position", town.upgradeGarage.position);
    faults.Yaw("upgradeGarage.yaw", town.upgradeGarage.yaw);

    const TownCaravanRV& rv = town.caravanRV;
    faults.Point("caravanRV.position", rv.position);
    faults.Yaw("caravanRV.yaw", rv.yaw);
    // Number works on floats, so the amount is converted first. Floats near 1e9 lie 64 apart,
    // which makes this upper limit approximate.
    faults.Number("caravanRV.minimumMoneyToGet", static_cast<float>(rv.minimumMoneyToGet), 0.0f, 1e9f);
    for (std::size_t i = 0; i < rv.seats.size(); ++i) faults.Spot(Indexed("caravanRV.seats", i), rv.seats[i]);
    for (std::size_t i = 0; i < rv.courierSpawnPoints.size(); ++i)
        faults.Spot(Indexed("caravanRV.courierSpawnPoints", i), rv.courierSpawnPoints[i]);
    faults.Spot("caravanRV.slot", rv.slot);

    const TownPicnicCaravan& picnic = town.picnicCaravan;
    faults.Point("picnicCaravan.position", picnic.position);
    faults.Yaw("picnicCaravan.yaw", picnic.yaw);
    faults.Point("picnicCaravan.spawnPoint", picnic.spawnPoint);
    faults.Point("picnicCaravan.entrance", picnic.entrance);
    faults.Point("picnicCaravan.counter", picnic.counter);
    // Checked field by field instead of through Spot, with the same entry names and limits.
    for (std::size_t i = 0; i < picnic.seats.size(); ++i) {
        faults.Point(Indexed("picnicCaravan.seats", i) + ".position", picnic.seats[i].position);
        faults.Yaw(Indexed("picnicCaravan.seats", i) + ".yaw", picnic.seats[i].yaw);
    }

    faults.Point("vendor.position", town.vendor.position);
    faults.Yaw("vendor.yaw", town.vendor.yaw);
    for (std::size_t i = 0; i < town.vendor.waypoints.size(); ++i)
        faults.Point(Indexed("vendor.waypoints", i), town.vendor.waypoints[i]);
}

}  // namespace

// An empty result means every checked number is in range.
std::vector<JsonFault> CheckTownRanges(const TownLayout& layout, std::string_view fileName) {
    FaultList faults(fileName);
    CheckFabric(layout, faults);
    CheckSites(layout, faults);
    CheckBusinesses(layout, faults);
    return faults.Take();
}
