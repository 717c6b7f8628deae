/*
 * Answers questions about the running game from a table of name and closure pairs that is filled
 * once, at construction. A lookup runs the matching closure on the spot, so the answer is the
 * value at that moment and not at construction. Names with an open-ended tail (a file, a
 * preference, a sound, a prefab id) are not in the table; they are taken apart by prefix once the
 * table has no match. The session must already hold its game, because filling the table walks the
 * town and its panels. Several closures keep raw pointers into that game, so a reader must not be
 * used after the game it was built from is gone.
 */
#include "app/scenario/StateReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/GameSession.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraFollower.h"
#include "game/caravan/CaravanRV.h"
#include "game/caravan/CaravanRVCustomer.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/data/MotorcycleProperties.h"
#include "game/economy/EconomyManager.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/PicnicCustomerAI.h"
#include "game/player/JoystickInput.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerVisuals.h"
#include "game/player/UpgradeGarage.h"
#include "game/player/UpgradeUI.h"
#include "game/stacking/Stacker.h"
#include "game/staff/HireUI.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/BuiltTown.h"
#include "game/town/PizzaShop.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/GuidePointer.h"
#include "game/ui/InGameUI.h"
#include "game/ui/SaveNoticeUI.h"
#include "game/ui/UIManager.h"
#include "game/vendor/VendorAI.h"

namespace scenario {
namespace {
using nlohmann::json;

// JSON has no infinity or NaN. Turning them into null here means that code comparing the value
// sees null as well, not just someone reading the dumped text.
json Number(float value) {
    return std::isfinite(value) ? json(value) : json(nullptr);
}

// The guests in line, front first: who they are and how far their order has got.
json PicnicLine(const PicnicCaravan& caravan) {
    // Starting from an explicit array keeps an empty line as []. A default json would be null,
    // which callers take to mean that the path names nothing.
    json line = json::array();
    for (const PicnicCustomerAI* guest : caravan.currentAIs)
        line.push_back({{"name", guest->gameObject().Name()},
                        {"needPizza", guest->needPizza},
                        {"getPizza", guest->getPizza}});
    return line;
}

// Guests out of the pool: walking in, in line, eating or walking home.
int PicnicGuestsInPlay(const Scene& scene) {
    // Searches the whole scene instead of the caravan's own list, so the count can be larger than
    // the length of picnic.line. The template keyword is needed because object has a deduced type
    // inside the generic lambda.
    return static_cast<int>(std::ranges::count_if(scene.Objects(), [](const auto& object) {
        return object->ActiveInHierarchy() && object->template GetComponent<PicnicCustomerAI>();
    }));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr cuts the count to what is there, so a path shorter than the prefix simply compares
    // unequal: "pre" against "pref." is false and nothing throws.
    return text.substr(0, prefix.size()) == prefix;
}
}  // namespace

// AddFixedPaths must come first: it assigns the whole table, while the other three append to it
// and would lose their entries if they ran earlier.
StateReader::StateReader(GameSession& session) : session_(&session) {
    AddFixedPaths();
    AddSitePaths();
    AddStaffPaths();
    AddGaragePaths();
}

// The helpers level and rider are copied into the closures, and s refers to the session itself, so
// nothing in the table depends on this function's locals after it returns. Going through them on
// each read also means that a replaced player or shop is picked up without rebuilding the table.
void StateReader::AddFixedPaths() {
    GameSession& s = *session_;
    auto level = [&s]() -> LevelManager& { return s.GetGame().Manager().LevelManager(); };
    auto rider = [&s]() -> Transform& { return s.GetGame().Town().player->transform(); };
    readers_ = {
        {"time", [&s] { return json(s.GetGame().GetScene().GetTime().CurrentTime()); }},
        {"money",
         [&s] {
             // A balance with no Money entry reads as null, which keeps it distinct from a balance
             // of zero.
             const auto& amounts = s.GetGame().Manager().EconomyManager().CurrencyAmounts;
             const auto it = amounts.find(CurrencyType::Money);
             return it == amounts.end() ? json(nullptr) : Number(it->second);
         }},
        {"rider.x", [rider] { return json(rider().Position().x); }},
        {"rider.y", [rider] { return json(rider().Position().y); }},
        {"rider.z", [rider] { return json(rider().Position().z); }},
        {"rider.motorcycle",
         [level] { return json(level().CurrentPlayer()->MotorcycleProperties()->MotorcycleName); }},
        {"rider.warming", [level] { return json(level().CurrentPlayer()->Movement()->warming); }},
        {"rider.overheated", [level] { return json(level().CurrentPlayer()->Movement()->overheated); }},
        {"rider.moving", [level] { return json(level().CurrentPlayer()->Movement()->IsMoving()); }},
        {"rider.speed", [level] { return json(level().CurrentPlayer()->Movement()->speed); }},
        {"rider.stack", [level] { return json(level().CurrentPlayer()->Stacker()->Stacks().size()); }},
        {"rider.capacity",
         [level] {
             // The stored level is a zero-based index into the settings table, so level 2 reads
             // the third capacity. at() checks the range, so a level beyond the table throws
             // instead of reading past its end.
             const auto capacityLevel =
                 static_cast<std::size_t>(level().PlayerData().currentStackCapacityLevel);
             return json(level().GameSettings().playerStackCapacitiesByLevel.at(capacityLevel));
         }},
        {"rider.bar", [level] { return json(level().CurrentPlayer()->Visuals()->fillImage->FillAmount()); }},
        {"shop.askList",
         [level] {
             // The ids keep the order of the shop's own list, and an empty list reads as [].
             json ids = json::array();
             for (const Building* b : level().CurrentPizzaShop()->buildingsThatAsksPizza)
                 ids.push_back(b->id);
             return ids;
         }},
        {"rv.till", [level] { return json(level().CurrentCaravanRV()->currentMoney); }},
        {"rv.waiting",
         [level] {
             // Seat numbers, oldest first.
             const CaravanRV& rv = *level().CurrentCaravanRV();
             // A seat number is the guest's position in rv.customers, counted from zero: a waiting
             // guest who is third there gives 2. The output order comes from
             // customersThatAsksPizza, so [2, 0] means that seat 2 asked before seat 0.
             json seats = json::array();
             for (const CaravanRVCustomer* waiting : rv.customersThatAsksPizza)
                 seats.push_back(std::ranges::find(rv.customers, waiting) - rv.customers.begin());
             return seats;
         }},
        {"rvCouriers",
         [level] {
             // Looks only at the level parent's children and tests each one's own active flag. A
             // child without OPrefabInfo is passed over before its id is read.
             int inPlay = 0;
             for (const Transform* child : level().LevelParent()->Children())
                 if (const auto* info = child->gameObject().GetComponent<OPrefabInfo>();
                     info && info->prefabID == PrefabIds::CaravanRVCourier &&
                     child->gameObject().ActiveSelf())
                     ++inPlay;
             return json(inPlay);
         }},
        {"hud.heat",
         [&s] {
             // Taken from the image and not from the rider's movement, so a check on it covers
             // what the gauge shows as well as the value behind it.
             return json(s.GetGame().Manager().UIManager().inGameUI->warmingCapacityImage->FillAmount());
         }},
        {"balanceLabel",
         [&s] {
             // Reads the first currency label, so economyUI must have at least one.
             return json(s.GetGame().Manager().UIManager().economyUI->currencyTexts.front()->GetText());
         }},
        {"hud.moneyFlights",
         [&s] {
             // Images that are not flying stay in this list switched off, so its size alone would
             // not give the number in flight.
             const auto& images = s.GetGame().Manager().UIManager().economyUI->floatingImages;
             return json(std::count_if(images.begin(), images.end(),
                                       [](const Image* i) { return i->gameObject().ActiveSelf(); }));
         }},
        {"vendor.unlocked", [level] { return json(level().VendorAI()->isUnlocked); }},
        {"vendor.x", [&s] { return json(s.GetGame().Town().vendor.object->transform().Position().x); }},
        {"vendor.z", [&s] { return json(s.GetGame().Town().vendor.object->transform().Position().z); }},
        {"vendor.waypoint", [level] { return json(level().VendorAI()->waypointIndex); }},
        {"hud.saveNotice",
         [&s] {
             // The label's text counts only while the notice is showing; a hidden notice reads as
             // null even if its label still holds words.
             const SaveNoticeUI* notice = s.GetGame().Manager().UIManager().saveNoticeUI;
             return notice->notice->ActiveSelf() ? json(notice->label->GetText()) : json(nullptr);
         }},
        {"hud.pointer.target",
         [&s] {
             const auto& target = s.GetGame().Manager().UIManager().guidePointer->Target();
             return target ? json(target->name) : json(nullptr);
         }},
        {"hud.orderBadges",
         [&s] { return json(s.GetGame().Manager().UIManager().guidePointer->OrderBadgesShown()); }},
        {"moneyInScene", [level] { return json(level().currentMoneys.size()); }},
        {"picnic.line", [level] { return PicnicLine(*level().CurrentPicnicCaravan()); }},
        {"picnic.guests", [&s] { return json(PicnicGuestsInPlay(s.GetGame().GetScene())); }},
        {"camera.showing", [&s] { return json(s.GetGame().Manager().cam->showingObject); }},
        {"joystick.shown",
         [&s] {
             // Searched for on each read because the scene may have no joystick. Null means there
             // is none, while false means that there is one but it is not shown.
             const FloatingJoystick* joystick = FindOnScreenJoystick(s.GetGame().GetScene());
             return joystick ? json(joystick->IsShown()) : json(nullptr);
         }},
        {"haptics", [&s] { return json(s.GetHaptics().PulseCount()); }},
        {"files", [&s] { return json(s.Folder().List()); }},
        {"log", [&s] { return json(s.GetGame().GetScene().GetLog().Lines()); }},
    };
}

// The two id lists are read live, but the paths for each site are made now from the sites that
// exist now. A site added later would show up in "buildings" or "areas" without paths of its own
// until a new reader is built.
void StateReader::AddSitePaths() {
    GameSession& s = *session_;
    readers_.push_back({"buildings", [&s] {
                            json ids = json::array();
                            for (const BuiltBuilding& b : s.GetGame().Town().buildings)
                                ids.push_back(b.layout->id);
                            return ids;
                        }});
    readers_.push_back({"areas", [&s] {
                            json ids = json::array();
                            for (const BuiltArea& a : s.GetGame().Town().areas) ids.push_back(a.layout->id);
                            return ids;
                        }});
    for (const BuiltBuilding& b : s.GetGame().Town().buildings) {
        // The prefix ends in a dot so that field names can be appended directly: id 7 gives
        // "building.7." and then "building.7.price".
        const std::string prefix = "building." + std::to_string(b.layout->id) + ".";
        Transform* t = &b.object->transform();
        readers_.push_back({prefix + "x", [t] { return json(t->Position().x); }});
        readers_.push_back({prefix + "z", [t] { return json(t->Position().z); }});
        const Building* building = b.object->GetComponent<Building>();
        // The position paths are already registered at this point, so an object without a Building
        // component still answers x and z while its other fields read as null.
        if (!building) continue;
        readers_.push_back({prefix + "unlocked", [building] { return json(building->isUnlocked); }});
        readers_.push_back({prefix + "needPizza", [building] { return json(building->needPizza); }});
        readers_.push_back({prefix + "price", [building] { return json(building->unlockPrice); }});
        // Customer is followed when the path is read, not captured here, so it has to be set by
        // then.
        readers_.push_back({prefix + "customerStack",
                            [building] { return json(building->Customer->Stacker().Stacks().size()); }});
        readers_.push_back(
            {prefix + "label", [building] { return json(building->Customer->IndicatorText->Text()); }});
    }
    for (const BuiltArea& a : s.GetGame().Town().areas) {
        const std::string prefix = "area." + std::to_string(a.layout->id) + ".";
        const Area* area = a.object->GetComponent<Area>();
        // An area without the component gets no paths at all, though its id is still listed under
        // "areas".
        if (!area) continue;
        readers_.push_back({prefix + "unlocked", [area] { return json(area->isUnlocked); }});
        readers_.push_back({prefix + "price", [area] { return json(area->unlockPrice); }});
    }
}

void StateReader::AddStaffPaths() {
    GameSession& s = *session_;
    readers_.push_back(
        {"couriers", [&s] { return json(s.GetGame().Manager().LevelManager().HiredCouriers().size()); }});
    // Both panels are dereferenced here to build their names, so they must exist before a reader
    // is made. The object's name becomes part of the path now; renaming the object later does not
    // change the path.
    UIManager& ui = s.GetGame().Manager().UIManager();
    for (const HireUI* panel : {ui.pizzaShopHireUI, ui.caravanRVHireUI})
        readers_.push_back({"panel." + panel->gameObject().Name() + ".visible",
                            [panel] { return json(panel->baseUI->ActiveSelf()); }});
}

void StateReader::AddGaragePaths() {
    GameSession& s = *session_;
    // Resolved once, unlike the level lookups in AddFixedPaths, so a reader keeps asking this same
    // garage for as long as it lives.
    const UpgradeGarage* garage = s.GetGame().Manager().LevelManager().CurrentUpgradeGarage();
    readers_.push_back({"garage.inside", [garage] { return json(garage->IsInside()); }});
    readers_.push_back({"staff.capacity", [&s] {
                            const LevelManager& level = s.GetGame().Manager().LevelManager();
                            const auto capacityLevel =
                                static_cast<std::size_t>(level.StaffData().currentStackCapacityLevel);
                            return json(level.GameSettings().staffCapacitiesByLevel.at(capacityLevel));
                        }});
    UpgradeUI& panel = *s.GetGame().Manager().UIManager().upgradeUI;
    readers_.push_back({"panel.UpgradeUI.visible", [&panel] { return json(panel.baseUI->ActiveSelf()); }});
    // The two kinds of group are separate types with the same two members, so their labels are
    // gathered into one list first and registered by one loop. The key is the button's object
    // name, which therefore has to differ between groups: Read stops at the first entry with a
    // given name, whereas DumpAll keeps the last.
    std::vector<std::pair<std::string, const Text*>> labels;
    for (const ContainerGroup& group : panel.levelGroups)
        labels.emplace_back(group.upgradeButton->gameObject().Name(), group.upgradeText);
    for (const ContainerGroupBuy* group : {&panel.Chopper, &panel.Racing, &panel.Vespa})
        labels.emplace_back(group->upgradeButton->gameObject().Name(), group->upgradeText);
    // Captured under a name of its own: clang 14 (the fuzz build) captures no structured binding.
    for (const auto& [group, label] : labels)
        readers_.push_back({"upgrade." + group + ".label", [text = label] { return json(text->GetText()); }});
}

// Exact names are tried before the prefixes, so a table entry wins over a prefixed form of the
// same text.
json StateReader::Read(std::string_view path) const {
    for (const auto& [name, reader] : readers_)
        if (name == path) return reader();
    GameSession& s = *session_;
    if (StartsWith(path, "file.")) {
        // Only the leading "file." is dropped and later dots stay: "file.a.json" asks for
        // "a.json".
        const std::string name(path.substr(5));
        // What the game asked to write, once it is on disk.
        s.Writer().Drain();
        try {
            // A missing file reads as null, while a file that exists but is empty reads as an
            // empty string.
            return s.Folder().Exists(name) ? json(s.Folder().ReadAllText(name)) : json(nullptr);
        } catch (const std::exception&) {
            return nullptr;  // a name that is not a plain file of the folder names nothing
        }
    }
    if (StartsWith(path, "pref.")) {
        const std::string key(path.substr(5));
        const auto value = s.Preferences().Get(key);
        if (!value) return nullptr;
        // The preference is a variant, and visiting it gives each alternative its own JSON type,
        // so a stored number stays a number and a stored string stays a string.
        return std::visit([](const auto& v) { return json(v); }, *value);
    }
    if (StartsWith(path, "sound.")) {
        // "sound.NAME": times the game asked for it; "sound.NAME.played": times it started.
        std::string_view name = path.substr(6);
        // For "sound.horn.played" the name is first "horn.played"; the suffix is seen, its 7
        // characters are removed and "horn" is looked up for its started count. A plain
        // "sound.horn" gives the requested count.
        const bool played = name.ends_with(".played");
        if (played) name.remove_suffix(7);
        const AudioManager::SoundCounts counts = s.GetGame().Manager().AudioManager().CountsOf(name);
        return json(played ? counts.started : counts.requested);
    }
    if (StartsWith(path, "pool.idle.")) {
        int id = 0;
        const std::string_view digits = path.substr(10);
        // An empty or non-numeric id, or one too large for an int, fails to convert and reads as
        // null. A valid id with nothing idle reads as 0.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc())
            return nullptr;
        const auto& idle = s.GetGame().Manager().PoolManager().pooledObjects;
        return json(std::count_if(idle.begin(), idle.end(),
                                  [id](const OPrefabInfo* o) { return o->prefabID == id; }));
    }
    return nullptr;
}

// The prefixed forms accept endless names, so a dump needs a finite choice of them. Each string
// returned here must be one that Read understands, since DumpAll passes it straight back. File
// paths are left out on purpose, as the header says.
std::vector<std::string> StateReader::DynamicPaths() const {
    std::vector<std::string> paths;
    for (int id : {PrefabIds::PizzaBox, PrefabIds::MoneyPickup, PrefabIds::Courier,
                   PrefabIds::CaravanRVCourier, PrefabIds::PicnicCustomerA, PrefabIds::PicnicCustomerB})
        paths.push_back("pool.idle." + std::to_string(id));
    for (const Audio& audio : session_->GetGame().Manager().AudioManager().Sounds().audios) {
        paths.push_back("sound." + audio.soundName);
        paths.push_back("sound." + audio.soundName + ".played");
    }
    // Only these two preferences appear in a dump; others can still be read one by one through
    // "pref.KEY".
    paths.push_back("pref.MoneyAmount");
    paths.push_back("pref.ServeCount");
    return paths;
}

nlohmann::ordered_json StateReader::DumpAll() const {
    nlohmann::ordered_json all;
    // The ordered object keeps insertion order, so a dump follows the order of registration, with
    // the prefixed paths last. The log is skipped here but can still be read as "log".
    for (const auto& [name, reader] : readers_)
        if (name != "log") all[name] = reader();
    for (const std::string& path : DynamicPaths()) all[path] = Read(path);
    return all;
}

std::vector<std::string> StateReader::TakeIgnoredClicks() {
    // The exchange hands over the notes and leaves an empty list, so each click is reported once.
    // DumpAll does not include them; whoever reports a dump has to call this as well.
    return std::exchange(ignoredClicks_, {});
}

}  // namespace scenario
