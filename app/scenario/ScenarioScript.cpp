/*
 * Turns script text into a list of numbered commands, or into one error naming the first bad line.
 * Parse cuts a comment off each line, splits the rest into words and hands them to a LineParser,
 * which picks a command by the first word and checks its arguments. Parse also enforces the order
 * the runner relies on: setup commands first, then play commands. Only the form is checked here;
 * whether a site, setting or button exists is found out when the script runs.
 */
#include "app/scenario/ScenarioScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/util/FromChars.h"

namespace scenario {
namespace {

// Splits on blanks, keeping a double-quoted string (with \" escapes) as one word.
std::optional<std::vector<std::string>> Words(std::string_view line) {
    // An empty list means a blank line; nullopt means a string was never closed. A carriage return
    // counts as a blank, so files with Windows line ends read the same.
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::size_t start = i;
        // Only a quote at the start of a word opens a string. The quotes and escapes stay in the
        // word, since Value later parses it as JSON and needs them.
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') i += (line[i] == '\\') ? 2 : 1;
            // Reached without a closing quote. A backslash as the last character steps past the
            // end and lands here too.
            if (i >= line.size()) return std::nullopt;
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        }
        words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// Cuts the line at the first # outside a quoted string, so "a # b" keeps its sign. A quote right
// after a backslash does not open or close a string.
std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

// The whole text must be a finite number: 3x is refused because reading stops before its end.
std::optional<float> Number(std::string_view text) {
    float value = 0.0f;
    auto [ptr, ec] = FromChars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Refuses 5.0, a leading plus, an empty text and values that do not fit an int.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<nlohmann::json> Value(std::string_view text) {
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead. A
    // bare word such as abc is bad JSON: text needs its quotes.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Reads one line's words, which it only refers to: they must outlive it, and there must be at
// least one, the command's name. When Parse returns nothing, error holds the reason.
struct LineParser {
    const std::vector<std::string>& w;
    std::string error;

    // Counts the words after the command's name. It has to pass before arguments are indexed,
    // since Num and the direct uses of w[i] do not check the bounds.
    bool Arity(std::size_t min, std::size_t max) {
        if (w.size() - 1 >= min && w.size() - 1 <= max) return true;
        error = "'" + w[0] + "' takes " +
                (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
                " argument(s), got " + std::to_string(w.size() - 1);
        return false;
    }
    std::optional<float> Num(std::size_t i, const char* what) {
        auto v = Number(w[i]);
        if (!v) error = std::string(what) + " must be a number, got '" + w[i] + "'";
        return v;
    }

    std::optional<Command> Parse() {
        const std::string& verb = w[0];
        if (verb == "setting") return ParseSetting();
        if (verb == "balance") {
            if (!Arity(1, 1)) return {};
            auto v = Num(1, "the balance");
            return v ? std::optional<Command>(Balance{*v}) : std::nullopt;
        }
        if (verb == "pref") {
            if (!Arity(2, 2)) return {};
            auto v = Value(w[2]);
            if (!v || !(v->is_number() || v->is_string())) {
                error = "a preference value is a number or a \"string\", got '" + w[2] + "'";
                return {};
            }
            return Pref{w[1], *v};
        }
        if (verb == "start") return Arity(0, 0) ? std::optional<Command>(Start{}) : std::nullopt;
        if (verb == "wait") {
            if (!Arity(1, 1)) return {};
            auto v = Num(1, "the seconds");
            // Text that is no number already has its error from Num; this adds the one for a
            // number below zero.
            if (v && *v < 0) error = "the seconds must not be negative";
            return v && *v >= 0 ? std::optional<Command>(Wait{*v}) : std::nullopt;
        }
        if (verb == "frames") {
            if (!Arity(1, 1)) return {};
            auto n = Integer(w[1]);
            if (!n || *n < 0) {
                error = "the frame count must be a whole number >= 0, got '" + w[1] + "'";
                return {};
            }
            return Frames{*n};
        }
        if (verb == "joystick") {
            if (!Arity(2, 2)) return {};
            auto x = Num(1, "x");
            // y is read only once x is good, so an error about x is not overwritten by one about
            // y.
            auto y = x ? Num(2, "y") : std::nullopt;
            return y ? std::optional<Command>(Joystick{*x, *y}) : std::nullopt;
        }
        if (verb == "release") return Arity(0, 0) ? std::optional<Command>(Release{}) : std::nullopt;
        if (verb == "drive-to" || verb == "teleport") return ParseTravel(verb == "drive-to");
        if (verb == "click") return ParseClick();
        if (verb == "quit") return Arity(0, 0) ? std::optional<Command>(Quit{}) : std::nullopt;
        if (verb == "dump") {
            if (!Arity(0, 1)) return {};
            return Dump{w.size() == 2 ? std::optional<std::string>(w[1]) : std::nullopt};
        }
        if (verb == "expect") return ParseExpect();
        error = "unknown command '" + verb + "'";
        return {};
    }

    std::optional<Command> ParseSetting() {
        if (!Arity(2, 2)) return {};
        Setting s;
        const std::string& name = w[1];
        const auto open = name.find('[');
        if (open != std::string::npos) {
            // For prices[2] the bracket is at 6 and the length is 9, so one character from
            // position 7 is read: index 2. A missing closing bracket, an empty index and a
            // negative one are all refused.
            auto index = name.back() == ']'
                             ? Integer(std::string_view(name).substr(open + 1, name.size() - open - 2))
                             : std::nullopt;
            if (!index || *index < 0) {
                error = "bad index in '" + name + "'";
                return {};
            }
            s.index = index;
        }
        // Without a bracket, open is npos and the whole name is taken.
        s.name = name.substr(0, open);
        auto v = Value(w[2]);
        if (!v || !(v->is_number() || v->is_boolean())) {
            error = "a setting value is a number or true/false, got '" + w[2] + "'";
            return {};
        }
        s.value = *v;
        return s;
    }

    std::optional<Command> ParseTravel(bool drive) {
        // Only drive-to accepts a second argument, its timeout.
        if (!Arity(1, drive ? 2 : 1)) return {};
        auto site = ParseSite(w[1]);
        if (!site) {
            error = "unknown site '" + w[1] +
                    "' (shop, shop-slot, garage, rv, rv-slot, vendor, picnic, building:ID, area:ID or X,Z)";
            return {};
        }
        if (!drive) return Teleport{*site};
        // The timeout keeps DriveTo's default unless the script gives one.
        DriveTo d{*site};
        if (w.size() == 3) {
            auto t = Num(2, "the timeout");
            if (!t) return {};
            d.timeout = *t;
        }
        return d;
    }

    std::optional<Command> ParseClick() {
        if (!Arity(1, 1)) return {};
        const std::string& target = w[1];
        // Splits at the last dot, so HUD.v2.close means the button close on the panel HUD.v2. A
        // panel name may hold dots, a button name may not; neither may be empty.
        const auto dot = target.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
            error = "click needs PANEL.BUTTON, got '" + target + "'";
            return {};
        }
        return Click{target.substr(0, dot), target.substr(dot + 1)};
    }

    std::optional<Command> ParseExpect() {
        // The value is the rest of the line, so a list may be written with spaces.
        if (w.size() < 4) {
            error = "'expect' takes PATH OP VALUE";
            return {};
        }
        std::string valueText = w[3];
        // Puts back together what Words split: [1, 2] arrives as two words, "[1," and "2]", and is
        // joined with a single space.
        for (std::size_t i = 4; i < w.size(); ++i) valueText += " " + w[i];
        static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};
        // Compare depends on this check, as it takes an operator it has not matched to be >=.
        if (std::find(std::begin(kOps), std::end(kOps), w[2]) == std::end(kOps)) {
            error = "unknown comparison '" + w[2] + "' (== != < <= > >=)";
            return {};
        }
        auto v = Value(valueText);
        if (!v) {
            error = "the expected value must be a number, true/false, null, a \"string\" or a [list], got '" +
                    valueText + "'";
            return {};
        }
        // The last field is the expectation as text, which the runner prints beside the result.
        return Expect{w[1], w[2], *v, w[1] + " " + w[2] + " " + valueText};
    }
};

}  // namespace

// Tries the fixed names, then the numbered prefixes, then a bare X,Z point. Nothing is looked up
// in a town here.
std::optional<Site> ParseSite(std::string_view text) {
    static const std::pair<const char*, Site::Kind> kNamed[] = {
        {"shop", Site::Kind::Shop},     {"shop-slot", Site::Kind::ShopSlot}, {"garage", Site::Kind::Garage},
        {"rv", Site::Kind::Rv},         {"rv-slot", Site::Kind::RvSlot},     {"vendor", Site::Kind::Vendor},
        {"picnic", Site::Kind::Picnic},
    };
    Site site;
    // Kept as written, for messages when the town has no such site.
    site.text = std::string(text);
    // Names must match in full, so shop-slot is not mistaken for shop.
    for (const auto& [name, kind] : kNamed)
        if (text == name) {
            site.kind = kind;
            return site;
        }
    for (const auto& [prefix, kind] :
         {std::pair{"building:", Site::Kind::Building}, {"area:", Site::Kind::Area}}) {
        const std::string_view p(prefix);
        if (text.substr(0, p.size()) != p) continue;
        auto id = Integer(text.substr(p.size()));
        // Once the prefix matches, a bad number refuses the site at once: building:x is never
        // tried as a point.
        if (!id) return std::nullopt;
        site.kind = kind;
        site.id = *id;
        return site;
    }
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // Splits at the first comma: 3.5,-2 gives x 3.5 and z -2, while 1,2,3 fails because "2,3" is
    // not a number.
    auto x = Number(text.substr(0, comma));
    auto z = Number(text.substr(comma + 1));
    if (!x || !z) return std::nullopt;
    site.kind = Site::Kind::Point;
    site.x = *x;
    site.z = *z;
    return site;
}

// start counts as setup, so the runner's setup loop passes over it and stops at the first play
// command.
bool IsSetup(const Command& command) {
    return std::holds_alternative<Setting>(command) || std::holds_alternative<Balance>(command) ||
           std::holds_alternative<Pref>(command) || std::holds_alternative<Start>(command);
}

ParseResult Parse(std::string_view text) {
    ParseResult result;
    std::istringstream in{std::string(text)};
    std::string raw;
    // Set by the first play command or by start.
    bool started = false;
    for (int number = 1; std::getline(in, raw); ++number) {
        auto words = Words(StripComment(raw));
        auto fail = [&](const std::string& why) {
            // Drops the commands read so far, so a script with one bad line yields none at all.
            result.lines.clear();
            result.error = "line " + std::to_string(number) + ": " + why;
            return result;
        };
        if (!words) return fail("unterminated string");
        // Blank and comment-only lines give no command but are still counted, so the numbers match
        // the file.
        if (words->empty()) continue;
        LineParser parser{*words, {}};
        auto command = parser.Parse();
        if (!command) return fail(parser.error);
        // This also refuses a second start, and a start after a play command.
        if (IsSetup(*command) && started)
            return fail("'" + (*words)[0] +
                        "' must come before the game starts (before the first play command)");
        // Without a start line, the first play command closes the setup part.
        if (!IsSetup(*command) || std::holds_alternative<Start>(*command)) started = true;
        result.lines.push_back({number, std::move(*command)});
    }
    return result;
}

}  // namespace scenario
