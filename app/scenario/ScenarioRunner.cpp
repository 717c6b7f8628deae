/*
 * Plays a parsed script against a GameSession, frame by frame, and turns the outcome into an exit
 * status or a bool. LoadScript makes a Runner from the text; Prepare consumes the leading setup
 * commands and builds the game, Begin starts it, and PlayAll carries on from the same position, so
 * the three must run in that order. RunScenario does this on a silent session of its own,
 * ScenarioPlayback on one the caller keeps alive. Dumps and expectations go to stdout as one JSON
 * object per line, complaints to stderr.
 */
#include "app/scenario/ScenarioRunner.h"

#include <cmath>
#include <iostream>

#include "app/GameSession.h"
#include "app/drive/PanelClick.h"
#include "app/drive/Steering.h"
#include "app/scenario/ScenarioScript.h"
#include "app/scenario/SettingOverride.h"
#include "app/scenario/SiteLocator.h"
#include "app/scenario/StateReader.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/FileError.h"
#include "engine/platform/QuitSignal.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/GameManager.h"
#include "game/town/BuiltTown.h"

namespace scenario {
namespace {
using json = nlohmann::ordered_json;

// Walks the objects in the scene's order and returns the first component of this type, still owned
// by its object; null when there is none.
template <class T>
T* FindInScene(Scene& scene) {
    for (const auto& object : scene.Objects())
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

// Numbers get a slack of 1e-4, scaled by the expected value once that exceeds 1: against 1000 it
// is 0.1, so 1000.05 passes == and <= but not >. Strings are ordered character by character.
// Values of other or differing types can only be equal or unequal; asking for an order between
// them gives false.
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
        // Only >= is left here: ParseExpect refuses operators outside the six.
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

}  // namespace

// Plays one script on a session: setup, start, play.
class Runner {
  public:
    // Options and session are kept by reference and must outlive the runner.
    Runner(const AppOptions& options, std::vector<Line> lines, std::string file, GameSession& session)
        : options_(options), lines_(std::move(lines)), file_(std::move(file)), session_(session) {}

    int Run() {
        // 2 means a setup command was at fault, 1 that the game could not be built for another
        // reason.
        if (!Prepare()) return setupError_ ? 2 : 1;
        Begin();
        PlayAll();
        // When quit_ is set the game has quit already, so it is not told twice. A run ended by a
        // signal still quits the game here.
        if (!quit_) session_.GetGame().Quit();
        return failed_ ? 1 : 0;
    }

    // The setup commands, then the game built with their settings (not started yet).
    bool Prepare() {
        // next_ is left at the first play command, where PlayAll picks up. The parser lets no
        // setup command come after that point.
        for (; next_ < lines_.size() && IsSetup(lines_[next_].command); ++next_)
            if (!Setup(lines_[next_])) {
                setupError_ = true;
                return false;
            }
        return CreateGame();
    }
    void Begin() {
        Game& game = session_.GetGame();
        // The handler holds this runner's address, so the runner must stay where it is while the
        // game can call it. ScenarioPlayback therefore owns it through a pointer and can itself be
        // moved.
        game.Manager().SetQuitHandler([this] { quit_ = true; });
        game.Start();
        // Click, dump and expect use the reader without a check, so nothing may be played before
        // this.
        reader_ = std::make_unique<StateReader>(session_);
    }
    void PlayAll() {
        // A command that returns false ends the script. A failed expectation returns true, so the
        // lines after it still run and report.
        for (; next_ < lines_.size() && !Stopped(); ++next_)
            if (!Play(lines_[next_])) break;
    }
    bool Failed() const { return failed_; }

  private:
    // The game quit, or the process was asked to end (it then quits as the game would).
    bool Stopped() const { return quit_ || QuitSignal::Received(); }

    // Always returns false, so a caller can report and stop in one return statement.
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
            // The name is checked now, but the value has to wait: the settings it changes are only
            // at hand inside CreateGame's callback.
            if (!SettingOverride::IsKnown(s->name)) return Fail(line, "unknown setting '" + s->name + "'");
            settings_.push_back({line.number, *s});
        } else if (const auto* b = std::get_if<Balance>(&line.command)) {
            session_.Preferences().SetFloat("MoneyAmount", b->amount);
        } else if (const auto* p = std::get_if<Pref>(&line.command)) {
            // The way the number is written picks the stored type: 5 is saved as an int, 5.0 as a
            // float.
            if (p->value.is_string())
                session_.Preferences().SetString(p->key, p->value.get<std::string>());
            else if (p->value.is_number_integer())
                session_.Preferences().SetInt(p->key, p->value.get<int>());
            else
                session_.Preferences().SetFloat(p->key, p->value.get<float>());
        }
        // A start line matches none of the branches and needs no work; it only closes the setup
        // part.
        return true;
    }

    bool CreateGame() {
        std::string overrideError;
        // Overrides are applied in script order, so of two lines for the same setting the later
        // one is applied last.
        const bool created = session_.CreateGame([&](SettingsAssets& assets) {
            for (const auto& [number, setting] : settings_) {
                const std::string error = SettingOverride::Apply(assets.gameSettings, setting);
                // The callback returns nothing, so an error is carried out in overrideError and
                // the first one is kept. The game is then refused below even if it was built.
                if (!error.empty() && overrideError.empty())
                    overrideError = file_ + ": line " + std::to_string(number) + ": " + error;
            }
        });
        if (!overrideError.empty()) {
            std::cerr << overrideError << '\n';
            setupError_ = true;
            return false;
        }
        return created;
    }

    bool Play(const Line& line) {
        // Overload resolution on the command's type picks the Do below.
        return std::visit([&](const auto& command) { return Do(line, command); }, line.command);
    }

    // Catches the command types without an overload of their own; for the others the plain
    // function is the better match.
    template <class SetupCommand>
    bool Do(const Line&, const SetupCommand&) {
        return true;  // setup commands only appear before the game starts
    }
    bool Do(const Line&, const Wait& w) {
        // Rounds up to whole frames: at a frame time of 0.02, waiting 0.03 s takes 2 frames. The
        // small subtraction keeps rounding noise from adding one: a quotient of 50.00001 gives 50
        // frames, not 51.
        Frames(static_cast<int>(std::ceil(w.seconds / options_.frameTime - 1e-4f)));
        return true;
    }
    bool Do(const Line&, const Frames& f) {
        Frames(f.count);
        return true;
    }
    bool Do(const Line&, const Joystick& j) {
        // Without a joystick in the scene the command does nothing and still succeeds.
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
        // Only x and z change; the rider keeps its height. No frame runs here, so the game first
        // acts on the new place in the next one.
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
        // A press that does nothing is no failure: it is noted with the reader, and the script
        // goes on.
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
            // The whole path is one key, not a nesting: a path a.b prints as {"a.b": ...}.
            out[*d.path] = reader_->Read(*d.path);
        } else {
            out = reader_->DumpAll();
            const auto ignored = reader_->TakeIgnoredClicks();
            // The key appears only when there are ignored clicks to tell of.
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
        // Remembered until the end, where it decides the exit status.
        if (!ok) failed_ = true;
        // An ordered JSON object, so the keys print in the order they are added here.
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
        // Rounds down, unlike wait: a timeout of 1 at a frame time of 0.4 allows 2 frames.
        const int frames = static_cast<int>(timeout / options_.frameTime);
        for (int frame = 0; frame < frames && !Stopped(); ++frame) {
            // Steer must come before the frame it is meant for. On arrival it has let go of the
            // stick itself, so only the way out below needs Release.
            if (steering.Steer(zone)) return true;
            Frame();
        }
        steering.Release();
        return false;
    }

    FloatingJoystick* Stick() {
        // The search is done once and the pointer kept; while nothing is found, the next call
        // looks again.
        if (!joystick_) joystick_ = FindInScene<FloatingJoystick>(session_.GetGame().GetScene());
        return joystick_;
    }
    Transform& Rider() { return session_.GetGame().Town().player->transform(); }

    const AppOptions& options_;
    std::vector<Line> lines_;
    std::string file_;
    GameSession& session_;
    std::size_t next_ = 0;
    // Each override with its script line number, held until the game is built so that a late error
    // can still name its line.
    std::vector<std::pair<int, Setting>> settings_;
    std::unique_ptr<StateReader> reader_;
    FloatingJoystick* joystick_ = nullptr;
    bool failed_ = false;
    bool quit_ = false;
    bool setupError_ = false;
};

namespace {
// The script's runner on `session`; null, said on stderr, when it cannot be read or parsed.
std::unique_ptr<Runner> LoadScript(const AppOptions& options, GameSession& session) {
    const std::string file = options.script->string();
    std::string text;
    try {
        // Reading is bounded by kLargestScript; a FileError becomes a message and a null runner.
        text = FileAccess::Read(*options.script, kLargestScript);
    } catch (const FileError& error) {
        std::cerr << file << ": " << error.Reason() << '\n';
        return nullptr;
    }
    ParseResult parsed = Parse(text);
    if (!parsed.error.empty()) {
        std::cerr << file << ": " << parsed.error << '\n';
        return nullptr;
    }
    return std::make_unique<Runner>(options, std::move(parsed.lines), file, session);
}
}  // namespace

ScenarioPlayback::ScenarioPlayback(std::unique_ptr<Runner> runner) : runner_(std::move(runner)) {}
// The moves and the destructor are defaulted here rather than in the header because destroying the
// unique_ptr needs the complete Runner, which the header only declares.
ScenarioPlayback::ScenarioPlayback(ScenarioPlayback&&) noexcept = default;
ScenarioPlayback& ScenarioPlayback::operator=(ScenarioPlayback&&) noexcept = default;
ScenarioPlayback::~ScenarioPlayback() = default;

std::optional<ScenarioPlayback> ScenarioPlayback::Create(const AppOptions& options, GameSession& session) {
    std::unique_ptr<Runner> runner = LoadScript(options, session);
    // Prepare has already printed its reason when it fails.
    if (!runner || !runner->Prepare()) return std::nullopt;
    return ScenarioPlayback(std::move(runner));
}

bool ScenarioPlayback::StartAndPlay() {
    runner_->Begin();
    runner_->PlayAll();
    return !runner_->Failed();
}
}  // namespace scenario

int RunScenario(const AppOptions& options) {
    // Declared before the runner, which refers to it, so that it is destroyed after the runner.
    GameSession session(options, GameSession::Sound::Silent, PrintToStderr);
    const std::unique_ptr<scenario::Runner> runner = scenario::LoadScript(options, session);
    return runner ? runner->Run() : 2;
}
