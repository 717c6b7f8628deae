#include "app/scenario/ScenarioRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/GameSession.h"
#include "app/drive/PanelClick.h"
#include "app/drive/Steering.h"
#include "app/scenario/ScenarioScript.h"
#include "app/scenario/SettingOverride.h"
#include "app/scenario/SiteLocator.h"
#include "app/scenario/StateReader.h"
#include "engine/platform/FileError.h"
#include "engine/platform/QuitSignal.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/GameManager.h"
#include "game/town/BuiltTown.h"

namespace scenario {
namespace {
using json = nlohmann::ordered_json;

template <class T>
T* FindInScene(Scene& scene) {
    for (const auto& object : scene.Objects())
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

bool Compare(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>();
        const double e = expected.get<double>();
        // Game values are 32-bit floats: equal within their precision.
        const bool equal = std::abs(a - e) <= 1e-4 * std::max(1.0, std::abs(e));
        if (op == "==") return equal;
        if (op == "!=") return !equal;
        if (op == "<") return a < e && !equal;
        if (op == "<=") return a <= e || equal;
        if (op == ">") return a > e && !equal;
        return a >= e || equal;
    }
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    if (actual.is_string() && expected.is_string()) {
        const auto& a = actual.get_ref<const std::string&>();
        const auto& e = expected.get_ref<const std::string&>();
        if (op == "<") return a < e;
        if (op == "<=") return a <= e;
        if (op == ">") return a > e;
        return a >= e;
    }
    return false;
}

class Runner {
  public:
    Runner(const AppOptions& options, std::vector<Line> lines, std::string file)
        : options_(options),
          lines_(std::move(lines)),
          file_(std::move(file)),
          session_(options, GameSession::Sound::Silent, PrintToStderr) {}

    int Run() {
        std::size_t i = 0;
        for (; i < lines_.size() && IsSetup(lines_[i].command); ++i)
            if (!Setup(lines_[i])) return 2;
        if (!StartGame()) return setupError_ ? 2 : 1;
        for (; i < lines_.size() && !Stopped(); ++i)
            if (!Play(lines_[i])) break;
        if (!quit_) session_.GetGame().Quit();
        return failed_ ? 1 : 0;
    }

  private:
    // The game quit, or the process was asked to end (it then quits as the game would).
    bool Stopped() const { return quit_ || QuitSignal::Received(); }

    bool Fail(const Line& line, const std::string& why) {
        std::cerr << file_ << ": line " << line.number << ": " << why << '\n';
        return false;
    }

    bool Setup(const Line& line) {
        try {
            return Prepare(line);
        } catch (const FileError& error) {
            return Fail(line, error.what());  // a preference the store cannot write
        }
    }

    bool Prepare(const Line& line) {
        if (const auto* s = std::get_if<Setting>(&line.command)) {
            if (!SettingOverride::IsKnown(s->name)) return Fail(line, "unknown setting '" + s->name + "'");
            settings_.push_back({line.number, *s});
        } else if (const auto* b = std::get_if<Balance>(&line.command)) {
            session_.Preferences().SetFloat("MoneyAmount", b->amount);
        } else if (const auto* p = std::get_if<Pref>(&line.command)) {
            if (p->value.is_string())
                session_.Preferences().SetString(p->key, p->value.get<std::string>());
            else if (p->value.is_number_integer())
                session_.Preferences().SetInt(p->key, p->value.get<int>());
            else
                session_.Preferences().SetFloat(p->key, p->value.get<float>());
        }
        return true;
    }

    bool StartGame() {
        std::string overrideError;
        const bool created = session_.CreateGame([&](SettingsAssets& assets) {
            for (const auto& [number, setting] : settings_) {
                const std::string error = SettingOverride::Apply(assets.gameSettings, setting);
                if (!error.empty() && overrideError.empty())
                    overrideError = file_ + ": line " + std::to_string(number) + ": " + error;
            }
        });
        if (!overrideError.empty()) {
            std::cerr << overrideError << '\n';
            setupError_ = true;
            return false;
        }
        if (!created) return false;
        Game& game = session_.GetGame();
        game.Manager().SetQuitHandler([this] { quit_ = true; });
        game.Start();
        reader_ = std::make_unique<StateReader>(session_);
        return true;
    }

    bool Play(const Line& line) {
        return std::visit([&](const auto& command) { return Do(line, command); }, line.command);
    }

    template <class SetupCommand>
    bool Do(const Line&, const SetupCommand&) {
        return true;  // setup commands only appear before the game starts
    }
    bool Do(const Line&, const Wait& w) {
        Frames(static_cast<int>(std::ceil(w.seconds / options_.frameTime - 1e-4f)));
        return true;
    }
    bool Do(const Line&, const Frames& f) {
        Frames(f.count);
        return true;
    }
    bool Do(const Line&, const Joystick& j) {
        if (FloatingJoystick* joystick = Stick()) joystick->SetAxesOverride(j.x, j.y);
        return true;
    }
    bool Do(const Line&, const Release&) {
        if (FloatingJoystick* joystick = Stick()) joystick->ClearAxesOverride();
        return true;
    }
    bool Do(const Line& line, const Teleport& t) {
        const auto zone = Locate(session_.GetGame().Town(), t.site);
        if (!zone) return Fail(line, "no site '" + t.site.text + "' in this town");
        Transform& rider = Rider();
        rider.SetPosition({zone->point.x, rider.Position().y, zone->point.z});
        return true;
    }
    bool Do(const Line& line, const DriveTo& d) {
        const auto zone = Locate(session_.GetGame().Town(), d.site);
        if (!zone) return Fail(line, "no site '" + d.site.text + "' in this town");
        if (DriveInto(*zone, d.timeout)) return true;
        failed_ = true;
        return Fail(line, "drive-to " + d.site.text + " ran out of time");
    }
    bool Do(const Line&, const Click& c) {
        const std::string what = c.panel + "." + c.button;
        switch (drive::ClickButton(session_.GetGame().GetScene(), c.panel, c.button)) {
            case drive::ClickResult::Clicked:
                break;
            case drive::ClickResult::NoSuchButton:
                reader_->NoteIgnoredClick(what + ": no such button");
                break;
            case drive::ClickResult::Ignored:
                reader_->NoteIgnoredClick(what + ": hidden or not interactable");
                break;
        }
        return true;
    }
    bool Do(const Line&, const Quit&) {
        session_.GetGame().Quit();
        quit_ = true;
        return false;
    }
    bool Do(const Line&, const Dump& d) {
        json out;
        if (d.path) {
            out[*d.path] = reader_->Read(*d.path);
        } else {
            out = reader_->DumpAll();
            const auto ignored = reader_->TakeIgnoredClicks();
            if (!ignored.empty()) out["ignoredClicks"] = ignored;
        }
        // Flushed line by line: a watcher sees each result as it comes, and a run killed midway
        // still leaves what it printed.
        std::cout << out.dump() << std::endl;
        return true;
    }
    bool Do(const Line&, const Expect& e) {
        const nlohmann::json actual = reader_->Read(e.path);
        const bool ok = Compare(actual, e.op, e.value);
        if (!ok) failed_ = true;
        json out;
        out["expect"] = e.text;
        out["actual"] = actual;
        out["ok"] = ok;
        std::cout << out.dump() << std::endl;
        return true;
    }

    void Frames(int count) {
        for (int i = 0; i < count && !Stopped(); ++i) Frame();
    }

    // Each frame starts once the writes of the last one are done: a script sees the same saves
    // and notices at the same frame however busy the disk is.
    void Frame() {
        session_.Writer().Drain();
        session_.GetGame().Frame(options_.frameTime);
    }

    // Steers with the joystick along the walkable mesh until the rider stands in the zone.
    bool DriveInto(const SiteZone& zone, float timeout) {
        drive::Steering steering(session_.GetGame());
        const int frames = static_cast<int>(timeout / options_.frameTime);
        for (int frame = 0; frame < frames && !Stopped(); ++frame) {
            if (steering.Steer(zone)) return true;
            Frame();
        }
        steering.Release();
        return false;
    }

    FloatingJoystick* Stick() {
        if (!joystick_) joystick_ = FindInScene<FloatingJoystick>(session_.GetGame().GetScene());
        return joystick_;
    }
    Transform& Rider() { return session_.GetGame().Town().player->transform(); }

    const AppOptions& options_;
    std::vector<Line> lines_;
    std::string file_;
    GameSession session_;
    std::vector<std::pair<int, Setting>> settings_;
    std::unique_ptr<StateReader> reader_;
    FloatingJoystick* joystick_ = nullptr;
    bool failed_ = false;
    bool quit_ = false;
    bool setupError_ = false;
};
}  // namespace
}  // namespace scenario

int RunScenario(const AppOptions& options) {
    const std::string file = options.script->string();
    std::ifstream in(*options.script, std::ios::binary);
    if (!in) {
        std::cerr << file << ": cannot be read\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    scenario::ParseResult parsed = scenario::Parse(text.str());
    if (!parsed.error.empty()) {
        std::cerr << file << ": " << parsed.error << '\n';
        return 2;
    }
    return scenario::Runner(options, std::move(parsed.lines), file).Run();
}
