#include "KeeperFixture.hpp"

#include "game/shared/TurnReset.hpp"

#include <glm/geometric.hpp>

namespace {

using Mode = game::GoalKeeperLevel::Mode;

class KeeperMode : public KeeperFixture {
protected:
    // A wide kick from the left: a live expert keeper walks toward it, dives, slides and drifts.
    static constexpr glm::vec2 kSpot{-4.0f, -16.0f};
    static constexpr glm::vec2 kWide{3.3f, 1.0f};

    KeeperMode() {
        levels().setLevel(12);
        newTurn(kSpot.x, kSpot.y);
    }

    void turnReset() {
        world().service<game::TurnReset>().run(kSpot);
        frames(1);
    }
    void setKeeperX(float x) {
        glm::vec3 p = keeperPosition();
        p.x = x;
        keeper().sceneObject().setPosition(p);
    }
};

} // namespace

TEST_F(KeeperMode, WhileReplayingNothingButThePoseMovesTheKeeper) {
    const glm::vec3 spot = keeperPosition();
    // Before every frame the test puts the keeper where a recorded pose would; after the frame
    // the keeper must still be there.
    float written = spot.x;
    int posed = 0;
    int moved = 0;
    const auto pose = [&] {
        if (keeperPosition().x != written) ++moved;
        written -= 0.004f;
        setKeeperX(written);
        ++posed;
    };

    // A replay that starts in the middle of a live dive: no more slide, and no drift after it.
    bool replaying = false;
    ASSERT_TRUE(shootAt(kWide, 400, [&] {
                    if (!replaying && animator().currentStateName() == "save") {
                        levels().setReplaying(true);
                        replaying = true;
                        written = keeperPosition().x;
                    }
                    if (replaying) pose();
                }).has_value());
    ASSERT_TRUE(replaying) << "the live keeper dived";
    EXPECT_EQ(levels().mode(), Mode::Replaying);
    for (int i = 0; i < 120; ++i) { // as long as the drift would last, and more
        pose();
        frames(1);
    }
    EXPECT_EQ(moved, 0) << "over " << posed << " frames";

    // The turn's reset leaves the keeper where the pose put it.
    turnReset();
    EXPECT_FLOAT_EQ(keeperPosition().x, written);

    // A whole kick while replaying: no walk toward it and no dive.
    bool dived = false;
    ASSERT_TRUE(shootAt(kWide, 400, [&] {
                    pose();
                    dived = dived || animator().currentStateName() == "save";
                }).has_value());
    for (int i = 0; i < 120; ++i) {
        pose();
        frames(1);
    }
    pose();
    EXPECT_EQ(moved, 0) << "over " << posed << " frames";
    EXPECT_FALSE(dived);

    // Back to the AI at its level: the next reset places the keeper and the same kick is dived for.
    levels().setReplaying(false);
    EXPECT_EQ(levels().mode(), Mode::AI);
    EXPECT_EQ(levels().level(), 12);
    turnReset();
    EXPECT_NEAR(glm::length(keeperPosition() - spot), 0.0f, 1e-5f);
    float farthest = 0.0f;
    dived = false;
    ASSERT_TRUE(shootAt(kWide, 400, [&] {
                    farthest = std::max(farthest, std::abs(keeperPosition().x - spot.x));
                    dived = dived || animator().currentStateName() == "save";
                }).has_value());
    EXPECT_TRUE(dived);
    EXPECT_GT(farthest, 0.3f) << "a live keeper walks and slides";
}

TEST_F(KeeperMode, LeavingAReplayReturnsToTheControlAndLevelInForce) {
    struct Case {
        bool aiControl;
        Mode mode;
        int level;
    };
    for (const Case& c : {Case{false, Mode::Player, 13}, Case{true, Mode::AI, 12}}) {
        fly().IsAIControl(c.aiControl);
        const std::size_t changes = count("GoalKeeperLevel.EventChangeLevel");
        const std::size_t controls = count("GoalKeeperHorizontalFly.EventChangeIsAIControl");
        levels().setReplaying(true);
        EXPECT_EQ(levels().mode(), Mode::Replaying);
        EXPECT_EQ(fly().IsAIControl(), c.aiControl) << "the striker still knows who keeps";
        levels().setReplaying(false);
        EXPECT_EQ(levels().mode(), c.mode);
        EXPECT_EQ(levels().level(), c.level);
        EXPECT_EQ(count("GoalKeeperLevel.EventChangeLevel"), changes) << "a replay changes no level";
        EXPECT_EQ(count("GoalKeeperHorizontalFly.EventChangeIsAIControl"), controls);
    }

    // Handed to the player during a replay: the level follows at once, the walk only after it.
    levels().setReplaying(true);
    fly().IsAIControl(false);
    EXPECT_EQ(levels().level(), 13);
    EXPECT_EQ(levels().mode(), Mode::Replaying);
    world().input().setTouchCount(1);
    const float start = keeperPosition().x;
    fly().MoveGKToLeft();
    frames(30);
    EXPECT_FLOAT_EQ(keeperPosition().x, start) << "no walk while replaying";
    levels().setReplaying(false);
    EXPECT_EQ(levels().mode(), Mode::Player);
    fly().MoveGKToLeft();
    frames(30);
    EXPECT_NEAR(keeperPosition().x - start, 1.04f * 0.5f, 2e-3f) << "the player's keeper walks again";
}
