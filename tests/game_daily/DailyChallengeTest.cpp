/*
 * Plays the daily challenge in headless sessions and checks its kicks, verdicts, labels and stored
 * best, then tests the draw, the date parser and the menu entry on their own. In the fixture,
 * play() opens a new session for a date, swipes at one aim per kick, takes the verdict from the
 * finish event and returns a Played to compare. Sessions of one test share a store file, which is
 * how a best passes from one to the next. The game objects are reached through static share
 * pointers, so what a test reads after play() belongs to the session opened last.
 */
#include "game/daily/DailyChallenge.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/daily/DailyDate.hpp"
#include "game/daily/DailyDraw.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/wall/Wall.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "scenes/data/LevelTable.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/scenario/SceneSession.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::DailyDate;
using game::DailyDraw;
using game::DailyKick;

// Falls back to today after a bad text, because the expectation has already failed the test and a
// date must still be returned.
DailyDate dateOf(const char* text) {
    const auto date = DailyDate::parse(text);
    EXPECT_TRUE(date.has_value()) << text;
    return date.value_or(DailyDate::today());
}

// What one kick of a played challenge was: its spot, wall and keeper as the scene set them, and
// its verdict.
struct PlayedKick {
    // The ball's x and z on the ground, so spot.y holds a z, not a height.
    glm::vec2 spot;
    bool wall;
    int keeper;
    bool isGoal;
    // Stays -1 when no verdict came.
    int area;
    // Compares the floats exactly, so two runs count as equal when the ball stood on the very same
    // spot, not merely close to it.
    bool operator==(const PlayedKick&) const = default;
};

// The goals come from the challenge itself, score and best from the labels on screen, so the tests
// can hold one against the other.
struct Played {
    std::vector<PlayedKick> kicks;
    int goals = 0;
    bool resultShown = false;
    std::string score;
    std::string best;
};

// Aims that score from the near spots, that go wide, and that test the keeper.
constexpr glm::vec2 kScoring{2.9f, 0.4f};
constexpr glm::vec2 kWide{7.5f, 1.0f};
constexpr glm::vec2 kLow{-1.5f, 0.3f};

class DailyChallengeTest : public ::testing::Test {
protected:
    void open(const char* date) {
        session.reset(); // one world, one store connection at a time
        headless::Scenario scenario;
        scenario.scene = "daily";
        // A limit far beyond what the tests step through, since they advance the session
        // themselves with frames().
        scenario.frames = 1 << 30;
        scenario.date = date;
        session = std::make_unique<headless::ScenarioSession>(scenario);
        // The store goes in before prepare(), so the scene is set up with the file in use, and the
        // file lies in dir, so the next open() finds what this session kept.
        world().service<engine::StoreService>().use(engine::KeyValueStore::open(dir / "store.sqlite"));
        const auto error = session->prepare();
        ASSERT_FALSE(error.has_value()) << *error;
        frames(1);
        // share is dereferenced here, so this has to wait until the scene has been prepared.
        game::SlowMotion::share->_mode = "Never";
    }
    engine::World& world() { return session->world(); }
    engine::KeyValueStore& store() { return world().service<engine::StoreService>().store(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->step();
    }
    // A missing label gives a marker text instead of a null to dereference, so the comparison in
    // the test fails and shows why.
    std::string label(const char* name) {
        const auto* found = engine::findWidget<engine::TextLabel>(world(), name);
        return found ? found->text() : std::string("<no label>");
    }

    // The five kicks swiped at these aims, each played to its verdict and on to the next kick or
    // the result panel.
    Played play(const char* date, const std::vector<glm::vec2>& aims) {
        open(date);
        Played played;
        // Taken after open(), which destroys the world before; a reference from an earlier session
        // would dangle.
        game::DailyChallenge& daily = *game::DailyChallenge::share;
        std::optional<std::pair<bool, int>> verdict;
        const auto token = game::moments::GoalDetermine::EventFinishShoot.subscribe([&](bool isGoal, game::Area area) {
            verdict = {isGoal, static_cast<int>(area)};
        });
        for (const glm::vec2 aim : aims) {
            const game::Shoot& shoot = *game::Shoot::share;
            const glm::vec3 ball = shoot.ballObject()->position();
            const int kick = daily.kick();
            // Filled in before the swipe, while the ball still stands on its spot. The verdict
            // starts as no goal in area -1 and is overwritten when one arrives.
            PlayedKick entry{
                {ball.x, ball.z}, game::Wall::share->_isWall, game::GoalKeeperLevel::share->level(), false, -1};
            // Without this the verdict of the kick before would end the wait below at once and be
            // recorded again.
            verdict.reset();
            const game::SwipePlan swipe = game::SwipePlan::toward(shoot, aim);
            // Press, move and release are spread over frames so that the game sees each pointer
            // state; the frame after the release is the first one of the wait loop.
            world().input().pressPointer(swipe.press);
            frames(1);
            world().input().movePointer(swipe.release);
            frames(1);
            world().input().releasePointer();
            // Waits at most 900 frames, 15 s at 60 a second. It also stops if the challenge moves
            // to another kick without a verdict, which the next line then reports.
            for (int i = 0; i < 900 && daily.kick() == kick && !verdict; ++i)
                frames(1);
            EXPECT_TRUE(verdict.has_value()) << "no verdict for kick " << kick;
            if (verdict) std::tie(entry.isGoal, entry.area) = *verdict;
            // On to the next kick's placing, or the panel.
            for (int i = 0; i < 300 && daily.kick() == kick && !world().find("DailyResultPanel"); ++i)
                frames(1);
            // Added even without a verdict, so entry k always belongs to aim k.
            played.kicks.push_back(entry);
        }
        // The handler writes to a local of this function through a reference, so it must be gone
        // before play() returns.
        game::moments::GoalDetermine::EventFinishShoot.unsubscribe(token);
        frames(120);
        played.goals = daily.goals();
        played.resultShown = world().find("DailyResultPanel") != nullptr;
        played.score = label("DailyScoreLabel");
        played.best = label("DailyBestLabel");
        return played;
    }

    // Declared before the session and so destroyed after it: the session is gone before the folder
    // that holds its store. It lasts for one test, so no best leaks into another.
    testsupport::TempDir dir;
    std::unique_ptr<headless::ScenarioSession> session;
};

TEST_F(DailyChallengeTest, OneDatePlayedTwiceGivesTheSameKicksAndVerdicts) {
    const std::vector<glm::vec2> aims{kScoring, kWide, kLow, kScoring, kLow};
    const Played first = play("2025-03-14", aims);
    const Played second = play("2025-03-14", aims);
    ASSERT_EQ(first.kicks.size(), 5u);
    EXPECT_EQ(first.kicks, second.kicks);
    EXPECT_EQ(first.goals, second.goals);

    // Each kick stood where the date's draw put it, with its wall and keeper.
    const DailyDraw::Kicks drawn = game::DailyChallenge::share->kicks;
    int goals = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(first.kicks[k].spot.x, drawn[k].x);
        // The goal distance runs along negative z: a kick drawn at 20 stands at z = -20. The draw
        // is read from the second session, which is fair since both were opened on one date.
        EXPECT_FLOAT_EQ(first.kicks[k].spot.y, -drawn[k].distance);
        EXPECT_EQ(first.kicks[k].wall, drawn[k].wall);
        EXPECT_EQ(first.kicks[k].keeper, drawn[k].keeper);
        goals += first.kicks[k].isGoal;
    }
    EXPECT_FALSE(first.kicks[1].isGoal); // the wide one
    EXPECT_EQ(first.goals, goals);
    EXPECT_TRUE(second.resultShown);
    EXPECT_EQ(second.score, std::to_string(goals) + " of 5");
    // Both plays score the same, so the best kept by the first equals the second's own score.
    EXPECT_EQ(second.best, "Best on 2025-03-14: " + std::to_string(goals) + " of 5");
}

TEST_F(DailyChallengeTest, TheBestOfADateOnlyRisesAndOutlivesARestart) {
    const Played missed = play("2025-06-01", std::vector<glm::vec2>(5, kWide));
    EXPECT_EQ(missed.goals, 0);
    // The default of -1 tells a stored 0 from no entry at all: a challenge without a goal still
    // leaves a best.
    EXPECT_EQ(store().getInt("daily-best-2025-06-01", -1), 0);

    // A new session on the same store file, as the next launch of the game.
    const Played scored = play("2025-06-01", std::vector<glm::vec2>(5, kScoring));
    // With no goal here, the checks that follow could not tell a best that rose and stayed from
    // one that never changed.
    ASSERT_GT(scored.goals, 0);
    EXPECT_EQ(store().getInt("daily-best-2025-06-01"), scored.goals);

    // A third session with a lower score: the score label follows this play while the best label
    // and the store keep the higher one.
    const Played worse = play("2025-06-01", std::vector<glm::vec2>(5, kWide));
    EXPECT_EQ(worse.score, "0 of 5");
    EXPECT_EQ(worse.best, "Best on 2025-06-01: " + std::to_string(scored.goals) + " of 5");
    EXPECT_EQ(store().getInt("daily-best-2025-06-01"), scored.goals);
    // Another date keeps its own.
    EXPECT_FALSE(store().has("daily-best-2025-06-02"));
}

// The last ball does not fly on behind the result: it stands on its spot, and no swipe kicks it
// until "Play again".
TEST_F(DailyChallengeTest, TheResultStandsOverASettledBallThatNoSwipeKicks) {
    const Played played = play("2025-09-09", std::vector<glm::vec2>(5, kWide));
    ASSERT_TRUE(played.resultShown);
    const game::DailyKick& last = game::DailyChallenge::share->kicks.back();
    const game::Shoot& shoot = *game::Shoot::share;
    const glm::vec3 ball = shoot.ballObject()->position();
    EXPECT_NEAR(ball.x, last.x, 1e-3f);
    EXPECT_NEAR(ball.z, -last.distance, 1e-3f);

    // Counts launches by the event as well as by the ball's place below, so a kick that ended with
    // the ball put back would still be noticed.
    int launches = 0;
    const auto token = game::moments::Shoot::EventShoot.subscribe([&] { ++launches; });
    const game::SwipePlan swipe = game::SwipePlan::toward(shoot, kScoring);
    world().input().pressPointer(swipe.press);
    frames(1);
    world().input().movePointer(swipe.release);
    frames(1);
    world().input().releasePointer();
    frames(120);
    game::moments::Shoot::EventShoot.unsubscribe(token);
    EXPECT_EQ(launches, 0);
    EXPECT_NEAR(shoot.ballObject()->position().z, -last.distance, 1e-3f);
}

TEST(DailyDraw, DatesDrawTheirOwnKicksWithinTheCampaignsSlices) {
    const auto read = scenes::LevelTable::readFile(SETPIECE_SOURCE_DIR "/assets/config/levels.json", 12);
    ASSERT_TRUE(std::holds_alternative<scenes::LevelTable>(read));
    const auto& levels = std::get<scenes::LevelTable>(read).levels;

    // The same date must draw alike, while another day and the same day of another year must each
    // draw differently.
    EXPECT_EQ(DailyDraw::draw(dateOf("2025-03-14"), levels), DailyDraw::draw(dateOf("2025-03-14"), levels));
    EXPECT_NE(DailyDraw::draw(dateOf("2025-03-14"), levels), DailyDraw::draw(dateOf("2025-03-15"), levels));
    EXPECT_NE(DailyDraw::draw(dateOf("2025-03-14"), levels), DailyDraw::draw(dateOf("2026-03-14"), levels));

    // A year of dates: every kick within a level of its fifth of the table, the walls of the
    // second fifth sometimes up and sometimes down.
    std::vector<std::string> seen;
    int secondWalls = 0;
    for (int day = 0; day < 365; ++day) {
        char text[16];
        // Every month is cut to 28 days, so each text is a real date: day 27 is 2025-01-28, day 28
        // is 2025-02-01 and day 335 is 2025-12-28. Day 336 starts again at January, so the loop
        // covers 336 different dates.
        std::snprintf(text, sizeof text, "2025-%02d-%02d", day / 28 % 12 + 1, day % 28 + 1);
        const DailyDraw::Kicks kicks = DailyDraw::draw(dateOf(text), levels);
        for (std::size_t k = 0; k < 5; ++k) {
            const DailyKick& kick = kicks[k];
            bool fromItsSlice = false;
            // Each kick has six levels to draw from: kick 0 has levels 0 to 5, kick 1 has 6 to 11,
            // and kick 4 ends at 29, so the table needs at least 30.
            for (std::size_t i = k * 6; i < k * 6 + 6; ++i)
                fromItsSlice |= kick.level == levels[i];
            EXPECT_TRUE(fromItsSlice) << text << " kick " << k;
            EXPECT_GE(kick.distance, kick.level.nearest);
            EXPECT_LE(kick.distance, kick.level.farthest);
            EXPECT_GE(kick.x, kick.level.left);
            EXPECT_LE(kick.x, kick.level.right);
            EXPECT_EQ(kick.wall, kick.level.wall);
            EXPECT_EQ(kick.keeper, kick.level.keeper);
        }
        secondWalls += kicks[1].wall;
    }
    // Strictly between none and all: a draw stuck on one level of the slice would give 0 or 365.
    EXPECT_GT(secondWalls, 0);
    EXPECT_LT(secondWalls, 365);
}

TEST(DailyDraw, TheSeedIsTheHashOfTheDateText) {
    // 64-bit FNV-1a of "2025-03-14", worked out apart from the game: fixed, so that the kicks of a date never change
    // between builds.
    EXPECT_EQ(dateOf("2025-03-14").text(), "2025-03-14");
    EXPECT_EQ(dateOf("2025-03-14").seed(), 0x20a05c50fca16a32ull);
    // An empty table has no level to pick, and the draw must still return its kicks, with default
    // settings.
    const DailyDraw::Kicks kicks = DailyDraw::draw(dateOf("2025-03-14"), {});
    for (const DailyKick& kick : kicks)
        EXPECT_EQ(kick.level, game::LevelSetting{});
}

TEST(DailyDate, OnlyARealCalendarDateOfTheFormIsTaken) {
    for (const char* good : {"2025-03-14", "2024-02-29", "2000-01-01", "9999-12-31"})
        EXPECT_TRUE(DailyDate::parse(good).has_value()) << good;
    // The first five have the right shape but no such day, or lie before 2000. The rest break the
    // shape: short fields, slashes, spaces at either end, a letter, or a plus sign that a lenient
    // number parser would accept.
    for (const char* bad : {"2025-02-29", "2025-13-01", "2025-00-10", "2025-04-31", "1999-12-31", "25-03-14",
                            "2025-3-14", "2025/03/14", "2025-03-14 ", " 2025-03-14", "2025-03-1a", "+025-03-14", ""})
        EXPECT_FALSE(DailyDate::parse(bad).has_value()) << bad;
}

TEST(DailyDate, AScenarioDateThatIsNoDateIsRefusedInOneLine) {
    // These are raw JSON values with their own quotes, so the number, the null and the array test
    // the type and the two strings test the content.
    for (const char* value : {R"("2025-02-30")", R"("tomorrow")", "20250314", "null", R"(["2025-03-14"])"}) {
        const std::string text = std::string(R"({"scene": "daily", "frames": 1, "date": )") + value + "}";
        const auto parsed = headless::parseScenario(text, "s.json");
        ASSERT_TRUE(std::holds_alternative<headless::ScenarioError>(parsed)) << value;
        const std::string& message = std::get<headless::ScenarioError>(parsed).message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_TRUE(message.starts_with("s.json: date: expected a date YYYY-MM-DD from 2000 to 9999, not ")) << message;
    }
}

TEST(DailyMenu, TheMenuReachesTheChallengeByTapsAndShowsTheDatesBest) {
    const auto run = testsupport::runScenario(R"({
        "scene": "menu", "frames": 200, "date": "2025-03-14", "store": {"daily-best-2025-03-14": 3},
        "script": [
            {"frame": 2, "click": "PlayButton"},
            {"frame": 4, "click": "ModeDaily"}
        ]})");
    // The other alternative holds an error text, which is printed if the run failed.
    ASSERT_TRUE(std::holds_alternative<testsupport::TraceLines>(run)) << std::get<std::string>(run);
    const auto& lines = std::get<testsupport::TraceLines>(run);
    const auto scenes = testsupport::linesOf(lines, "scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "daily");
    // The flags gather over the whole trace, so the two lines may come in any order and among
    // others.
    bool stored = false, dated = false;
    for (const auto& line : lines) {
        stored |= line["event"] == "store" && line["key"] == "mode" && line["value"] == 6;
        dated |= line["event"] == "text" && line["object"] == "DailyDateLabel" && line["value"] == "Daily 2025-03-14";
    }
    EXPECT_TRUE(stored);
    EXPECT_TRUE(dated);

    // The entry itself, before and after a best was kept.
    for (const auto& [best, shows] :
         std::vector<std::pair<int, std::string>>{{-1, "Daily"}, {4, "Daily · best 4 of 5"}}) {
        headless::Scenario scenario;
        scenario.scene = "menu";
        scenario.frames = 2;
        scenario.date = "2025-03-14";
        // -1 stands for a store without entries. With a best of 4, the day before holds a 5, so a
        // label that read the wrong date would show it.
        if (best >= 0) scenario.store = nlohmann::json{{"daily-best-2025-03-14", best}, {"daily-best-2025-03-13", 5}};
        headless::ScenarioSession session(scenario);
        ASSERT_FALSE(session.prepare().has_value());
        session.step();
        // The mode panel is hidden until "Play".
        const engine::SceneObject* entry = nullptr;
        for (const auto& object : session.world().objects())
            if (object->name() == "ModeDaily") entry = object.get();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getComponent<engine::Button>()->label, shows);
    }
}

} // namespace
