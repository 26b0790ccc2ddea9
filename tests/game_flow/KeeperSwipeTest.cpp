#include "FlowFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/physics/Collision.hpp"
#include "game/flow/DemoGoalKeeper.hpp"
#include "game/flow/KeeperSwipe.hpp"
#include "game/flow/ScreenSide.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/shared/RunAfter.hpp"
#include "game/shared/TurnReset.hpp"

namespace {

// The player in goal in the real "player-keeps" scene at the player's pacing; the test kicks.
class KeeperSwipe : public FlowFixture {
protected:
    KeeperSwipe() : FlowFixture("player-keeps") {
        auto& controller = *world().findComponent<game::DemoGoalKeeper>();
        controller.AutoShoot(false);
        game::RunAfter::removeTasks(controller.sceneObject());
        contact = game::moments::Shoot::EventOnCollisionEnter.subscribe([this](const engine::Collision& c) {
            if (c.object && c.object->compareTag("Player")) touched = true;
        });
    }
    ~KeeperSwipe() override { game::moments::Shoot::EventOnCollisionEnter.unsubscribe(contact); }

    game::GoalKeeper& keeper() { return *game::GoalKeeper::share; }
    glm::vec3 keeperAt() { return keeper().sceneObject().position(); }

    // A computer kick from straight out to one side of the goal, with no bend; where it is aimed.
    glm::vec3 kick(game::Direction side, float curveLevel = 1.0f, float difficulty = 0.5f, unsigned seed = 7) {
        world().random().seed(seed);
        world().service<game::TurnReset>().run(glm::vec2{0.0f, -20.0f});
        game::SlowMotion::share->setEnabled(false);
        frames(1);
        touched = false;
        striker().shoot(side, curveLevel, difficulty);
        return striker()._debugPath.front();
    }
    // A swipe of this vector in the screen's lower quarter, over three frames.
    void swipe(glm::vec2 vector) {
        const glm::vec2 press{320.0f - 0.5f * vector.x, 240.0f - 0.5f * vector.y};
        world().input().pressPointer(press);
        frames(1);
        world().input().movePointer(press + vector);
        frames(1);
        world().input().releasePointer();
        frames(1);
    }
    glm::vec2 swipeAt(glm::vec3 aim) {
        return game::KeeperSwipe::swipeToward(aim, 960.0f, keeperAt(), game::plusXIsScreenRight(keeperAt()));
    }
    // Plays to the verdict: whether the ball was kept out after meeting the keeper.
    bool saved() {
        EXPECT_TRUE(untilVerdict(600));
        return touched && !lines("GoalDetermine.EventFinishShoot").back()["isGoal"].get<bool>();
    }
    std::string state() { return std::string(keeper().animator()->currentStateName()); }

    bool touched = false;
    engine::Event<const engine::Collision&>::Token contact;
};

} // namespace

// A swipe commits the kick's one dive to its side and height; the same swipe mirrored dives
// mirrored; a second swipe changes nothing; with no swipe the player's keeper never dives.
TEST_F(KeeperSwipe, ASwipeCommitsTheKicksOneDiveWhereItPoints) {
    for (const float across : {-150.0f, 150.0f}) {
        SCOPED_TRACE(across);
        kick(game::Direction::Left);
        frames(18);
        const glm::vec3 at = keeperAt();
        swipe({across, 60.0f});
        const glm::vec3 told = keeper().toldPoint().value_or(glm::vec3{-99.0f});
        // The view from behind the goal turns the screen's right toward -x.
        EXPECT_EQ(told.x<at.x, across> 0.0f) << "toward the swipe's side of the screen";
        EXPECT_NEAR(std::abs(told.x - at.x), 1.5f, 0.05f);
        EXPECT_NEAR(told.y, game::KeeperSwipe::kHipHeight + 0.6f, 1e-3f);
        swipe({-across, -60.0f});
        EXPECT_EQ(keeper().toldPoint(), told) << "one dive per kick";
        bool dived = false;
        while (!untilVerdict(1))
            dived = dived || state().starts_with("save");
        EXPECT_TRUE(dived);
    }
    kick(game::Direction::Left);
    while (!untilVerdict(1))
        EXPECT_FALSE(state().starts_with("save")) << "the player's keeper never dives by himself";
}

// A dive swiped toward where the ball is aimed reaches it; one swiped toward the other side does not.
TEST_F(KeeperSwipe, ADiveSavesOnlyOnTheSideTheSwipePoints) {
    for (const bool toward : {true, false}) {
        SCOPED_TRACE(toward ? "toward" : "away");
        const glm::vec3 aim = kick(game::Direction::Right, 1.0f, 0.0f, 1);
        frames(18);
        const glm::vec3 at = keeperAt();
        const glm::vec3 point = toward ? aim : glm::vec3{2.0f * at.x - aim.x, aim.y, aim.z};
        swipe(swipeAt(point));
        EXPECT_EQ(saved(), toward) << "aimed " << aim.x << " " << aim.y << " from " << at.x;
    }
}

// A dive swiped an arm's length off where the ball crosses still gets a glove or the body to it:
// the player's keeper slides and reaches as the best computer keeper does, from where he was told.
TEST_F(KeeperSwipe, ADiveSwipedNearTheBallStretchesToIt) {
    for (const glm::vec2 off : {glm::vec2{-0.9f, 0.0f}, glm::vec2{0.0f, -0.9f}, glm::vec2{0.0f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << off.x << " " << off.y);
        const glm::vec3 aim = kick(game::Direction::Right, 1.0f, 0.5f, 3);
        frames(18);
        swipe(swipeAt(aim + glm::vec3{off, 0.0f}));
        EXPECT_TRUE(saved()) << "aimed " << aim.x << " " << aim.y << " from " << keeperAt().x;
    }
}

// Left and Right still walk the player's keeper, at a keeper's pace at the player's pacing.
TEST_F(KeeperSwipe, TheWalkIsAKeepersPace) {
    world().input().setTouchCount(1);
    const float start = keeperAt().x;
    game::GoalKeeperHorizontalFly::share->MoveGKToLeft();
    frames(30);
    EXPECT_NEAR(keeperAt().x - start, 2.5f * 0.5f, 2e-2f);
}

// A dive swiped just past the keeper on the side away from the ball does not stretch across his
// body to it: the reach from the told point is an arm's, not the width of the goal.
TEST_F(KeeperSwipe, ADiveSwipedJustToTheWrongSideDoesNotReachAcross) {
    // Kicks passing under 2 m beside the keeper, low and at the waist.
    for (const unsigned seed : {2u, 6u}) {
        for (const float wrong : {0.05f, 0.2f, 0.4f}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " told " << wrong << " m the wrong way");
            const glm::vec3 aim = kick(game::Direction::Right, 1.0f, 0.5f, seed);
            frames(18);
            const glm::vec3 at = keeperAt();
            ASSERT_LT(std::abs(aim.x - at.x), 2.3f);
            swipe(swipeAt({at.x + (aim.x > at.x ? -wrong : wrong), aim.y, aim.z}));
            EXPECT_FALSE(saved()) << "aimed " << aim.x << " " << aim.y << " from " << at.x;
        }
    }
}
