/*
 * Checks that the settings fit together and fit the town: price lists are long enough for the ids,
 * levels and slots that index them, and names and ids that other parts look up are present.
 * Validate sends one FaultList through the checks, then appends the faults of SettingsRangeCheck,
 * which looks at sizes of numbers and not at how fields relate. No check stops the others, so one
 * run reports the faults of all of them. The order of faults follows the order of calls.
 */
#include "game/data/SettingsValidator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "engine/platform/json/JsonCodec.h"
#include "game/data/SettingsRangeCheck.h"

namespace {

// The order is part of the rule, and CheckMotorcycleModels also reads entry 2 as the Vespa, so a
// change of order here has to change that index too.
constexpr std::array<std::string_view, 3> kMotorcycleOrder{"Chopper", "Racing", "Vespa"};
// Compared with an audio's `soundName`; a motorcycle's sound is found by `clip` instead.
constexpr std::array<std::string_view, 2> kRequiredSounds{"coin", "pop"};
// The pool's template ids that the game asks for.
constexpr std::array<int, 6> kRequiredTemplateIds{2, 3, 4, 5, 7, 8};

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

// Int prices arrive here converted to float, so a site price of -5 prints as "-5".
std::string NumberText(float value) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), written.ptr);
}

// Goes through the JSON codec so that one template serves lists of floats, ints and strings, and a
// fault shows the list in JSON terms.
template <class T>
std::string ListText(const std::vector<T>& values) {
    return DescribeJsonValue(JsonCodec<std::vector<T>>::Write(values));
}

// Joins ids with commas: 2 and 5 give "2, 5", and an empty list gives an empty text.
std::string IdsText(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

class FaultList {
  public:
    explicit FaultList(std::string_view fileName) : fileName_(fileName) {}

    // Keeps the bare path apart from the message, since SettingsLoader matches the path against
    // those of fields it could not read.
    void Add(const std::string& field, const std::string& problem) {
        faults_.push_back({field, fileName_ + ": " + field + ": " + problem});
    }
    std::vector<JsonFault> Take() { return std::move(faults_); }

  private:
    std::string fileName_;
    std::vector<JsonFault> faults_;
};

template <class Number>
void CheckPrice(FaultList& faults, const std::string& field, Number price) {
    // The negated form also catches NaN, which a test for `price < 0` would let through. A price
    // of 0 is allowed.
    if (!(price >= 0))
        faults.Add(field, "a price must be a number of at least 0, found " + NumberText(price));
}

template <class Number>
void CheckPrices(FaultList& faults, const std::string& field, const std::vector<Number>& prices) {
    for (std::size_t i = 0; i < prices.size(); ++i)
        CheckPrice(faults, field + "[" + std::to_string(i) + "]", prices[i]);
}

// Level L + 1 costs entry L + 1, and the panel shows entry 1 at level 0: one entry per level
// and at least two. An entry past the last level would be offered for a level that is not there.
void CheckUpgradeTable(FaultList& faults, const GameSettings& settings, const LevelUpgrade& upgrade) {
    // The path comes from the row's text and the values from its member pointer, so both must name
    // the same field or the fault points at the wrong one.
    const std::string priceField = "gameSettings." + upgrade.pricesField;
    const std::string levelField = "gameSettings." + upgrade.levelsField;
    const std::vector<float>& prices = upgrade.Prices(settings);
    const std::size_t levels = upgrade.LevelCount(settings);
    if (levels == 0) faults.Add(levelField, "needs at least one level, found []");
    // Three levels need three prices, but a single level still needs two, because the panel reads
    // entry 1 at level 0.
    const std::size_t needed = std::max<std::size_t>(levels, 2);
    if (prices.size() < needed) {
        faults.Add(priceField, "needs at least " + std::to_string(needed) + " entries (one per level of " +
                                   levelField + ", two at least), found " + ListText(prices));
    } else if (levels > 0 && prices.size() > needed) {
        // Four prices for three levels end up here, and so do three prices for one level, where
        // two are needed. With no levels at all the empty table is already a fault, so extra
        // prices are not reported as well.
        faults.Add(priceField, "needs " + std::to_string(needed) + " entries, one per level of " +
                                   levelField + ": a price past the last level buys nothing, found " +
                                   ListText(prices));
    }
    // Runs whatever the count was, so a negative entry is reported even in a list of the wrong
    // length.
    CheckPrices(faults, priceField, prices);
}

void CheckSitePrices(FaultList& faults, const std::string& field, const std::vector<int>& prices,
                     std::string_view site, const std::vector<int>& ids) {
    // The set drops repeated ids and sorts them, so an id is named once and in rising order.
    const std::set<int> distinct(ids.begin(), ids.end());
    std::vector<int> missing;
    for (const int id : distinct) {
        // An id is an index into the prices: three prices cover ids 0 to 2. With town ids 1, 4 and
        // 4 the list of missing ids is just 4. Prices beyond the highest id are not a fault,
        // unlike in an upgrade table.
        if (id < 0 || static_cast<std::size_t>(id) >= prices.size()) missing.push_back(id);
    }
    if (!missing.empty()) {
        faults.Add(field, "no price for " + std::string(site) + (missing.size() > 1 ? " ids " : " id ") +
                              IdsText(missing) + ", found " + ListText(prices));
    }
    CheckPrices(faults, field, prices);
}

bool HasPartNamed(const MotorcycleProperties& motorcycle, const std::string& mesh) {
    return std::ranges::any_of(motorcycle.VisualProperties,
                               [&](const Structs::VisualProperties& part) { return part.mesh == mesh; });
}

bool HasClip(const Sounds& sounds, const std::string& clip) {
    return std::ranges::any_of(sounds.audios, [&](const Audio& audio) { return audio.clip == clip; });
}

void CheckMotorcycleModels(FaultList& faults, const std::vector<MotorcycleProperties>& motorcycles) {
    const std::string field = "gameSettings.motorcycleProperties";
    std::vector<std::string> names;
    names.reserve(motorcycles.size());
    for (const MotorcycleProperties& motorcycle : motorcycles) names.push_back(motorcycle.MotorcycleName);
    // The count is tested before the order, so a missing or doubled Vespa gives one fault and not
    // a second about order. An empty list fails here. "Vespa", "Chopper", "Racing" passes the
    // count and fails the order, as does a list with a fourth model, since the lengths must match
    // too.
    const auto vespas = std::ranges::count(names, std::string(kMotorcycleOrder[2]));
    if (vespas != 1) {
        faults.Add(field, "needs exactly one model named \"Vespa\", found " + ListText(names));
    } else if (!std::ranges::equal(names, kMotorcycleOrder)) {
        // The upgrade panel pairs its three motorcycle groups with the models by place.
        faults.Add(field, "the models must be \"Chopper\", \"Racing\", \"Vespa\" in this order, found " +
                              ListText(names));
    }
}

void CheckMotorcycle(FaultList& faults, const std::string& field, const MotorcycleProperties& motorcycle,
                     const Sounds& sounds) {
    CheckPrice(faults, field + ".buyPrice", motorcycle.buyPrice);
    for (std::size_t i = 0; i < motorcycle.VisualProperties.size(); ++i) {
        if (!motorcycle.VisualProperties[i].mesh) {
            faults.Add(field + ".VisualProperties[" + std::to_string(i) + "].mesh",
                       "a part needs a mesh, found null");
        }
    }
    // The movement finds these parts by their mesh names; an empty name means no such part.
    const std::pair<std::string_view, const std::string*> partNames[] = {
        {"rearWheelName", &motorcycle.rearWheelName},
        {"frontWheelName", &motorcycle.frontWheelName},
        {"handleBarName", &motorcycle.handleBarName},
    };
    // An empty name is skipped, while a name that is set must equal the mesh of one of this
    // model's own parts; a part of another model does not count.
    for (const auto& [member, name] : partNames) {
        if (!name->empty() && !HasPartNamed(motorcycle, *name)) {
            faults.Add(field + "." + std::string(member),
                       Quoted(*name) + " names no part of its VisualProperties");
        }
    }
    // Unlike the part names, an empty clip is not excused: it too has to match an entry of the
    // sounds.
    if (!HasClip(sounds, motorcycle.clip)) {
        faults.Add(field + ".clip", Quoted(motorcycle.clip) + " is not a clip of sounds.audios");
    }
}

void CheckMotorcycles(FaultList& faults, const GameSettings& settings, const Sounds& sounds) {
    CheckMotorcycleModels(faults, settings.motorcycleProperties);
    // Each model is checked even when the list as a whole was faulted, so a wrong order does not
    // hide a bad price or clip.
    for (std::size_t i = 0; i < settings.motorcycleProperties.size(); ++i) {
        CheckMotorcycle(faults, "gameSettings.motorcycleProperties[" + std::to_string(i) + "]",
                        settings.motorcycleProperties[i], sounds);
    }
}

// Follows the settings' own table of rows, so a row added there is checked with no change here.
void CheckUpgrades(FaultList& faults, const GameSettings& s) {
    for (const LevelUpgrade& upgrade : s.levelUpgrades) CheckUpgradeTable(faults, s, upgrade);
}

void CheckHirePrices(FaultList& faults, const std::string& field, const std::vector<float>& prices,
                     std::size_t slots) {
    // A list shorter than the slots is a fault, for example two prices for three slots; a longer
    // one is accepted.
    if (prices.size() < slots) {
        faults.Add(field, "needs an entry for each of the " + std::to_string(slots) + " staff slots, found " +
                              ListText(prices));
    }
    CheckPrices(faults, field, prices);
}

void CheckStaff(FaultList& faults, const GameSettings& s) {
    if (s.staffProperties.staffDatas.IsNull()) {
        faults.Add("gameSettings.staffProperties.staffDatas",
                   "the staff template needs its slots, found null");
    }
    // One template sets the length for both hire price lists, so a slot added to it calls for a
    // new entry in each.
    const std::size_t slots = s.staffProperties.staffDatas.size();
    CheckHirePrices(faults, "gameSettings.staffUnlockPrices", s.staffUnlockPrices, slots);
    CheckHirePrices(faults, "gameSettings.rvstaffUnlockPrices", s.rvstaffUnlockPrices, slots);
}

void CheckLooks(FaultList& faults, const GameSettings& s, const TownSites& town) {
    const std::string field = "gameSettings.buildingProperties";
    for (std::size_t i = 0; i < s.buildingProperties.size(); ++i) {
        // SettingsLoader runs OnValidate on the looks before validation, so the Name tested here
        // is the one that call leaves.
        if (!s.buildingProperties[i].buildingProperties.Name) {
            faults.Add(field + "[" + std::to_string(i) + "].buildingProperties.Name",
                       "a look needs a name or a mesh, found null");
        }
    }
    // Town buildings may share a name and so a look; the set makes a missing look appear once in
    // the fault. A look that no building uses is not reported.
    const std::set<std::string> names(town.buildingNames.begin(), town.buildingNames.end());
    std::string missing;
    for (const std::string& name : names) {
        const bool found = std::ranges::any_of(s.buildingProperties, [&](const BuildingProperties& look) {
            return look.buildingProperties.Name == name;
        });
        if (!found) missing += (missing.empty() ? "" : ", ") + Quoted(name);
    }
    if (!missing.empty()) faults.Add(field, "no look for the town's buildings named " + missing);
}

void CheckSounds(FaultList& faults, const Sounds& sounds) {
    for (const std::string_view name : kRequiredSounds) {
        const bool found =
            std::ranges::any_of(sounds.audios, [&](const Audio& audio) { return audio.soundName == name; });
        if (!found) faults.Add("sounds.audios", "no sound named " + Quoted(name));
    }
}

void CheckCurrencies(FaultList& faults, const std::vector<Currency>& currencies) {
    const auto money = std::ranges::count_if(
        currencies, [](const Currency& currency) { return currency.currencyType == CurrencyType::Money; });
    // None and two are both faults; currencies of other types are not counted.
    if (money != 1) {
        faults.Add("currencies",
                   "needs exactly one currency of type \"Money\", found " + std::to_string(money));
    }
}

void CheckPool(FaultList& faults, const GamePrefabsData& prefabs) {
    const std::string field = "gamePrefabsData.PrefabDataList";
    std::vector<int> missing;
    for (const int id : kRequiredTemplateIds) {
        // Looks the id up by value, so the templates may stand in any order in the list.
        const bool found = std::ranges::any_of(prefabs.PrefabDataList,
                                               [&](const PrefabData& prefab) { return prefab.id == id; });
        if (!found) missing.push_back(id);
    }
    if (!missing.empty()) faults.Add(field, "no template for the ids the game asks for: " + IdsText(missing));
    for (std::size_t i = 0; i < prefabs.PrefabDataList.size(); ++i) {
        const int size = prefabs.PrefabDataList[i].size;
        // A size of 0 is accepted. The upper limit belongs to SettingsRangeCheck, which skips
        // negative sizes so that one bad size gives one fault.
        if (size < 0) {
            faults.Add(field + "[" + std::to_string(i) + "].size",
                       "a count must be at least 0, found " + std::to_string(size));
        }
    }
}

}  // namespace

std::vector<JsonFault> SettingsValidator::Validate(const SettingsAssets& assets, const TownSites& town,
                                                   std::string_view fileName) {
    FaultList faults(fileName);
    const GameSettings& s = assets.gameSettings;
    CheckMotorcycles(faults, s, assets.sounds);
    CheckUpgrades(faults, s);
    CheckSitePrices(faults, "gameSettings.buildingUnlockPricesByIds", s.buildingUnlockPricesByIds, "building",
                    town.buildingIds);
    CheckSitePrices(faults, "gameSettings.areaUnlockPricesByIds", s.areaUnlockPricesByIds, "area",
                    town.areaIds);
    CheckPrice(faults, "gameSettings.vendorUnlockPrice", s.vendorUnlockPrice);
    // Covers a negative or NaN amount, which SettingsRangeCheck passes over on the strength of
    // this call; without it such an amount would go unreported.
    CheckPrice(faults, "gameSettings.moneyEarnByPizza", s.moneyEarnByPizza);
    CheckStaff(faults, s);
    CheckLooks(faults, s, town);
    CheckSounds(faults, assets.sounds);
    CheckCurrencies(faults, assets.currencies);
    CheckPool(faults, assets.gamePrefabsData);
    // Taken after the last check, because taking empties the list.
    std::vector<JsonFault> all = faults.Take();
    // The returned vector lives until the loop ends, so its faults can be moved out instead of
    // copied.
    for (JsonFault& fault : SettingsRangeCheck::Validate(assets, fileName)) all.push_back(std::move(fault));
    return all;
}
