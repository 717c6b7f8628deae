#include "app/scenario/StateReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/GameSession.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/MotorcycleProperties.h"
#include "game/economy/EconomyManager.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/PicnicCustomerAI.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/town/BuiltTown.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UIManager.h"

namespace scenario {
namespace {
using nlohmann::json;

json Number(float value) {
    return std::isfinite(value) ? json(value) : json(nullptr);
}

// The guests in line, front first: who they are and how far their order has got.
json PicnicLine(const PicnicCaravan& caravan) {
    json line = json::array();
    for (const PicnicCustomerAI* guest : caravan.currentAIs)
        line.push_back({{"name", guest->gameObject().Name()},
                        {"needPizza", guest->needPizza},
                        {"getPizza", guest->getPizza}});
    return line;
}

// Guests out of the pool: walking in, in line, eating or walking home.
int PicnicGuestsInPlay(const Scene& scene) {
    return static_cast<int>(std::ranges::count_if(scene.Objects(), [](const auto& object) {
        return object->ActiveInHierarchy() && object->template GetComponent<PicnicCustomerAI>();
    }));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
}  // namespace

StateReader::StateReader(GameSession& session) : session_(&session) {
    AddFixedPaths();
    AddSitePaths();
}

void StateReader::AddFixedPaths() {
    GameSession& s = *session_;
    auto level = [&s]() -> LevelManager& { return s.GetGame().Manager().LevelManager(); };
    auto rider = [&s]() -> Transform& { return s.GetGame().Town().player->transform(); };
    readers_ = {
        {"time", [&s] { return json(s.GetGame().GetScene().GetTime().CurrentTime()); }},
        {"money",
         [&s] {
             const auto& amounts = s.GetGame().Manager().EconomyManager().CurrencyAmounts;
             const auto it = amounts.find(CurrencyType::Money);
             return it == amounts.end() ? json(nullptr) : Number(it->second);
         }},
        {"rider.x", [rider] { return json(rider().Position().x); }},
        {"rider.z", [rider] { return json(rider().Position().z); }},
        {"rider.motorcycle",
         [level] { return json(level().CurrentPlayer()->MotorcycleProperties()->MotorcycleName); }},
        {"rider.warming", [level] { return json(level().CurrentPlayer()->Movement()->warming); }},
        {"rider.overheated", [level] { return json(level().CurrentPlayer()->Movement()->overheated); }},
        {"rider.speed", [level] { return json(level().CurrentPlayer()->Movement()->speed); }},
        {"hud.heat",
         [&s] {
             return json(s.GetGame().Manager().UIManager().inGameUI->warmingCapacityImage->FillAmount());
         }},
        {"hud.money",
         [&s] {
             return json(s.GetGame().Manager().UIManager().economyUI->currencyTexts.front()->GetText());
         }},
        {"hud.moneyFlights",
         [&s] {
             const auto& images = s.GetGame().Manager().UIManager().economyUI->floatingImages;
             return json(std::count_if(images.begin(), images.end(),
                                       [](const Image* i) { return i->gameObject().ActiveSelf(); }));
         }},
        {"moneyInScene", [level] { return json(level().currentMoneys.size()); }},
        {"picnic.line", [level] { return PicnicLine(*level().CurrentPicnicCaravan()); }},
        {"picnic.guests", [&s] { return json(PicnicGuestsInPlay(s.GetGame().GetScene())); }},
        {"haptics", [&s] { return json(s.GetHaptics().PulseCount()); }},
        {"files", [&s] { return json(s.Folder().List()); }},
        {"log", [&s] { return json(s.GetGame().GetScene().GetLog().Lines()); }},
    };
}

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
        const std::string prefix = "building." + std::to_string(b.layout->id) + ".";
        Transform* t = &b.object->transform();
        readers_.push_back({prefix + "x", [t] { return json(t->Position().x); }});
        readers_.push_back({prefix + "z", [t] { return json(t->Position().z); }});
    }
}

json StateReader::Read(std::string_view path) const {
    for (const auto& [name, reader] : readers_)
        if (name == path) return reader();
    GameSession& s = *session_;
    if (StartsWith(path, "file.")) {
        const std::string name(path.substr(5));
        try {
            return s.Folder().Exists(name) ? json(s.Folder().ReadAllText(name)) : json(nullptr);
        } catch (const std::exception&) {
            return nullptr;  // a name that is not a plain file of the folder names nothing
        }
    }
    if (StartsWith(path, "pref.")) {
        const std::string key(path.substr(5));
        const auto value = s.Preferences().Get(key);
        if (!value) return nullptr;
        return std::visit([](const auto& v) { return json(v); }, *value);
    }
    if (StartsWith(path, "sound.")) {
        // "sound.NAME.requested" or "sound.NAME.started"
        const std::string_view rest = path.substr(6);
        const auto dot = rest.rfind('.');
        if (dot == std::string_view::npos) return nullptr;
        const AudioManager::SoundCounts counts =
            s.GetGame().Manager().AudioManager().CountsOf(rest.substr(0, dot));
        const std::string_view field = rest.substr(dot + 1);
        if (field == "requested") return json(counts.requested);
        if (field == "started") return json(counts.started);
        return nullptr;
    }
    if (StartsWith(path, "pool.idle.")) {
        int id = 0;
        const std::string_view digits = path.substr(10);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc())
            return nullptr;
        const auto& idle = s.GetGame().Manager().PoolManager().pooledObjects;
        return json(std::count_if(idle.begin(), idle.end(),
                                  [id](const OPrefabInfo* o) { return o->prefabID == id; }));
    }
    return nullptr;
}

std::vector<std::string> StateReader::DynamicPaths() const {
    std::vector<std::string> paths;
    for (int id : {PrefabIds::PizzaBox, PrefabIds::MoneyPickup, PrefabIds::Courier,
                   PrefabIds::CaravanRVCourier, PrefabIds::PicnicCustomerA, PrefabIds::PicnicCustomerB})
        paths.push_back("pool.idle." + std::to_string(id));
    for (const Audio& audio : session_->GetGame().Manager().AudioManager().Sounds().audios) {
        paths.push_back("sound." + audio.soundName + ".requested");
        paths.push_back("sound." + audio.soundName + ".started");
    }
    paths.push_back("pref.MoneyAmount");
    paths.push_back("pref.ServeCount");
    return paths;
}

nlohmann::ordered_json StateReader::DumpAll() const {
    nlohmann::ordered_json all;
    for (const auto& [name, reader] : readers_)
        if (name != "log") all[name] = reader();
    for (const std::string& path : DynamicPaths()) all[path] = Read(path);
    return all;
}

std::vector<std::string> StateReader::TakeIgnoredClicks() {
    return std::exchange(ignoredClicks_, {});
}

}  // namespace scenario
