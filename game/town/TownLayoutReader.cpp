/*
 * Turns the text of a town file into a TownLayout plus a list of faults. ReadTownLayout works in
 * stages: the JSON layer fills the layout, CheckRequired walks the parsed text against the shape
 * tables, and then the layout's ids, references, lists and ranges are checked. The first two
 * stages end the read if they find anything, since later checks would judge values that were never
 * read. The stages share one fault list, through FaultList or by appending to it.
 */
#include "game/town/TownLayoutReader.h"

#include <map>
#include <set>

#include "engine/platform/json/Json.h"
#include "game/town/TownRangeCheck.h"

namespace {

// The members an entry cannot do without, and the shapes of its nested entries.
struct Shape {
    // These names must also stand in the matching JsonRecord table. Otherwise the member could
    // never be right: reported as missing when absent and as unknown when present.
    std::vector<std::string_view> required;
    // Being listed here does not make a member required; it only says how to check it when
    // present. The pointers refer to the constants below, which live as long as the program.
    std::vector<std::pair<std::string_view, const Shape*>> nested;
};

const Shape kBox{{"center", "size", "look"}, {}};
const Shape kProp{{"look", "position"}, {}};
const Shape kPoint{{"position"}, {}};
const Shape kShow{{"target", "offset", "duration", "smoothSpeed"}, {}};
const Shape kArea{{"id", "name", "unlocked", "center", "size", "unlockPad", "show"},
                  {{"unlockPad", &kPoint}, {"show", &kShow}}};
// The yaw and unlocked members are left out because their defaults are meaningful: facing +z, and
// locked.
const Shape kBuilding{{"id", "name", "position"}, {}};
const Shape kPizzaShop{{"position", "courierSpawnPoints", "slot", "slotArea"},
                       {{"courierSpawnPoints", &kPoint}, {"slot", &kPoint}}};
const Shape kGarage{{"position"}, {}};
const Shape kSeat{{"position"}, {}};
const Shape kCaravanRV{{"area", "position", "minimumMoneyToGet", "seats", "courierSpawnPoints", "slot"},
                       {{"seats", &kPoint}, {"courierSpawnPoints", &kPoint}, {"slot", &kPoint}}};
const Shape kPicnicCaravan{{"area", "position", "spawnPoint", "entrance", "counter", "seats"},
                           {{"seats", &kSeat}}};
// Waypoints are bare positions with no named members, so they need no nested shape.
const Shape kVendor{{"position", "waypoints"}, {}};
// Roads, pavements, walls and props are nested but not required: a town may have none, yet a road
// without a look is still a fault.
const Shape kTown{{"ground", "rider", "areas", "buildings", "pizzaShop", "upgradeGarage", "caravanRV",
                   "picnicCaravan", "vendor"},
                  {{"ground", &kBox},
                   {"roads", &kBox},
                   {"pavements", &kBox},
                   {"walls", &kBox},
                   {"props", &kProp},
                   {"rider", &kPoint},
                   {"areas", &kArea},
                   {"buildings", &kBuilding},
                   {"pizzaShop", &kPizzaShop},
                   {"upgradeGarage", &kGarage},
                   {"caravanRV", &kCaravanRV},
                   {"picnicCaravan", &kPicnicCaravan},
                   {"vendor", &kVendor}}};

// Keeps a reference to the caller's vector, which must outlive it, so the caller can test that
// vector directly between stages.
class FaultList {
  public:
    FaultList(std::string_view fileName, std::vector<JsonFault>& faults) : file_(fileName), faults_(faults) {}
    void Add(const std::string& entry, const std::string& problem) {
        // With file "town.json", entry "areas[1] (id 3)" and problem "the name is empty", the text
        // is "town.json: areas[1] (id 3): the name is empty". An empty entry, meaning the top
        // level, drops the middle part.
        faults_.push_back({entry, file_ + ": " + (entry.empty() ? "" : entry + ": ") + problem});
    }

  private:
    std::string file_;
    std::vector<JsonFault>& faults_;
};

// Wrong types are the JSON layer's business; this only looks for absent members.
void CheckRequired(const JsonValue& json, const Shape& shape, const std::string& path, FaultList& faults) {
    if (!json.is_object()) return;
    for (std::string_view name : shape.required)
        if (!json.contains(name)) faults.Add(path, "missing member \"" + std::string(name) + "\"");
    for (const auto& [name, nested] : shape.nested) {
        const auto it = json.find(name);
        // Either optional, or already reported by the loop above.
        if (it == json.end()) continue;
        // Paths grow as the walk goes down: "areas[0]" becomes "areas[0].unlockPad", while the top
        // level adds no leading dot.
        const std::string nestedPath = (path.empty() ? "" : path + ".") + std::string(name);
        if (!it->is_array()) {
            CheckRequired(*it, *nested, nestedPath, faults);
            continue;
        }
        for (std::size_t i = 0; i < it->size(); ++i)
            CheckRequired((*it)[i], *nested, nestedPath + "[" + std::to_string(i) + "]", faults);
    }
}

// Gives both index and id, because with duplicate ids the id alone would not tell which entry is
// meant.
std::string AreaEntry(std::size_t index, const TownArea& area) {
    return "areas[" + std::to_string(index) + "] (id " + std::to_string(area.id) + ")";
}

std::string BuildingEntry(std::size_t index, const TownBuilding& building) {
    return "buildings[" + std::to_string(index) + "] (id " + std::to_string(building.id) + ")";
}

void CheckAreas(const TownLayout& town, FaultList& faults) {
    if (town.areas.empty()) faults.Add("areas", "the town needs at least one area");
    std::map<int, std::size_t> seen;
    for (std::size_t i = 0; i < town.areas.size(); ++i) {
        const TownArea& area = town.areas[i];
        if (area.id < 0) faults.Add(AreaEntry(i, area), "an id must not be negative");
        if (area.name.empty()) faults.Add(AreaEntry(i, area), "the name is empty");
        // The emplace keeps the first index for an id, so with ids 5, 7, 5, 5 both areas[2] and
        // areas[3] are reported against areas[0].
        const auto [it, fresh] = seen.emplace(area.id, i);
        if (!fresh)
            faults.Add(AreaEntry(i, area),
                       "duplicate id, also used by areas[" + std::to_string(it->second) + "]");
    }
}

void CheckBuildings(const TownLayout& town, FaultList& faults) {
    std::map<int, std::size_t> seen;
    for (std::size_t i = 0; i < town.buildings.size(); ++i) {
        const TownBuilding& building = town.buildings[i];
        if (building.id < 0) faults.Add(BuildingEntry(i, building), "an id must not be negative");
        if (building.name.empty()) faults.Add(BuildingEntry(i, building), "the name is empty");
        const auto [it, fresh] = seen.emplace(building.id, i);
        if (!fresh)
            faults.Add(BuildingEntry(i, building),
                       "duplicate id, also used by buildings[" + std::to_string(it->second) + "]");
    }
}

// With no areas at all, the three references fail here as well as the list itself in CheckAreas.
void CheckReferences(const TownLayout& town, FaultList& faults) {
    std::set<int> areaIds;
    for (const TownArea& area : town.areas) areaIds.insert(area.id);
    const auto checkArea = [&](const std::string& entry, int id) {
        if (!areaIds.contains(id))
            faults.Add(entry, "names area " + std::to_string(id) + ", which the town does not have");
    };
    checkArea("pizzaShop.slotArea", town.pizzaShop.slotArea);
    checkArea("caravanRV.area", town.caravanRV.area);
    checkArea("picnicCaravan.area", town.picnicCaravan.area);
}

// A list that is present but empty passes CheckRequired, so emptiness is tested here.
void CheckLists(const TownLayout& town, FaultList& faults) {
    if (town.pizzaShop.courierSpawnPoints.empty())
        faults.Add("pizzaShop.courierSpawnPoints", "the shop needs at least one courier spawn point");
    if (town.caravanRV.courierSpawnPoints.empty())
        faults.Add("caravanRV.courierSpawnPoints", "the caravan RV needs at least one courier spawn point");
    if (town.picnicCaravan.seats.empty())
        faults.Add("picnicCaravan.seats", "the picnic needs at least one seat");
    if (town.vendor.waypoints.empty())
        faults.Add("vendor.waypoints", "the vendor needs at least one waypoint");
}

}  // namespace

TownLayoutRead ReadTownLayout(std::string_view text, std::string_view fileName) {
    TownLayoutRead read;
    read.faults = ReadJsonInto(text, fileName, read.layout, JsonUnknownMembers::Report);
    if (!read.faults.empty()) return read;  // not JSON, or members of the wrong type
    FaultList faults(fileName, read.faults);
    CheckRequired(JsonValue::parse(text.begin(), text.end()), kTown, "", faults);
    // Two areas without an id would otherwise both count as id 0 and be reported as duplicates.
    if (!read.faults.empty()) return read;
    CheckAreas(read.layout, faults);
    CheckBuildings(read.layout, faults);
    CheckReferences(read.layout, faults);
    CheckLists(read.layout, faults);
    // Range faults are added even when the checks above found some, so one read reports them
    // together.
    for (JsonFault& fault : CheckTownRanges(read.layout, fileName)) read.faults.push_back(std::move(fault));
    return read;
}
