/*
 * Plays campaign levels kick by kick and checks the rules around them: when a level is won or
 * failed, what it pays, which level comes next, when ads stop the clock and how odd stored values
 * are handled. Each test opens the scene on chosen store values, kicks toward or wide of the goal,
 * then compares labels, panels, clock and store. Some tests replace the targets by small ones to
 * end a level quickly, while others keep the shipped level table and compare the scene with it.
 * Ads run on the scene's own orchestrator, so tests that need the clock back must close them.
 */
#include "CampaignFixture.hpp"

#include "engine/core/SceneObject.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "game/ads/ADManager.hpp"
#include "game/ads/RewardManager.hpp"
#include "game/campaign/GoalCounter.hpp"
#include "game/campaign/KickCounter.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/wall/Wall.hpp"
#include "scenes/data/LevelTable.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using game::SoccerGameplay;

// The campaign's rules at the moments they were first timed: the classic pacing.
class CampaignLevel : public CampaignFixture {
protected:
    // Set in the constructor because open hands the flag to the scenario and a later change would
    // not reach the session.
    CampaignLevel() { classic = true; }
};

// One wide kick and three goals use four of the five kicks, so the win comes from the goals and
// not from reaching the limit.
TEST_F(CampaignLevel, ThreeGoalsWithinFiveKicksWinFiftyCoinsShownFromTheNextFrame) {
    open({{"coins", 1234}}, 3, 5);
    EXPECT_EQ(label("GoalTargetLabel"), "3");
    EXPECT_EQ(label("KickLimitLabel"), "5");
    EXPECT_EQ(label("CoinsLabel"), "1234");
    kick(kWide);
    EXPECT_EQ(label("KicksDoneLabel"), "1");
    EXPECT_EQ(label("GoalsLabel"), "0");
    for (int goal = 1; goal <= 3; ++goal) {
        kick(kScoring);
        EXPECT_EQ(label("GoalsLabel"), std::to_string(goal)) << "goal " << goal;
        EXPECT_EQ(label("KicksDoneLabel"), std::to_string(goal + 1)) << "a goal is a kick too";
    }
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_FALSE(shown("FailPanel"));
    EXPECT_FALSE(shown("PauseButton")) << "an ended level has nothing to pause";
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    EXPECT_EQ(logged("Game Complete!"), 1);
    EXPECT_EQ(store().getInt("coins"), 1284);
    // The store already holds 1234 + 50 = 1284, but the labels read it only on the next frame.
    frames(1);
    EXPECT_EQ(label("CoinsLabel"), "1284");
    EXPECT_EQ(label("WinCoinsLabel"), "1284");
    // The award is in the file, not only in this run.
    EXPECT_EQ(engine::KeyValueStore::open(dir / "store.sqlite")->getInt("coins"), 1284);
}

TEST_F(CampaignLevel, FiveKicksWithTooFewGoalsFailAndLeaveTheCoins) {
    open({{"coins", 1234}}, 3, 5);
    kick(kScoring);
    kick(kScoring);
    for (int i = 0; i < 2; ++i)
        kick(kWide);
    // Play goes on behind the pause panel: the last kick ends the level under it.
    SoccerGameplay::instance->pause_btn_click();
    // Steps count even while the break holds the clock, so 150 of them bring the ad on screen,
    // where it can be closed.
    frames(150);
    world().service<engine::AdNetworks>().closeAd(); // the interstitial the pause asked for
    frames(1);
    ASSERT_TRUE(shown("PausePanel"));
    // The fifth kick leaves two goals of three, so the limit decides the level.
    kick(kWide);
    EXPECT_EQ(label("KicksDoneLabel"), "5");
    EXPECT_EQ(label("GoalsLabel"), "2");
    EXPECT_TRUE(shown("FailPanel"));
    EXPECT_FALSE(shown("PausePanel")) << "the fail panel alone";
    EXPECT_FALSE(shown("PauseButton"));
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_EQ(logged("Game fail!"), 1);
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    // A few more frames give a late award the chance to show up before the balance is checked.
    frames(5);
    EXPECT_EQ(store().getInt("coins"), 1234);
    EXPECT_EQ(label("CoinsLabel"), "1234");
}

// The two targets differ, so each line can be told from the other.
TEST_F(CampaignLevel, TheCountersLogTheirTargetsAtStart) {
    open({}, 3, 5);
    EXPECT_EQ(logged("3"), 1);
    EXPECT_EQ(logged("5"), 1);
}

TEST_F(CampaignLevel, RestartKeepsTheLevelAndReloadsTheSceneWithTheClockRunning) {
    open({{"level", 2}}, 1, 2);
    kick(kWide);
    kick(kWide);
    ASSERT_TRUE(shown("FailPanel"));
    // The interstitial the fail asked for covers the panel until it is closed.
    frames(150);
    EXPECT_TRUE(world().service<engine::AdNetworks>().closeAd());
    // Loads are counted before the restart, so that exactly one more proves a single rebuild.
    const std::size_t loads = session->trace().linesOf("scene").size();
    SoccerGameplay::instance->restrat_btn_click();
    frames(2);
    const auto scenes = session->trace().linesOf("scene");
    ASSERT_EQ(scenes.size(), loads + 1) << "the scene is built again";
    EXPECT_EQ(scenes.back()["index"], scenes::SceneOrder::kCampaign);
    EXPECT_FALSE(shown("FailPanel"));
    EXPECT_EQ(label("KicksDoneLabel"), "0");
    EXPECT_EQ(store().getInt("level"), 2);
    // The fail had stopped the clock; a restart that left it at 0 would give a frozen level.
    EXPECT_EQ(world().time().timeScale(), 1.0f);
}

TEST_F(CampaignLevel, NextRaisesTheLevelByOneAndLoadsTheCampaignAgain) {
    open({{"level", 4}, {"coins", 0}}, 1, 3);
    kick(kScoring);
    ASSERT_TRUE(shown("WinPanel"));
    SoccerGameplay::instance->Next_btn_click();
    // The new level is stored at the click, before the loading panel has finished, so the rebuilt
    // scene finds 5.
    EXPECT_EQ(store().getInt("level"), 5);
    EXPECT_TRUE(shown("LoadingGamePlayPanel"));
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    const std::size_t loads = session->trace().linesOf("scene").size();
    // The load takes an unknown number of frames; the bound keeps a load that never comes from
    // hanging the test.
    for (int i = 0; i < 600 && session->trace().linesOf("scene").size() == loads; ++i)
        frames(1);
    const auto scenes = session->trace().linesOf("scene");
    ASSERT_EQ(scenes.size(), loads + 1);
    EXPECT_EQ(scenes.back()["index"], scenes::SceneOrder::kCampaign);
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_EQ(store().getInt("level"), 5);
    // The win paid its 50 once, and neither Next nor the reload paid again.
    EXPECT_EQ(store().getInt("coins"), 50);
}

TEST_F(CampaignLevel, LeavingAFailedLevelWhileItsLastBallFliesAtTheGoalScoresNothing) {
    // The last kick ends the level as it crosses the kick volume, on its way into the goal.
    open({{"coins", 10}}, 2, 2);
    // With two goals needed in two kicks, this miss makes the next kick the last one, whatever it
    // does.
    kick(kWide);
    kick(kScoring);
    ASSERT_TRUE(shown("FailPanel"));
    SoccerGameplay::instance->home_btn_click();
    EXPECT_TRUE(shown("LoadingPanel"));
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    // The ball flies on behind the loading bar until the menu replaces the scene.
    const std::size_t loads = session->trace().linesOf("scene").size();
    int loadingFrames = 0;
    // Checked before every frame, since a goal counted for just a moment during loading would be
    // missed by one check at the end.
    for (; loadingFrames < 600 && session->trace().linesOf("scene").size() == loads; ++loadingFrames) {
        EXPECT_EQ(label("GoalsLabel"), "0");
        EXPECT_FALSE(shown("WinPanel"));
        frames(1);
    }
    // Without this, a menu that loaded at once would skip the loop and prove nothing.
    EXPECT_GT(loadingFrames, 0) << "the ball flew on while the menu loaded";
    EXPECT_EQ(session->trace().linesOf("scene").back()["index"], scenes::SceneOrder::kMainMenu);
    EXPECT_EQ(store().getInt("coins"), 10);
}

// Pause asks the scene's ad orchestrator for an interstitial and play goes on behind the panel;
// once an interstitial has loaded, its break holds the clock until the ad is closed. A won level
// asks too.
TEST_F(CampaignLevel, PauseShowsItsPanelAndAsksForAnAdWithoutStoppingPlay) {
    open({}, 1, 3);
    frames(1);
    game::ADManager* ads = game::ADManager::instance.get();
    ASSERT_NE(ads, nullptr);
    ASSERT_FALSE(ads->adOf(game::ADManager::kInterstitial)) << "still loading: the request shows nothing";
    // With nothing loaded there is no break, so the panel opens and the clock stays at 1.
    SoccerGameplay::instance->pause_btn_click();
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    const float before = world().time().time();
    frames(3);
    EXPECT_GT(world().time().time(), before);
    SoccerGameplay::instance->resume_btn_click();
    EXPECT_FALSE(shown("PausePanel"));

    // A second's worth of frames lets the interstitial load, which makes the next pause behave
    // differently from the first.
    frames(60);
    ASSERT_TRUE(ads->adOf(game::ADManager::kInterstitial));
    SoccerGameplay::instance->pause_btn_click();
    frames(1);
    EXPECT_TRUE(shown("AdsBreak"));
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    // The break has to run out while the time scale is 0, so it cannot depend on game time.
    frames(150);
    auto& networks = world().service<engine::AdNetworks>();
    EXPECT_TRUE(networks.closeAd());
    frames(1);
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    SoccerGameplay::instance->resume_btn_click();
    // The closed ad is used up; these frames let another load before the win asks for it.
    frames(60);
    kick(kScoring);
    EXPECT_TRUE(shown("WinPanel"));
    frames(1);
    EXPECT_TRUE(shown("AdsBreak")) << "a won level asks too";
    frames(150);
    EXPECT_TRUE(networks.closeAd());
    frames(1);
    // After the pause the clock went back to 1, but here it was already 0 when the break began,
    // and closing the ad must not set an ended level running.
    EXPECT_EQ(world().time().timeScale(), 0.0f) << "the ended level's clock stays stopped";
}

// The win panel's offer: a rewarded ad watched to the end adds 500 coins, which its label and
// its caption show.
TEST_F(CampaignLevel, TheWinPanelsRewardedAdAdds500CoinsToItsLabel) {
    open({{"coins", 1234}}, 1, 3);
    // Lets the interstitial load before the win asks for it.
    frames(40);
    kick(kScoring);
    ASSERT_TRUE(shown("WinPanel"));
    frames(1);
    auto& networks = world().service<engine::AdNetworks>();
    frames(150);
    // It has to be out of the way before the rewarded ad is asked for.
    networks.closeAd(); // the interstitial the win asked for
    frames(40);
    EXPECT_EQ(label("WinCoinsLabel"), "1284");
    EXPECT_EQ(label("WinCoinsCaption"), "+50 coins, now");
    ASSERT_TRUE(shown("RewardPanel"));
    // Id 0 is the one that grants coins; it is set here directly, without a tap on the offer.
    game::RewardManager::instance->_ID = 0;
    game::ADManager::instance->Show_Orrin_Kestro_Reward_Ads();
    // Long enough for the break before the ad to pass, so that an ad is on screen to be watched.
    frames(200);
    ASSERT_NE(networks.onScreen(), nullptr);
    EXPECT_TRUE(networks.watchRewarded(true));
    frames(1);
    // 1234 + 50 for the win + 500 for the ad = 1784.
    EXPECT_EQ(label("WinCoinsLabel"), "1784");
    EXPECT_EQ(label("WinCoinsCaption"), "+550 coins, now") << "the level's 50 and the ad's 500";
    // Once granted, the offer goes away and cannot be taken again from this panel.
    EXPECT_FALSE(shown("RewardPanel"));
}

// Compares the scene with the shipped file itself, so the test holds when the levels are retuned.
TEST_F(CampaignLevel, ALevelOutsideTheTablesPlaysTheNearestOne) {
    struct Case {
        std::int64_t stored;
        int played;
    };
    const auto shipped =
        scenes::LevelTable::readFile(std::string(SETPIECE_SOURCE_DIR) + "/assets/config/levels.json", 12);
    // Throws if the file did not give a table, which fails the test here rather than in a later
    // comparison.
    const auto& levels = std::get<scenes::LevelTable>(shipped).levels;
    const int last = static_cast<int>(levels.size()) - 1;
    // Beyond an int too, as a file may hold it: 2^40 + 5 and -2^32 + 3, whose low 32 bits are 5 and 3.
    for (const Case c : {Case{last + 1, last}, Case{2147483647, last}, Case{-3, 0}, Case{last, last},
                         Case{1099511627781, last}, Case{-4294967293, 0}}) {
        // No targets are given, so the shipped ones are played.
        open({{"level", c.stored}});
        const auto& level = levels[static_cast<std::size_t>(c.played)];
        EXPECT_EQ(label("GoalTargetLabel"), std::to_string(level.goals)) << c.stored;
        EXPECT_EQ(label("KickLimitLabel"), std::to_string(level.kicks)) << c.stored;
        // The stored number itself must appear in the line, not one cut to an int. The case of the
        // last level lies inside the table and expects no such line.
        EXPECT_EQ(logged("\"level\" " + std::to_string(c.stored) + " lies outside the " +
                         std::to_string(levels.size()) + " levels; playing level " + std::to_string(c.played)),
                  c.stored == c.played ? 0 : 1)
            << c.stored;
        // The kick volume is placed 1 m goalward of the nearest spot, at z -13.8 for a nearest of
        // 14.8, so this shows that the spots come from the same level as the targets.
        EXPECT_NEAR(world().find("KickVolume")->position().z, -level.nearest + 1.0f, 1e-4f) << c.stored;
    }
}

// Next raises the stored number, not the nearest level that was played, and one more would not fit
// an int.
TEST_F(CampaignLevel, NextOnTheLargestLevelStaysThere) {
    open({{"level", 2147483647}}, 1, 2);
    kick(kScoring);
    SoccerGameplay::instance->Next_btn_click();
    EXPECT_EQ(store().getInt("level"), 2147483647);
}

// A balance the store file holds as another program or a hand edit left it. The balance is an
// int: beyond one it shows and grants at the nearest end; what is no number counts as no coins.
// Either is one warning, though the labels read the store every frame.
TEST_F(CampaignLevel, AStoredBalanceBeyondAnIntOrNoNumberShowsAndGrantsByTheBalancesRule) {
    // The win's 50 is added to the balance as limited: 2147483647 stays where it is, while
    // -2147483648 becomes -2147483598. 4294967346 is 2^32 + 50, so cutting it to 32 bits would
    // wrongly show 50.
    struct Case {
        const char* stored; // as SQL writes it
        const char* shown;
        std::int64_t afterWin;
    };
    for (const Case c : {Case{"2147483648", "2147483647", 2147483647}, Case{"4294967346", "2147483647", 2147483647},
                         Case{"1e30", "2147483647", 2147483647}, Case{"-1e30", "-2147483648", -2147483598},
                         Case{"'many'", "0", 50}, Case{"X'0032'", "0", 50}}) {
        // The session holds the store open, so it goes before its folder is deleted.
        session.reset();
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        // Opening the store once creates the file and its table for the insert below.
        ASSERT_NE(engine::KeyValueStore::open(dir / "store.sqlite"), nullptr);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "store.sqlite").c_str(), &db), SQLITE_OK);
        // Written as plain SQL because setInt could not store text, a blob or a real number.
        const std::string insert = std::string("INSERT INTO entries VALUES ('coins', ") + c.stored + ")";
        EXPECT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << c.stored;
        sqlite3_close(db);

        // No coins are passed, as that would overwrite the row just inserted.
        open({}, 1, 2);
        frames(2);
        EXPECT_EQ(label("CoinsLabel"), c.shown) << c.stored;
        kick(kScoring);
        ASSERT_TRUE(shown("WinPanel")) << c.stored;
        frames(2);
        // A separate connection reads the file, so the award must have been written there.
        EXPECT_EQ(engine::KeyValueStore::open(dir / "store.sqlite")->getInt("coins"), c.afterWin) << c.stored;
        EXPECT_EQ(label("WinCoinsLabel"), std::to_string(c.afterWin)) << c.stored;
        // Several frames have read the balance by now, so a warning for each read would count far
        // more than one.
        int warnings = 0;
        for (const auto& line : session->trace().linesOf("log"))
            warnings += line["level"] == "warning" &&
                        line["text"].get<std::string>().find("\"coins\" holds") != std::string::npos;
        EXPECT_EQ(warnings, 1) << c.stored;
    }
}

} // namespace

namespace {

// Places the ball eight times on each picked level, since a single placement could fall within the
// limits by chance.
TEST_F(CampaignLevel, EachLevelPlaysItsSpotsWallAndKeeper) {
    const auto shipped =
        scenes::LevelTable::readFile(std::string(SETPIECE_SOURCE_DIR) + "/assets/config/levels.json", 12);
    const auto& levels = std::get<scenes::LevelTable>(shipped).levels;
    // Picks the first level, the first one whose wall setting differs from it, and the last, so
    // that both settings are played when the table has both.
    std::vector<int> picked{0};
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].wall != levels[0].wall) {
            picked.push_back(static_cast<int>(i));
            break;
        }
    picked.push_back(static_cast<int>(levels.size()) - 1);
    for (int index : picked) {
        const scenes::Level& level = levels[static_cast<std::size_t>(index)];
        open({{"level", index}});
        frames(1);
        EXPECT_EQ(game::GoalKeeperLevel::share->level(), level.keeper) << index;
        EXPECT_TRUE(game::GoalKeeperHorizontalFly::share->IsAIControl()) << index;
        for (int turn = 0; turn < 8; ++turn) {
            // Turn 0 checks the placement the scene itself made; the other seven come from a
            // reset.
            if (turn > 0) {
                game::DemoShoot::share->Reset(true);
                frames(1);
            }
            // The ball lies on the negative z side, so -z is its distance, and the limits allow a
            // millimetre for rounding.
            const glm::vec3 ball = game::Shoot::share->ballObject()->position();
            EXPECT_GE(-ball.z, level.nearest - 1e-3f) << index;
            EXPECT_LE(-ball.z, level.farthest + 1e-3f) << index;
            EXPECT_GE(ball.x, level.left - 1e-3f) << index;
            EXPECT_LE(ball.x, level.right + 1e-3f) << index;
            const auto& wall = game::Wall::share->_bodies;
            // One active body counts as a standing wall, so a level without a wall must have none
            // active.
            const bool standing = std::any_of(wall.begin(), wall.end(),
                                              [](const auto& body) { return body && body->activeInHierarchy(); });
            EXPECT_EQ(standing, level.wall) << index << " turn " << turn;
        }
    }
}

} // namespace
