/*
 * Checks the reading of the level table and its use by the scenes. LevelTable::readFile() gives
 * either the table or a message, and the first tests feed it files written to a temporary
 * directory, comparing the values or the exact message. The last test goes through the scenes
 * instead: it puts a table into a copy of the assets, prepares the menu and the campaign on it,
 * and expects both to offer the same number of levels, with the shipped table standing in for one
 * that is refused.
 */
#include "scenes/data/LevelTable.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "game/campaign/LevelSetup.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/AssetCopy.hpp"
#include "tests/support/TempDir.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

using scenes::LevelTable;

constexpr int kShippedHighestKeeper = 12; // the shipped keeper table's last computer level

// The valid entry from which the other cases are made. Its values also have to fit each other:
// more kicks than goals, and a distance range no wider than 7 m.
constexpr const char* kGood = R"({"goals": 2, "kicks": 4, "distance": [14, 17], "across": [-3, 3], "wall": true,
                                  "keeper": 5})";

// Joins nothing and checks nothing: the caller supplies the commas, and an empty or faulty list is
// passed through for the fault cases.
std::string table(const std::string& levels) {
    return R"({"levels": [)" + levels + "]}";
}

TEST(LevelTable, AGoodEntryReadsAsWritten) {
    testsupport::TempDir dir;
    testsupport::writeBytes(dir / "levels.json", table(std::string(kGood) + "," + kGood));
    const auto read = LevelTable::readFile(dir / "levels.json", kShippedHighestKeeper);
    // On a refusal the variant holds the message, which is read only when this check fails.
    ASSERT_TRUE(std::holds_alternative<LevelTable>(read)) << std::get<std::string>(read);
    const auto& levels = std::get<LevelTable>(read).levels;
    ASSERT_EQ(levels.size(), 2u);
    // The second entry is the one examined, so reading must have gone past the first.
    const scenes::Level& l = levels[1];
    EXPECT_EQ(l.goals, 2);
    EXPECT_EQ(l.kicks, 4);
    // Exact comparison is sound here, since these small whole numbers have exact float values.
    EXPECT_EQ(l.nearest, 14.0f);
    EXPECT_EQ(l.farthest, 17.0f);
    EXPECT_EQ(l.left, -3.0f);
    EXPECT_EQ(l.right, 3.0f);
    EXPECT_TRUE(l.wall);
    EXPECT_EQ(l.keeper, 5);
}

TEST(LevelTable, EveryFaultIsOneLineNamingTheFileAndTheEntry) {
    struct Case {
        std::string text;
        std::string message; // after "<file>: "
    };
    const std::string g = kGood;
    // The good entry, then a copy with one value replaced.
    const auto with = [&](const std::string& key, const std::string& value) {
        // Working on parsed JSON lets the new value be of any type, such as 1 in place of a
        // boolean. The faulty entry is second, so the expected messages say levels[1] and prove
        // that the index is counted.
        nlohmann::json entry = nlohmann::json::parse(g);
        entry[key] = nlohmann::json::parse(value);
        return table(g + "," + entry.dump());
    };
    // Each text has one fault to report, except {"goals": 1}, which lacks several keys and must
    // still give a single line, naming "kicks". Some limits depend on a second value: 2 kicks are
    // within 2–100 but do not exceed the 2 goals, and [12, 20] is within 11–35 but spans 8 m. The
    // keeper's upper limit is the number handed to readFile(), so 13 is the first one refused.
    const Case cases[] = {
        {"[]", "expected an object holding only \"levels\""},
        {R"({"levels": [], "extra": 1})", "expected an object holding only \"levels\""},
        {table(""), "levels: expected a list of 1 to 1000 levels"},
        {table("3"), "levels[0]: expected an object, got 3"},
        {table(g + R"(,{"goals": 1})"), "levels[1]: missing \"kicks\""},
        {table(R"({"goals": 1, "kicks": 3, "distance": [12, 13], "across": [0, 0], "wall": false, "keeper": 0,
                   "striker": 1})"),
         "levels[0].striker: unknown key"},
        {with("goals", "0"), "levels[1].goals: expected a whole number 1–50, got 0"},
        {with("goals", "1.5"), "levels[1].goals: expected a whole number 1–50, got 1.5"},
        {with("kicks", "2"), "levels[1].kicks: must exceed \"goals\" (2), since at the classic pacing the last kick "
                             "ends the level before it can score"},
        {with("kicks", "101"), "levels[1].kicks: expected a whole number 2–100, got 101"},
        {with("distance", "[10, 12]"), "levels[1].distance[0]: expected a number 11–35, got 10"},
        {with("distance", "[20, 16]"), "levels[1].distance: the first value must not exceed the second, got [20,16]"},
        {with("distance", "[12, 20]"),
         "levels[1].distance: spots may lie at most 7.0 m apart in distance, got [12,20]"},
        {with("distance", "15"), "levels[1].distance: expected [low, high], got 15"},
        {with("across", "[-3, 3, 4]"), "levels[1].across: expected [low, high], got [-3,3,4]"},
        {with("across", "[-30, 3]"), "levels[1].across[0]: expected a number within ±20, got -30"},
        {with("wall", "1"), "levels[1].wall: expected true or false, got 1"},
        {with("keeper", "13"), "levels[1].keeper: expected a whole number 0–12, got 13"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        testsupport::writeBytes(dir / "levels.json", c.text);
        const auto read = LevelTable::readFile(dir / "levels.json", kShippedHighestKeeper);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        // The whole message is compared, so any change of wording in the reader has to be made
        // here as well.
        EXPECT_EQ(std::get<std::string>(read), (dir / "levels.json").string() + ": " + c.message) << c.text;
    }
}

TEST(LevelTable, AFileThatIsNoJsonIsRefusedByName) {
    testsupport::TempDir dir;
    // The text breaks off inside the list. What the parser says about it is left open; only the
    // file's name and the single line are required.
    testsupport::writeBytes(dir / "levels.json", "{\"levels\": [");
    const auto read = LevelTable::readFile(dir / "levels.json", kShippedHighestKeeper);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_NE(std::get<std::string>(read).find((dir / "levels.json").string()), std::string::npos);
    EXPECT_EQ(std::get<std::string>(read).find('\n'), std::string::npos);
}

TEST(LevelTable, TheShippedTableHasThirtyLevelsOrMore) {
    // Read from the source tree through a path set by the build, not from a copy.
    const auto read =
        LevelTable::readFile(std::string(SETPIECE_SOURCE_DIR) + "/assets/config/levels.json", kShippedHighestKeeper);
    ASSERT_TRUE(std::holds_alternative<LevelTable>(read)) << std::get<std::string>(read);
    EXPECT_GE(std::get<LevelTable>(read).levels.size(), 30u);
}

} // namespace

namespace {

// A scene on these assets, prepared: its builder has read what it reads.
std::unique_ptr<headless::ScenarioSession> sceneOn(const std::string& scene, const testsupport::AssetCopy& assets) {
    auto parsed = headless::parseScenario(R"({"scene": ")" + scene + R"(", "frames": 1})", "s.json");
    auto session = std::make_unique<headless::ScenarioSession>(std::get<headless::Scenario>(std::move(parsed)));
    // The root has to be set before prepare(), which builds the scene from the assets. The scene
    // is not run afterwards.
    session->world().resources().setRoot(assets.root());
    const auto error = session->prepare();
    EXPECT_FALSE(error) << *error;
    return session;
}

// The level selection's buttons, "Level1" to "LevelN", on every page.
std::size_t levelButtons(const engine::World& world) {
    std::size_t buttons = 0;
    // Goes through the world's objects and not the shown widgets, so buttons on folded pages are
    // counted too.
    for (const auto& object : world.objects()) {
        const std::string& name = object->name();
        // The length check is needed because all_of is true for an empty rest, which would count a
        // plain "Level". The digits rule out names such as "LevelProgressLabel" and
        // "LevelsPreviousButton".
        if (name.size() > 5 && name.starts_with("Level") &&
            std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            ++buttons;
    }
    return buttons;
}

} // namespace

TEST(LevelTable, TheMenuOffersExactlyTheLevelsTheCampaignPlays) {
    const auto levels = [](int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i ? "," : "") + std::string(kGood);
        return list;
    };
    // Counted from the file, so the cases that fall back to the shipped table hold when levels are
    // added to it.
    const std::size_t shipped =
        std::get<LevelTable>(
            LevelTable::readFile(engine::Resources().root() / "config/levels.json", kShippedHighestKeeper))
            .levels.size();
    struct Case {
        const char* what;
        std::optional<std::string> text; // none: no file
        std::size_t offered;
        bool refused; // the shipped table stands in
    };
    constexpr auto kMost = static_cast<std::size_t>(LevelTable::kMostLevels);
    // A refused file is dropped whole: the bare list has three good entries and offers none of
    // them, and one level past the most brings the shipped table, not a list cut to the limit.
    const Case cases[] = {
        {"three levels", table(levels(3)), 3, false},
        {"a bare list", "[" + levels(3) + "]", shipped, true},
        {"more than the menu once showed", table(levels(301)), 301, false},
        {"the most levels", table(levels(LevelTable::kMostLevels)), kMost, false},
        {"one past the most", table(levels(LevelTable::kMostLevels + 1)), shipped, true},
        {"no file", std::nullopt, shipped, true},
    };
    for (const Case& c : cases) {
        testsupport::AssetCopy assets;
        // The copy brings its own table, which must go first so that the case without a text
        // really has no file.
        std::filesystem::remove(assets.config("levels"));
        if (c.text) testsupport::writeBytes(assets.config("levels"), *c.text);
        // Capturing starts before either scene is prepared, since the lines counted below are
        // logged while they are built.
        engine::LogCapture log;
        const auto menu = sceneOn("menu", assets);
        EXPECT_EQ(levelButtons(menu->world()), c.offered) << c.what;
        const auto campaign = sceneOn("campaign", assets);
        const auto* setup = campaign->world().findComponent<game::LevelSetup>();
        ASSERT_TRUE(setup);
        EXPECT_EQ(setup->levels.size(), c.offered) << c.what;
        std::size_t lines = 0;
        for (const auto& line : log.lines())
            lines += line.text.find("levels.json") != std::string::npos;
        // The menu and the campaign each read the file for themselves, so a refusal gives 1 + 1
        // lines and a good table gives none.
        EXPECT_EQ(lines, c.refused ? 2u : 0u) << c.what << ": one line for each scene that read the file";
    }
}
