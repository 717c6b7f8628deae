/*
 * Feeds short scenario texts to Parse and checks what comes back: an error string and a list of
 * numbered lines, each holding one command as a variant. A good script gives an empty error and
 * one entry per command, while a bad one gives a message and no entries. Nothing is run here, so
 * the tests need neither a game nor a window.
 */
#include "app/scenario/ScenarioScript.h"

#include <gtest/gtest.h>

using namespace scenario;

TEST(ScenarioScriptTest, ParsesEveryCommand) {
    const auto result = Parse(R"(# a first session
setting moneyEarnByPizza 5
setting playerStackCapacitiesByLevel[0] 3
balance 100
pref ServeCount 2

wait 1.5   # seconds
frames 10
joystick 0 1
release
drive-to building:4 30
drive-to 10.5,-3
teleport shop
click HireUI:shop.upgradeButton
dump
dump rider.stack
expect building.4.label == "0/3"
expect shop.askList == [1, 2]
quit
)");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.lines.size(), 17u);
    EXPECT_EQ(result.lines[0].number, 2);
    const auto& setting = std::get<Setting>(result.lines[1].command);
    EXPECT_EQ(setting.name, "playerStackCapacitiesByLevel");
    EXPECT_EQ(setting.index, 0);
    const auto& drive = std::get<DriveTo>(result.lines[8].command);
    EXPECT_EQ(drive.site.kind, Site::Kind::Building);
    EXPECT_EQ(drive.site.id, 4);
    EXPECT_EQ(drive.timeout, 30.0f);
    const auto& point = std::get<DriveTo>(result.lines[9].command);
    EXPECT_EQ(point.site.kind, Site::Kind::Point);
    EXPECT_EQ(point.site.z, -3.0f);
    // With no timeout written, drive-to falls back to 60 seconds.
    EXPECT_EQ(point.timeout, 60.0f);
    const auto& click = std::get<Click>(result.lines[11].command);
    // The panel name keeps its colon part; the split comes at the dot before the button.
    EXPECT_EQ(click.panel, "HireUI:shop");
    EXPECT_EQ(click.button, "upgradeButton");
    const auto& expect = std::get<Expect>(result.lines[14].command);
    EXPECT_EQ(expect.value, "0/3");
    // The source text is kept beside the parsed value, with its quotes.
    EXPECT_EQ(expect.text, "building.4.label == \"0/3\"");
    EXPECT_EQ(std::get<Expect>(result.lines[15].command).value, nlohmann::json::parse("[1,2]"));
}

TEST(ScenarioScriptTest, MalformedLinesNameTheLineAndTheFault) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1: 'wait' takes 1 argument(s), got 0"},
        {"\nwait soon\n", "line 2: the seconds must be a number, got 'soon'"},
        {"fly away\n", "line 1: unknown command 'fly'"},
        {"drive-to moon\n", "line 1: unknown site 'moon'"},
        {"expect money ~ 3\n", "line 1: unknown comparison '~' (== != < <= > >=)"},
        {"expect money == \"open\n", "line 1: unterminated string"},
        {"click UpgradeUI\n", "line 1: click needs PANEL.BUTTON, got 'UpgradeUI'"},
        {"wait 1\nbalance 5\n", "line 2: 'balance' must come before the game starts"},
        {"frames -1\n", "line 1: the frame count must be a whole number >= 0, got '-1'"},
        {"setting x[a] 1\n", "line 1: bad index in 'x[a]'"},
    };
    for (const auto& c : cases) {
        const auto result = Parse(c.script);
        // rfind from position 0 is a prefix test, so a message may go on after the expected part.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.script << " gave: " << result.error;
        // One bad line discards the whole script, even the valid "wait 1" before a late "balance
        // 5".
        EXPECT_TRUE(result.lines.empty());
    }
}

TEST(ScenarioScriptTest, HashInsideStringIsNotAComment) {
    const auto result = Parse("expect building.1.label == \"#1\"\n");
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(std::get<Expect>(result.lines[0].command).value, "#1");
}
