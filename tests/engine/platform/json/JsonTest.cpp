/*
 * Checks the JSON mapping in both directions on small sample types: exact output text, lenient
 * reading, and the faults reported for bad input. The JsonRecord and JsonEnumNames specializations
 * tell the mapper which members and names exist, and ToJson, FromJson and ReadJsonInto work from
 * them. FromJson throws a JsonError that carries the faults, while ReadJsonInto fills an object
 * the caller already has and returns them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json/Json.h"
#include "engine/platform/json/JsonDepth.h"

namespace {

enum class Finish { Matte, Gloss };

// A member missing from the text keeps the default given here. Equality compares grip exactly, so
// 0.1f must come back from its text as the same float.
struct Tyre {
    std::optional<std::string> Name;
    bool isUnlocked = false;
    int size = 0;
    float grip = 0;
    bool operator==(const Tyre&) const = default;
};

// Two names that differ only in case, to tell an exact match from a caseless one.
struct CaseTwins {
    std::string name;
    std::string Name;
    bool operator==(const CaseTwins&) const = default;
};

// The optionals keep absent apart from empty: an unset spares is written as null, an empty one as
// [].
class Garage {
  public:
    std::optional<std::vector<Tyre>> tyres;
    std::optional<std::vector<int>> spares;
    std::optional<std::string> owner;
    glm::vec3 door{0, 0, 0};
    Finish finish = Finish::Matte;

    Garage() = default;
    explicit Garage(bool initialized) : initialized_(initialized) {}
    bool Initialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

}  // namespace

// The specializations belong to the global namespace, so the unnamed one is closed around them.
// They must come before the first read or write that uses them.
template <>
struct JsonEnumNames<Finish> {
    // In enumerator order: Gloss has the value 1, and its name stands at index 1.
    static constexpr std::array<std::string_view, 2> names{"Matte", "Gloss"};
};

template <>
struct JsonRecord<Tyre> {
    static constexpr auto members = std::tuple{
        JsonField{"Name", &Tyre::Name},
        JsonField{"isUnlocked", &Tyre::isUnlocked},
        JsonField{"size", &Tyre::size},
        JsonField{"grip", &Tyre::grip},
    };
};

template <>
struct JsonRecord<CaseTwins> {
    static constexpr auto members = std::tuple{
        JsonField{"name", &CaseTwins::name},
        JsonField{"Name", &CaseTwins::Name},
    };
};

// The property is declared first on purpose: it is still written after every field.
template <>
struct JsonRecord<Garage> {
    // Initialized is bound to a getter, which offers nowhere to store a value that was read.
    static constexpr auto members = std::tuple{
        JsonProperty{"Initialized", &Garage::Initialized},
        JsonField{"tyres", &Garage::tyres},
        JsonField{"spares", &Garage::spares},
        JsonField{"owner", &Garage::owner},
        JsonField{"door", &Garage::door},
        JsonField{"finish", &Garage::finish},
    };
};

namespace {

Garage SampleGarage() {
    Garage garage(true);
    // The second tyre covers a null name, a negative size and a whole float, which must keep its
    // fraction as 8.0.
    garage.tyres = std::vector<Tyre>{{"Front", true, 17, 0.1f}, {std::nullopt, false, -3, 8.0f}};
    garage.spares = std::vector<int>{};
    garage.owner = "Zoë’s Pizzería";
    garage.door = {1.5f, 0.0f, -2.25f};
    garage.finish = Finish::Gloss;
    return garage;
}

// Fields follow the order of the members tuple, not that of the class. The grip must read 0.1: the
// float widened to double and printed in full would show stray digits.
constexpr std::string_view kSampleGarageText = R"({
  "tyres": [
    {
      "Name": "Front",
      "isUnlocked": true,
      "size": 17,
      "grip": 0.1
    },
    {
      "Name": null,
      "isUnlocked": false,
      "size": -3,
      "grip": 8.0
    }
  ],
  "spares": [],
  "owner": "Zoë’s Pizzería",
  "door": [
    1.5,
    0.0,
    -2.25
  ],
  "finish": "Gloss",
  "Initialized": true
})";

TEST(JsonTest, WritesNestedRecordsByteForByte) {
    EXPECT_EQ(ToJson(SampleGarage()), kSampleGarageText);
}

TEST(JsonTest, WritesAbsentArraysAndStringsAsNull) {
    EXPECT_EQ(ToJson(Garage{}), R"({
  "tyres": null,
  "spares": null,
  "owner": null,
  "door": [
    0.0,
    0.0,
    0.0
  ],
  "finish": "Matte",
  "Initialized": false
})");
}

TEST(JsonTest, ReadsWhatItWroteExceptTheProperty) {
    const Garage read = FromJson<Garage>(kSampleGarageText, "/Garage.json");
    const Garage sample = SampleGarage();
    EXPECT_EQ(read.tyres, sample.tyres);
    EXPECT_EQ(read.spares, sample.spares);
    EXPECT_EQ(read.owner, sample.owner);
    EXPECT_EQ(read.door, sample.door);
    EXPECT_EQ(read.finish, sample.finish);
    // Only the record may set it, so a read never does.
    EXPECT_FALSE(read.Initialized());
}

TEST(JsonTest, ReadsMembersInAnyOrderSkipsUnknownAndKeepsMissing) {
    const Tyre read =
        FromJson<Tyre>(R"({"grip": 2.5, "colour": [1, 2], "Name": "Back", "extra": {"a": 1}})", "/Tyre.json");
    EXPECT_EQ(read, (Tyre{"Back", false, 0, 2.5f}));
}

TEST(JsonTest, AWholeNumberWrittenWithAFractionReadsAsTheInteger) {
    // The last value is the largest 32-bit integer. Going through a float would round it up to
    // 2147483648, which no longer fits.
    for (const auto& [text, size] : {std::pair{R"({"size": 4.0})", 4}, std::pair{R"({"size": -7e0})", -7},
                                     std::pair{R"({"size": 2147483647.0})", 2147483647}}) {
        EXPECT_EQ(FromJson<Tyre>(text, "/Tyre.json").size, size) << text;
    }
    EXPECT_THROW(FromJson<Tyre>(R"({"size": 2147483648.0})", "/Tyre.json"), JsonError);
}

TEST(JsonTest, MatchesExactNameFirstThenIgnoringCase) {
    EXPECT_EQ(FromJson<Tyre>(R"({"name": "caseless", "ISUNLOCKED": true})", "/t.json"),
              (Tyre{"caseless", true, 0, 0}));
    // "Name" is exactly the second member, though the first one matches it ignoring case.
    EXPECT_EQ(FromJson<CaseTwins>(R"({"Name": "exact"})", "/t.json"), (CaseTwins{"", "exact"}));
    // Neither name is exact here, so the first declared member that matches takes the value.
    EXPECT_EQ(FromJson<CaseTwins>(R"({"NAME": "caseless"})", "/t.json"), (CaseTwins{"caseless", ""}));
    // Each member of the file is matched on its own; a later one overwrites.
    EXPECT_EQ(FromJson<Tyre>(R"({"Name": "exact", "NAME": "caseless"})", "/t.json").Name, "caseless");
}

TEST(JsonTest, ReportsWrongTypesWithFileAndMemberPath) {
    struct Case {
        std::string_view text;
        std::string_view fault;
    };
    // 1e300 fits a double but not a float, so it is a fault of the member grip. 1e400 overflows
    // the double as well, so the parse itself fails and no member path is given.
    const Case cases[] = {
        {R"({"tyres": [{"size": 1}, {"isUnlocked": "yes"}]})",
         R"(/Garage.json: tyres[1].isUnlocked: expected a boolean, found "yes")"},
        {R"({"tyres": [{"size": 1.5}]})",
         "/Garage.json: tyres[0].size: expected a 32-bit integer, found 1.5"},
        {R"({"tyres": [{"size": 3000000000}]})",
         "/Garage.json: tyres[0].size: expected a 32-bit integer, found 3000000000"},
        {R"({"tyres": [{"grip": 1e300}]})", "/Garage.json: tyres[0].grip: expected a finite 32-bit number"},
        {R"({"owner": 7})", "/Garage.json: owner: expected a string, found 7"},
        {R"({"spares": {}})", "/Garage.json: spares: expected an array, found {}"},
        {R"({"door": [1, 2]})", "/Garage.json: door: expected a vector [x, y, z], found [1,2]"},
        {R"({"finish": "Shiny"})",
         R"(/Garage.json: finish: expected one of "Matte", "Gloss", found "Shiny")"},
        {R"([1])", "/Garage.json: expected an object, found [1]"},
        {R"({"owner": "x",})", "/Garage.json: not valid JSON: parse error at line 1"},
        {R"({"tyres": [{"grip": 1e400}]})", "/Garage.json: not valid JSON: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        try {
            FromJson<Garage>(c.text, "/Garage.json");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonError& error) {
            // Stops the test unless there is exactly one fault, which also guards the index below.
            ASSERT_EQ(error.Faults().size(), 1u) << error.what();
            // Only the start is compared, so the cases can leave out the tail of a message, such
            // as the parser's own wording.
            EXPECT_TRUE(error.Faults()[0].message.starts_with(c.fault)) << error.what();
        }
    }
}

// Deep nesting would overflow the stack of whatever walks the tree (the fault message prints
// the value): it is refused as it is read, as deep as the limit still reads.
TEST(JsonTest, RefusesNestingDeeperThanTheLimit) {
    // The object is one level itself, so the arrays make up depth - 1: nested(3) gives {"spares":
    // [[]]}.
    const auto nested = [](int depth) {
        return R"({"spares": )" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    try {
        FromJson<Garage>(nested(kDeepestJsonNesting), "/Garage.json");
        ADD_FAILURE() << "a value at the deepest nesting allowed was read as fitting";
    } catch (const JsonError& error) {
        // The text parses at the limit, but spares holds integers, so the inner array is an
        // ordinary type fault. That tells it apart from a refusal for depth.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("spares[0]: expected a 32-bit integer"));
    }
    // One level too many tests the exact boundary; a million would exhaust the stack if anything
    // recursed before the refusal.
    for (const int depth : {kDeepestJsonNesting + 1, 1'000'000}) {
        try {
            FromJson<Garage>(nested(depth), "/Garage.json");
            ADD_FAILURE() << "no error for depth " << depth;
        } catch (const JsonError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "/Garage.json: not valid JSON: nested deeper than 64 levels");
        }
    }
}

TEST(JsonTest, MismatchKeepsTheMembersValue) {
    Garage garage;
    garage.door = {1, 2, 3};
    // A vector of the right length is read one component at a time, so the bad "x" keeps the old 2
    // while 4 and 6 are taken. The returned faults are not needed here.
    ReadJsonInto(R"({"owner": 7, "spares": "none", "door": [4, "x", 6]})", "g.json", garage);
    EXPECT_EQ(garage.owner, std::nullopt);
    EXPECT_EQ(garage.spares, std::nullopt);
    EXPECT_EQ(garage.door, glm::vec3(4, 2, 6));
}

TEST(JsonTest, ReportsEveryFaultOfOneRead) {
    Garage garage;
    // Report turns an unknown member into a fault; the Tyre read above skips such members without
    // one.
    const auto faults = ReadJsonInto(R"({"owner": 1, "finish": 2, "unknown": 3})", "a.json", garage,
                                     JsonUnknownMembers::Report);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].path, "owner");
    // The path holds the bare member name, while the message repeats it after the file name.
    EXPECT_EQ(faults[2], (JsonFault{"unknown", "a.json: unknown: unknown member, value 3"}));
}

TEST(JsonTest, RefusesToWriteTextThatIsNotUtf8) {
    Tyre tyre;
    // The byte 0xff cannot occur anywhere in UTF-8.
    tyre.Name = std::string("\xff");
    EXPECT_THROW(ToJson(tyre), JsonError);
}

}  // namespace
