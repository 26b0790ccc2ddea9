/*
 * Sends balls into, beside and away from the goal and checks the verdict the judge reports, along
 * with the icon and area highlights it shows. Some tests swipe a real kick, while others arm the
 * judge by hand and set the ball's position and velocity, so that a boundary or a time limit can
 * be tested without a flight. Verdicts pile up during a test, so cases that share one compare
 * against a count taken beforehand. Times are given in frames, 60 to the second.
 */
#include "SwipeFixture.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <glm/geometric.hpp>

namespace {

class Judging : public SwipeFixture {
protected:
    Judging() { placeBall(0.0f, -11.0f); }

    game::GoalDetermine& judge() { return *game::GoalDetermine::share; }

    // Holds the ball still at a point with judging armed, as if a kick had just brought it there.
    void holdBallAt(glm::vec3 p, glm::vec3 velocity = glm::vec3(0.0f)) {
        // No kick happens here, so the judge has to be armed by hand. With gravity off the ball
        // keeps its height, or its straight course, through watches that last about a second.
        judge().eventShoot();
        ball().setUseGravity(false);
        ball().setPosition(p);
        ball().setVelocity(velocity);
    }
};

} // namespace

TEST_F(Judging, AGoalIntoEachAreaIsReportedWithThatArea) {
    struct Case {
        glm::vec2 at;
        const char* area;
    };
    // The mouth spans x from -3.66 to 3.66 and y from 0 to 2.44, so a corner needs a shot that is
    // both high and wide: (-3.1, 2.1) is one, while (-3.0, 0.8) is only Left.
    const Case cases[] = {{{0.0f, 2.1f}, "Top"},         {{-3.0f, 0.8f}, "Left"},       {{3.0f, 0.8f}, "Right"},
                          {{-3.1f, 2.1f}, "CornerLeft"}, {{3.1f, 2.1f}, "CornerRight"}, {{0.8f, 0.9f}, "Normal"}};
    for (const Case& c : cases) {
        placeBall(0.0f, -11.0f);
        const std::size_t before = verdicts().size();
        kickAt(c.at);
        // Waits up to five seconds but stops at the new verdict, so the next case starts from a
        // fresh turn.
        for (int i = 0; i < 300 && verdicts().size() == before; ++i)
            frames(1);
        ASSERT_EQ(verdicts().size(), before + 1) << c.area;
        EXPECT_TRUE(verdicts().back()["isGoal"].get<bool>()) << c.area;
        EXPECT_EQ(verdicts().back()["area"], c.area);
    }
}

TEST_F(Judging, AGoalShowsTheIconAndFlashesTheHighScoreAreas) {
    kickAt({-3.1f, 2.1f});
    untilVerdict();
    engine::SceneObject& icon = *world().find("GoalIcon");
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(judge()._matCenter->mainTexture(), judge()._centerCritical);
    // The shot went into the left corner, yet the top highlight is lit too: a corner goal lights
    // more than its own area.
    EXPECT_TRUE(judge()._effectTop->enabled());
    frames(30); // half a second: the icon has faded in and grown
    EXPECT_GT(icon.localScale().x, 0.7f);
    frames(100); // past two seconds: everything is over
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_FALSE(judge()._effectCornerLeft->enabled());
}

TEST_F(Judging, ANewTurnBeforeTheFlashEndsClearsEveryHighlight) {
    kickAt({-3.1f, 2.1f});
    untilVerdict();
    ASSERT_EQ(verdicts().back()["area"], "CornerLeft");
    frames(40); // the corners hold their glow until the flash ends, two seconds on
    ASSERT_TRUE(judge()._effectCornerLeft->enabled());
    placeBall(0.0f, -11.0f);        // the next turn
    for (int i = 0; i < 120; ++i) { // and past where the old flash would have ended
        frames(1);
        for (const auto* effect : {&judge()._effectTop, &judge()._effectLeft, &judge()._effectRight,
                                   &judge()._effectCornerLeft, &judge()._effectCornerRight})
            ASSERT_FALSE((*effect)->enabled()) << (*effect)->sceneObject().name() << " lit at frame " << i;
    }
    // A later goal flashes afresh.
    kickAt({3.1f, 2.1f});
    // The first goal's verdict is still in the list, so the wait is for a second one.
    for (int i = 0; i < 300 && verdicts().size() == 1; ++i)
        frames(1);
    ASSERT_EQ(verdicts().size(), 2u);
    EXPECT_TRUE(judge()._effectCornerRight->enabled());
}

TEST_F(Judging, AQuickSecondGoalKeepsItsIconForItsOwnSecond) {
    engine::SceneObject& icon = *judge()._prefabGoalSuccess;
    judge().setGoalSuccesIcon(game::Area::Top, {0.0f, 2.0f, 0.0f});
    frames(48); // 0.8 s
    judge().setGoalSuccesIcon(game::Area::Normal, {1.0f, 1.0f, 0.0f});
    // Now 66 frames, 1.1 s, after the first icon but only 0.3 s after the second. A hide left over
    // from the first would show here.
    frames(18); // past the end of the first icon's second
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(judge()._matCenter->mainTexture(), judge()._centerNormal);
    // Also 66 frames after the second icon, so its own second is over.
    frames(48);
    EXPECT_FALSE(icon.activeSelf());
}

TEST_F(Judging, TheMouthBoundariesAreOutsideTheGoalBox) {
    ball().setKinematic(true); // exactly where it is put: neither the ground nor a post may move it
    // These points lie behind the line at z = 0.5 and exactly on an edge of the mouth: ground,
    // left, right and top. The edges are exclusive, so none of them may count as a goal.
    const glm::vec3 outside[] = {{0.0f, 0.0f, 0.5f}, {-3.66f, 1.0f, 0.5f}, {3.66f, 1.0f, 0.5f}, {0.0f, 2.44f, 0.5f}};
    for (glm::vec3 p : outside) {
        holdBallAt(p);
        // Three frames are far short of the one-second miss watch, so an empty list here means no
        // goal was seen, not that a miss is still to come.
        frames(3);
        EXPECT_TRUE(verdicts().empty()) << p.x << "," << p.y;
    }
    // Just inside both edges, 0.06 m from the post side and 0.04 m under the top, a single frame
    // is enough for the goal.
    holdBallAt({3.6f, 2.4f, 0.5f});
    frames(1);
    ASSERT_EQ(verdicts().size(), 1u);
    EXPECT_EQ(verdicts()[0]["area"], "CornerRight");
}

TEST_F(Judging, EachMissWatchGivesUpAfterOneSecond) {
    struct Case {
        const char* what;
        glm::vec3 at;
        glm::vec3 velocity;
    };
    const Case cases[] = {
        {"past the line beside the goal", {6.0f, 1.0f, 0.5f}, {0.0f, 0.0f, 0.0f}},
        {"coming back toward the kicker", {0.0f, 1.0f, -4.0f}, {0.0f, 0.0f, -3.0f}},
        {"rolling slowly off centre", {1.0f, 1.0f, -6.0f}, {0.0f, 0.0f, 0.5f}},
        {"flying wide and further out", {10.5f, 1.0f, -8.0f}, {2.0f, 0.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        const std::size_t before = verdicts().size();
        holdBallAt(c.at, c.velocity);
        // The two waits bracket the one-second limit: 55 frames are 0.92 s and 65 frames are 1.08
        // s.
        frames(55); // 0.92 s: still watching
        EXPECT_EQ(verdicts().size(), before) << c.what;
        frames(10);
        ASSERT_EQ(verdicts().size(), before + 1) << c.what;
        EXPECT_FALSE(verdicts().back()["isGoal"].get<bool>());
        EXPECT_EQ(verdicts().back()["area"], "None");
    }
}

TEST_F(Judging, AFastBallComingBackTowardTheMiddleIsStillWatched) {
    holdBallAt({10.5f, 1.0f, -10.0f}, {-2.0f, 0.0f, 4.0f});
    // In 1.5 s the ball moves about 3 m inward and 6 m forward, to roughly (7.5, -4). It is still
    // short of the line, and a one-second watch would have ended by now.
    frames(90);
    EXPECT_TRUE(verdicts().empty());
}

TEST_F(Judging, AGoalOffThePostCountsAsCornerLeftAtTheContactPoint) {
    // Just inside the right post: the ball clips its inner face and goes in.
    kickAt({3.58f, 1.0f});
    untilVerdict();
    ASSERT_EQ(verdicts().size(), 1u);
    ASSERT_TRUE(verdicts()[0]["isGoal"].get<bool>());
    // The position alone would be on the right side; the area recorded at the post contact takes
    // its place.
    EXPECT_EQ(verdicts()[0]["area"], "CornerLeft");
    const glm::vec3 icon = world().find("GoalIcon")->position();
    EXPECT_NEAR(icon.x, 3.66f, 0.05f) << "the icon stands where the ball met the post";
    EXPECT_NEAR(icon.z, 0.0f, 0.08f);
}

TEST_F(Judging, ANewShotReArmsAndPostContactsAreIgnoredWhileIdle) {
    judge().hitPole(game::Area::Top, {1, 1, 1});
    EXPECT_EQ(judge().poleArea(), game::Area::None) << "not armed yet";
    judge().eventShoot();
    judge().hitPole(game::Area::Top, {1, 1, 1});
    EXPECT_EQ(judge().poleArea(), game::Area::Top);
    // Arming again clears the recorded contact, so a post touched in one shot cannot decide the
    // area of the next.
    judge().eventShoot();
    EXPECT_EQ(judge().poleArea(), game::Area::None);
}
