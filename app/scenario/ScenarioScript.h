#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A scenario file parsed into commands. Parsing checks everything that can be checked without
// the game, so a malformed script is refused before anything runs.
namespace scenario {

// Where `drive-to` and `teleport` go: a named site (with an id for buildings and areas) or a point.
struct Site {
    enum class Kind { Shop, ShopSlot, Garage, Rv, RvSlot, Vendor, Picnic, Building, Area, Point };
    Kind kind = Kind::Shop;
    int id = 0;
    float x = 0.0f;
    float z = 0.0f;
    std::string text;  // as written, for messages
};

// Its implicit move is nlohmann::json's noexcept move, whose invariant check clang-tidy reads as
// throwing.
struct Setting {  // NOLINT(bugprone-exception-escape)
    std::string name;
    std::optional<int> index;
    nlohmann::json value;
};
struct Balance {
    float amount;
};
struct Pref {
    std::string key;
    nlohmann::json value;  // number or string
};
struct Start {};
struct Wait {
    float seconds;
};
struct Frames {
    int count;
};
struct Joystick {
    float x, y;
};
struct Release {};
struct DriveTo {
    Site site;
    float timeout = 60.0f;
};
struct Teleport {
    Site site;
};
struct Click {
    std::string panel;
    std::string button;
};
struct Quit {};
struct Dump {
    std::optional<std::string> path;
};
struct Expect {
    std::string path;
    std::string op;
    nlohmann::json value;
    std::string text;  // "PATH OP VALUE" as written
};

using Command = std::variant<Setting, Balance, Pref, Start, Wait, Frames, Joystick, Release, DriveTo,
                             Teleport, Click, Quit, Dump, Expect>;

struct Line {
    int number;
    Command command;
};

struct ParseResult {
    std::vector<Line> lines;
    std::string error;  // "line N: what is wrong"; empty when the script is well formed
};

// A script is a few hundred lines; a bigger file (or a device such as /dev/zero) is refused
// before it is read.
inline constexpr std::size_t kLargestScript = std::size_t{1} << 20;

// A line that is not UTF-8 text, or whose value nests deeper than a save file may, is malformed.
ParseResult Parse(std::string_view text);
std::optional<Site> ParseSite(std::string_view text);
// Whether a command belongs before the game starts (setting, balance, pref, start).
bool IsSetup(const Command& command);

}  // namespace scenario
