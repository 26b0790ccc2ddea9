/*
 * Checks how wins are remembered and how the menu's level selection shows them. The LevelRecord
 * tests win or fail a level in a campaign session; after a win that session is closed and a
 * separate menu session opens the same store file, so the file alone carries the record across.
 * The LevelProgress tests skip the play and seed the store through the scenario's JSON. Both read
 * the outcome from the level buttons, the ring around the next level and the progress label.
 */
#include "CampaignFixture.hpp"

#include "engine/store/StoreService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiLookup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/support/AssetCopy.hpp"

#include <optional>
#include <stdexcept>

namespace {

// The main menu's level selection on this store file (or the scenario's store), reached by taps.
std::unique_ptr<headless::ScenarioSession> levelScreen(const std::filesystem::path* storeFile,
                                                       const std::string& store = "{}",
                                                       const std::filesystem::path* assets = nullptr) {
    // The store text is spliced in as it stands, so it must be a JSON object. The two clicks go
    // through the main menu and then the mode choice, one frame apart.
    auto parsed = headless::parseScenario(R"({"scene": "menu", "frames": 4, "store": )" + store + R"(,
        "script": [{"frame": 1, "click": "PlayButton"}, {"frame": 2, "click": "ModeCampaign"}]})",
                                          "s.json");
    auto session = std::make_unique<headless::ScenarioSession>(std::get<headless::Scenario>(std::move(parsed)));
    // The store file and the asset root are swapped in before prepare(), because the scene is
    // built there from what they hold.
    if (storeFile) session->world().service<engine::StoreService>().use(engine::KeyValueStore::open(*storeFile));
    if (assets) session->world().resources().setRoot(*assets);
    const auto error = session->prepare();
    // The streamed part is evaluated only when the check fails, so an empty error is not
    // dereferenced.
    EXPECT_FALSE(error) << *error;
    session->run();
    return session;
}

// The button belongs to the session's world, so the reference must not outlive the session.
const engine::Button& levelButton(headless::ScenarioSession& session, int shown) {
    const std::string name = "Level" + std::to_string(shown);
    // The lookup passes over buttons on folded pages: a level on another page throws here although
    // its object exists.
    const auto* button = engine::findWidget<engine::Button>(session.world(), name);
    if (!button) throw std::runtime_error("no shown " + name);
    return *button;
}

std::string progressText(headless::ScenarioSession& session) {
    const auto* label = engine::findWidget<engine::TextLabel>(session.world(), "LevelProgressLabel");
    // A missing label gives a text that no test expects, so the comparison fails instead of a null
    // being read.
    return label ? label->text() : "(none)";
}

// The level buttons that are ringed.
std::vector<std::string> highlighted(headless::ScenarioSession& session) {
    std::vector<std::string> ringed;
    for (engine::UiWidget* widget : session.world().service<engine::UiSystem>().widgets())
        if (const auto* button = dynamic_cast<const engine::Button*>(widget); button && button->highlighted)
            ringed.push_back(button->sceneObject().name());
    return ringed;
}

class LevelRecord : public CampaignFixture {
protected:
    // One campaign session on the fixture's store file: `wide` misses, then the winning goal of a
    // one-goal level.
    void winAfter(int wide) {
        // Nine kicks leave room for the misses: the goal must come before the limit fails the
        // level.
        open({}, 1, 9);
        for (int i = 0; i < wide; ++i)
            kick(kWide);
        kick(kScoring);
        ASSERT_TRUE(shown("WinPanel"));
        session.reset(); // the game closes; the store file is all that stays
    }
};

} // namespace

TEST_F(LevelRecord, TheFewestKicksOfEveryWinShowOnTheLevelScreenAfterARestart) {
    const std::filesystem::path file = dir / "store.sqlite";
    {
        // This session ends with the block, before winAfter() plays on the same file.
        auto fresh = levelScreen(&file);
        EXPECT_EQ(levelButton(*fresh, 1).caption, "");
        EXPECT_FALSE(levelButton(*fresh, 1).face.has_value());
        EXPECT_EQ(progressText(*fresh), "0 of 30 done \xC2\xB7 next: 1");
    }
    struct Win {
        int kicks;
        const char* shown; // on "Level1" after the win
    };
    // The first win sets the record, a better one lowers it, a worse one leaves it.
    for (const Win& win :
         {Win{3, "\xE2\x9C\x93 3 kicks"}, Win{1, "\xE2\x9C\x93 1 kick"}, Win{2, "\xE2\x9C\x93 1 kick"}}) {
        SCOPED_TRACE(win.kicks);
        // The winning goal counts as a kick too: a win in 3 is two misses and the goal.
        winAfter(win.kicks - 1);
        // Keys count levels from 0 and buttons from 1, so this is the record of Level1. The wins
        // in 3, 1 and 2 kicks leave 3, 1 and 1 stored; the default of -1 would show a missing
        // record.
        EXPECT_EQ(engine::KeyValueStore::open(file)->getInt("fewest-kicks-0", -1), win.kicks < 3 ? 1 : 3);
        auto menu = levelScreen(&file);
        const engine::Button& done = levelButton(*menu, 1);
        EXPECT_EQ(done.caption, win.shown);
        EXPECT_TRUE(done.face.has_value()) << "marked done";
        EXPECT_TRUE(done.interactable()) << "and still playable";
        EXPECT_EQ(levelButton(*menu, 2).caption, "");
        EXPECT_EQ(highlighted(*menu), std::vector<std::string>{"Level2"});
        EXPECT_EQ(progressText(*menu), "1 of 30 done \xC2\xB7 next: 2");
    }
}

TEST_F(LevelRecord, AFailedLevelKeepsNoRecord) {
    // Both goals are needed from two kicks, so the single miss loses the level after a goal was
    // scored.
    open({}, 2, 2);
    kick(kScoring);
    kick(kWide);
    ASSERT_TRUE(shown("FailPanel"));
    EXPECT_FALSE(store().has("fewest-kicks-0"));
}

TEST(LevelProgress, TheNextLevelIsTheFirstNotWonOrTheStoredLevel) {
    struct Case {
        const char* what;
        const char* store;
        const char* next;
        int done;
    };
    std::string allWon;
    // One record for each of the 30 levels, keys 0 to 29. The expected names and counts below also
    // rest on a table of 30.
    for (int i = 0; i < 30; ++i)
        allWon += (i ? ", " : "") + std::string("\"fewest-kicks-") + std::to_string(i) + "\": 4";
    // Kept in a named string because the case below holds only a pointer into it.
    const std::string everyLevel = "{" + allWon + R"(, "level": 12})";
    // Without any record of a level in the table the stored level decides, held within the table:
    // 6 gives Level7, 99 gives Level30, -5 gives Level1. With some records the first gap wins over
    // the stored level, so records 0 and 2 give Level2 even at level 3. With all of them won the
    // stored level decides again.
    const Case cases[] = {
        {"a new player", "{}", "Level1", 0},
        {"progress from before the records", R"({"level": 6})", "Level7", 0},
        {"a level skipped", R"({"fewest-kicks-0": 2, "fewest-kicks-2": 3, "level": 3})", "Level2", 2},
        {"every level won", everyLevel.c_str(), "Level13", 30},
        {"a stored level past the table", R"({"level": 99})", "Level30", 0},
        {"a stored level below it", R"({"level": -5})", "Level1", 0},
        {"a record of other levels only", R"({"fewest-kicks-30": 1, "fewest-kicks--1": 1})", "Level1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto menu = levelScreen(nullptr, c.store);
        EXPECT_EQ(highlighted(*menu), std::vector<std::string>{c.next});
        // The text up to the first space is the count of levels done, "2" in "2 of 30 done".
        EXPECT_EQ(progressText(*menu).substr(0, progressText(*menu).find(' ')), std::to_string(c.done));
    }
}

TEST(LevelProgress, AHostileRecordReadsWithinRange) {
    // A negative record is shown as 0 kicks but still counts as a win, as the ring moves on to
    // Level3.
    auto menu = levelScreen(nullptr, R"({"fewest-kicks-0": -7, "fewest-kicks-1": 2147483647})");
    EXPECT_EQ(levelButton(*menu, 1).caption, "\xE2\x9C\x93 0 kicks");
    EXPECT_EQ(levelButton(*menu, 2).caption, "\xE2\x9C\x93 2147483647 kicks");
    EXPECT_EQ(highlighted(*menu), std::vector<std::string>{"Level3"});
}

TEST(LevelProgress, TheLevelScreenOpensOnThePageOfTheNextLevel) {
    // Declared before the menu so that it is destroyed after the session that reads from it.
    testsupport::AssetCopy assets;
    std::string levels;
    for (int i = 0; i < 45; ++i)
        levels += std::string(i ? "," : "") +
                  R"({"goals": 1, "kicks": 3, "distance": [14, 17], "across": [-3, 3], "wall": false, "keeper": 1})";
    testsupport::writeBytes(assets.config("levels"), R"({"levels": [)" + levels + "]}");
    auto menu = levelScreen(nullptr, R"({"level": 40})", &assets.root());
    EXPECT_EQ(highlighted(*menu), std::vector<std::string>{"Level41"});
    EXPECT_EQ(engine::findWidget<engine::Button>(menu->world(), "Level1"), nullptr) << "the first page is folded";
    auto* previous = engine::findWidget<engine::Button>(menu->world(), "LevelsPreviousButton");
    ASSERT_NE(previous, nullptr);
    previous->click();
    // The click is followed by one frame before the widgets are looked up again.
    menu->world().frame(1.0f / 60.0f);
    EXPECT_NE(engine::findWidget<engine::Button>(menu->world(), "Level1"), nullptr) << "one page back";
}
