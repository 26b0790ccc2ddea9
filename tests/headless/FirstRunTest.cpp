// A new player's first run, from a fresh data folder at the game's own pacing: through the consent
// form and the menus to the campaign's first level, kicking with straight swipes. What a player
// meets there decides whether they stay: a kick soon, no full-screen ad, and a first goal that is
// seen before any panel covers it.
#include "engine/core/World.hpp"
#include "game/kick/Shoot.hpp"
#include "game/kick/SwipePlan.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/TempDir.hpp"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// What the scripted player taps, in the order the screens come; each is tapped once it has been
// on screen for a moment, as a player reads before tapping.
constexpr std::array kTaps{"ConsentButton", "PlayButton", "ModeCampaign", "Level1"};
constexpr int kReadingFrames = 40;
// Aims inside the mouth, low to either side of the keeper, as a newcomer's straight swipes go.
constexpr std::array kAims{glm::vec2{-2.4f, 0.6f}, glm::vec2{2.4f, 0.6f}, glm::vec2{-1.8f, 1.4f},
                           glm::vec2{1.8f, 1.4f}};

struct FirstRun {
    std::optional<int> firstKick;  // frame of the first launch
    std::optional<int> firstGoal;  // frame the first "GOAL!" banner shows
    std::optional<int> winPanel;   // frame the win panel shows
    std::optional<int> fullScreen; // frame of the first full-screen ad or ad break
    std::optional<int> bannerGone; // first frame the goal's banner is no longer up, after it came
    int kicks = 0;
};

bool shown(engine::World& world, const char* name) {
    const engine::SceneObject* object = world.find(name);
    return object && object->activeInHierarchy();
}

FirstRun playFirstRun(const std::filesystem::path& dataFolder) {
    headless::Scenario scenario;
    scenario.scene = "consent";
    scenario.screen = {540, 960};
    scenario.frame = kFrame;
    scenario.frames = 60 * 120;
    headless::ScenarioSession session(scenario);
    session.useDataFolder(dataFolder);
    if (auto error = session.prepare()) {
        ADD_FAILURE() << *error;
        return {};
    }
    FirstRun run;
    std::size_t nextTap = 0;
    int seenFor = 0;
    int adFor = 0;
    int restFrames = 0;
    std::size_t linesRead = 0;
    while (!run.winPanel && session.step()) {
        engine::World& world = session.world();
        const int frame = session.frame();
        const auto& lines = session.trace().lines();
        for (; linesRead < lines.size(); ++linesRead) {
            const auto& line = lines[linesRead];
            const std::string event = line["event"];
            const std::string object = line.value("object", "");
            const std::string text = line.value("text", "");
            if (event == "Shoot.EventShoot" && !run.firstKick) run.firstKick = frame;
            if (event == "text" && object == "ResultBannerLabel" && !run.firstGoal && line["value"] == "GOAL!")
                run.firstGoal = frame;
            if (event == "text" && object == "ResultBannerLabel" && run.firstGoal && !run.bannerGone &&
                line["value"] != "GOAL!")
                run.bannerGone = frame;
            if (event == "shown" && object == "WinPanel") run.winPanel = frame;
            const bool adShown = text == "Showing interstitial ad." || text == "Showing app open ad." ||
                                 (event == "shown" && (object == "AdsBreak" || object == "AdFullScreen"));
            if (adShown && !run.fullScreen) run.fullScreen = frame;
        }
        // A full-screen ad is closed as a player closes it, once it has been seen.
        adFor = shown(world, "AdCloseButton") ? adFor + 1 : 0;
        if (adFor >= kReadingFrames) {
            session.act(headless::command::Click{0, "AdCloseButton"});
            adFor = 0;
        }
        if (nextTap < kTaps.size()) {
            seenFor = shown(world, kTaps[nextTap]) ? seenFor + 1 : 0;
            if (seenFor >= kReadingFrames) {
                session.act(headless::command::Click{0, kTaps[nextTap]});
                ++nextTap;
                seenFor = 0;
            }
            continue;
        }
        game::Shoot* shoot = game::Shoot::share.get();
        if (!shoot || shoot->isShoot() || shoot->kicksStopped()) {
            restFrames = 0;
            continue;
        }
        // The ball waits on its spot: a player looks, then swipes.
        if (++restFrames < kReadingFrames) continue;
        const game::SwipePlan swipe = game::SwipePlan::toward(*shoot, kAims[run.kicks % kAims.size()]);
        world.input().pressPointer(swipe.press);
        session.step();
        world.input().movePointer(swipe.release);
        session.step();
        world.input().releasePointer();
        ++run.kicks;
        restFrames = 0;
    }
    return run;
}

} // namespace

TEST(FirstRun, ANewPlayerKicksWithinTwentySecondsSeesNoFullScreenAdAndSeesTheFirstGoalBeforeThePanel) {
    testsupport::TempDir data;
    const FirstRun run = playFirstRun(data.path());
    ASSERT_TRUE(run.firstKick) << "no kick in two minutes";
    EXPECT_LE(*run.firstKick * kFrame, 20.0) << "the first kick came " << *run.firstKick * kFrame << " s after launch";
    EXPECT_FALSE(run.fullScreen) << "a full-screen ad at " << *run.fullScreen * kFrame << " s";
    ASSERT_TRUE(run.firstGoal) << "no goal in " << run.kicks << " kicks";
    ASSERT_TRUE(run.winPanel) << "level 1 was not won";
    EXPECT_GE((*run.winPanel - *run.firstGoal) * kFrame, 1.5) << "the win panel covered the goal's banner";
    if (run.bannerGone) {
        EXPECT_GE(*run.bannerGone, *run.winPanel) << "the banner went before the panel came";
    }
}
