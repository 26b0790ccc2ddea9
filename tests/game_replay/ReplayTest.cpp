#include "ReplayFixture.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/flow/AutoResetAfterShootFinish.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Wide of the right post, clear of the keeper: the ball crosses the goal line.
constexpr glm::vec2 kWide{4.8f, 1.0f};
// Low at the keeper's left: he dives for it.
constexpr glm::vec2 kAtKeeper{1.6f, 0.8f};
constexpr glm::vec2 kSpot{0.0f, -18.0f};

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

TEST_F(ReplayFixture, BallCaptureEndsAtTheNearLimitUnlessWhole) {
    struct Case {
        float controlLimit;
        bool fullRecord;
        float nearLimit;
    };
    for (const Case& c : {Case{0.0f, false, 0.0f}, Case{5.0f, false, -2.5f}, Case{0.0f, true, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "limit " << c.controlLimit << (c.fullRecord ? ", whole flight" : ""));
        shoot()._ballControlLimit = c.controlLimit;
        ballRecord().fullRecord = c.fullRecord;
        newTurn(kSpot);
        EXPECT_FLOAT_EQ(ballRecord().ballNearLimit(), c.nearLimit) << "set at every new turn";
        ASSERT_TRUE(kickToVerdict(kWide));
        frames(20);
        const auto& places = ballRecord().ballRecordPosRot;
        ASSERT_EQ(places.size(), ballRecord().ballRecordSpeed.size());
        ASSERT_GE(places.size(), 2u);
        EXPECT_EQ(places.front().speed, ballRecord().posBallReplay) << "from the launch spot";
        const auto reached =
            std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.speed.z >= c.nearLimit; });
        ASSERT_NE(reached, places.end());
        if (c.fullRecord) {
            EXPECT_TRUE(ballRecord().shouldCapture);
            EXPECT_GT(places.back().speed.z, c.nearLimit + 3.0f) << "on past the line";
        } else {
            EXPECT_FALSE(ballRecord().shouldCapture);
            EXPECT_EQ(reached + 1, places.end()) << "the first frame at the limit is the last";
        }
        // A new turn ends every capture.
        const std::size_t captured = places.size();
        newTurn(kSpot);
        frames(10);
        EXPECT_FALSE(ballRecord().shouldCapture);
        EXPECT_EQ(ballRecord().ballRecordPosRot.size(), captured);
    }
}

TEST_F(ReplayFixture, BallReplayFollowsItsPlacesThenFliesOnWithTheRecordedMotion) {
    newTurn(kSpot);
    ASSERT_TRUE(kickToVerdict(kWide));
    const std::vector<game::ShootRecord::BallDataRecord> places = ballRecord().ballRecordPosRot;
    const game::ShootRecord::BallDataRecord last = ballRecord().ballRecordSpeed.back();
    ASSERT_GT(places.size(), 10u);

    startReplay();
    // In the frame the keeper's replay starts the ball shows its first place: the launch spot.
    EXPECT_EQ(ballPosition(), places[0].speed);
    EXPECT_LT(glm::length(glm::vec2(ballPosition().x, ballPosition().z) - kSpot), 1e-3f);
    std::size_t replayed = 1;
    while (ballRecord().shouldReplay() && replayed < places.size() + 5) {
        frames(1);
        ASSERT_LT(replayed, places.size());
        EXPECT_EQ(ballPosition(), places[replayed].speed) << "frame " << replayed;
        ++replayed;
    }
    EXPECT_EQ(replayed, places.size()) << "one captured frame a frame, and the last ends it";
    EXPECT_FALSE(ball().isKinematic());
    EXPECT_EQ(ball().velocity(), last.speed);
    EXPECT_EQ(ball().angularVelocity(), last.angularSpeed);

    // The physics takes the ball on from its last place at that speed.
    frames(1);
    const glm::vec3 moved = ballPosition() - places.back().speed;
    EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(last.speed)), 0.999f);
    EXPECT_NEAR(glm::length(moved), glm::length(last.speed) * kFrame, 0.25f * glm::length(last.speed) * kFrame);
    frames(120);
    EXPECT_EQ(count("Shoot.EventShoot"), 1u) << "a replay is no kick";
    EXPECT_EQ(count("GoalDetermine.EventFinishShoot"), 1u);
}

TEST_F(ReplayFixture, KeeperReplayEndsWhenTheRecordedFrameTimesAddUp) {
    // Captured on frames of changing length, replayed on frames of another.
    newTurn(kSpot);
    const float steps[] = {1.0f / 60.0f, 1.0f / 24.0f, 1.0f / 90.0f};
    std::vector<float> fed; // the steps of the frames from the launch on
    const auto next = [&] {
        fed.push_back(steps[fed.size() % 3]);
        frames(1, fed.back());
    };
    const std::size_t before = count("GoalDetermine.EventFinishShoot");
    const game::SwipePlan swipe = game::SwipePlan::toward(shoot(), kAtKeeper);
    world().input().pressPointer(swipe.press);
    frames(1, kFrame);
    world().input().movePointer(swipe.release);
    next();
    ASSERT_TRUE(keeperRecord().shouldCapture) << "the launch frame is the first captured";
    world().input().releasePointer();
    while (count("GoalDetermine.EventFinishShoot") == before && fed.size() < 600)
        next();
    for (int i = 0; i < 30; ++i)
        next();
    const std::size_t captured = fed.size();
    ASSERT_EQ(keeperRecord()._deltaTimeRecord.size(), captured);

    startReplay();
    // The recording lasts to its last frame's time: the sum of every captured step but the last.
    EXPECT_NEAR(animator().recorderStopTime(), std::accumulate(fed.begin(), fed.end() - 1, 0.0f), 1e-4f);
    EXPECT_EQ(animator().playbackTime(), 0.0f);
    std::size_t shown = 1; // the starting frame showed the first
    float elapsed = 0.0f;  // the recorded steps of the frames shown so far
    while (keeperRecord().shouldReplay && shown < 2 * captured) {
        frames(1, 1.0f / 45.0f);
        elapsed += fed[shown - 1];
        if (keeperRecord().shouldReplay) {
            EXPECT_NEAR(animator().playbackTime(), elapsed, 1e-4f) << "frame " << shown;
        }
        ++shown;
    }
    EXPECT_EQ(shown, captured - 1) << "of " << captured << " captured frames";
    EXPECT_FALSE(animator().isInPlayback());
    EXPECT_EQ(levels().mode(), game::GoalKeeperLevel::Mode::AI);
}

TEST_F(ReplayFixture, NewTurnDuringAReplayStopsItAndGivesTheKeeperBack) {
    newTurn(kSpot);
    ASSERT_TRUE(kickToVerdict(kAtKeeper));
    const auto starts = [&] {
        const std::vector<std::string> log = logLines();
        return std::count(log.begin(), log.end(), "Start Record time : 0");
    };
    EXPECT_EQ(starts(), 1);
    startReplay();
    frames(10);
    ASSERT_TRUE(ballRecord().shouldReplay());
    EXPECT_TRUE(ball().isKinematic());
    EXPECT_EQ(levels().mode(), game::GoalKeeperLevel::Mode::Replaying);
    EXPECT_TRUE(animator().isInPlayback());

    const glm::vec2 spot{3.0f, -21.0f};
    world().service<game::TurnReset>().run(spot);
    EXPECT_FALSE(ballRecord().shouldReplay());
    EXPECT_FALSE(keeperRecord().shouldReplay);
    EXPECT_FALSE(ball().isKinematic());
    EXPECT_FALSE(animator().isInPlayback());
    EXPECT_EQ(levels().mode(), game::GoalKeeperLevel::Mode::AI);
    EXPECT_TRUE(startsWith(logLines().back(), "End Record time : "));
    // The animator is off over the next frame's end and back for the one after.
    frames(1);
    EXPECT_FALSE(animator().enabled());
    frames(1);
    EXPECT_TRUE(animator().enabled());
    frames(60);
    EXPECT_LT(glm::length(glm::vec2(ballPosition().x, ballPosition().z) - spot), 1e-3f) << "the ball stays on its spot";

    // The live keeper dives for the next kick, and the capture starts afresh.
    bool dived = false;
    const game::SwipePlan swipe = game::SwipePlan::toward(shoot(), kAtKeeper);
    world().input().pressPointer(swipe.press);
    frames(1);
    world().input().movePointer(swipe.release);
    frames(1);
    world().input().releasePointer();
    EXPECT_EQ(starts(), 2);
    EXPECT_LT(glm::length(glm::vec2(ballRecord().posBallReplay.x, ballRecord().posBallReplay.z) - spot), 1e-3f);
    for (int i = 0; i < 120; ++i) {
        frames(1);
        dived = dived || startsWith(std::string(animator().currentStateName()), "save");
    }
    EXPECT_TRUE(dived);

    // A new turn while the replay still waits to start: it does not start.
    panel().Replay();
    frames(30);
    newTurn(kSpot);
    frames(60);
    EXPECT_FALSE(keeperRecord().shouldReplay);
    EXPECT_FALSE(panel().isReplaying());
    EXPECT_EQ(levels().mode(), game::GoalKeeperLevel::Mode::AI);
}

namespace {

// On the keeper's own object, after every other component: sees the keeper between the
// replay's writes.
class KeeperWatch : public engine::Component {
public:
    int moved = 0;    // the keeper left the replayed place between two replay steps
    int advanced = 0; // the animator ran its own frame (root motion, IK) while replaying
    int offRecord = 0;
    int replayed = 0;

    void onPhysicsStep() override { check(); }
    void onFrame() override { check(); }
    void onRootMotion() override { advanced += replaying(); }
    void onIkPass(int) override { advanced += replaying(); }
    void onAfterFrame() override {
        const game::GoalKeeperRecord& record = *game::GoalKeeperRecord::share;
        const bool stepped = record.shouldReplay || wasReplaying_;
        wasReplaying_ = record.shouldReplay;
        if (!stepped || record._index == 0) return;
        ++replayed;
        const auto i = static_cast<std::size_t>(record._index - 1);
        if (sceneObject().position() != record.positionGK[i]) ++offRecord;
        if (!same(record.armLeft.bone3->localRotation(), record.boneLeftRecord[i].bone3.rot)) ++offRecord;
        if (!same(record.armRight.bone2->localRotation(), record.boneRightRecord[i].bone2.rot)) ++offRecord;
        written_ = sceneObject().position();
    }

private:
    // Rotations as set, give or take the rounding of storing them.
    static bool same(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f; }
    bool replaying() const { return game::GoalKeeperRecord::share->shouldReplay; }
    void check() {
        if (replaying() && sceneObject().position() != written_) ++moved;
    }
    glm::vec3 written_{0.0f};
    bool wasReplaying_ = false;
};

} // namespace

TEST_F(ReplayFixture, DuringTheReplayOnlyThePlaybackMovesTheKeeper) {
    newTurn(kSpot);
    ASSERT_TRUE(kickToVerdict(kAtKeeper));
    // The player keeps now, and holds the walk all through the replay.
    game::GoalKeeperHorizontalFly::share->IsAIControl(false);
    KeeperWatch& watch = keeper().sceneObject().addComponent<KeeperWatch>();
    world().input().setTouchCount(1);
    panel().Replay();
    for (int i = 0; i < 400 && (panel().isReplaying() || watch.replayed == 0); ++i) {
        game::GoalKeeperHorizontalFly::share->MoveGKToLeft();
        frames(1);
    }
    EXPECT_GT(watch.replayed, 60);
    EXPECT_EQ(watch.offRecord, 0) << "over " << watch.replayed << " frames";
    EXPECT_EQ(watch.moved, 0);
    EXPECT_EQ(watch.advanced, 0);

    // After it the player's keeper walks again.
    frames(2);
    const float x = keeperPosition().x;
    for (int i = 0; i < 30; ++i) {
        game::GoalKeeperHorizontalFly::share->MoveGKToLeft();
        frames(1);
    }
    EXPECT_GT(keeperPosition().x - x, 0.1f);
}

class ComputerKicksReplay : public ReplayFixture {
protected:
    ComputerKicksReplay() : ReplayFixture("computer-kicks") {}
};

TEST_F(ComputerKicksReplay, TheComputerDoesNotKickIntoAReplay) {
    // The computer kicks 1.5 s after every new turn; a replay's new turn is no turn to kick.
    std::size_t kicks = 0;
    for (int i = 0; i < 600 && kicks == 0; ++i) {
        frames(1);
        kicks = count("Shoot.EventShoot");
    }
    ASSERT_EQ(kicks, 1u);
    for (int i = 0; i < 600 && count("GoalDetermine.EventFinishShoot") == 0; ++i)
        frames(1);
    ASSERT_EQ(count("GoalDetermine.EventFinishShoot"), 1u);
    startReplay();
    int replayFrames = 0;
    while (panel().isReplaying() && replayFrames < 1200) {
        frames(1);
        ++replayFrames;
    }
    EXPECT_GT(replayFrames, 30) << "past the computer's kick, due half a second in";
    EXPECT_EQ(count("Shoot.EventShoot"), 1u);
    EXPECT_FALSE(panel().isReplaying());
}

TEST_F(ReplayFixture, BeforeTheFirstKickThereIsNothingToReplay) {
    newTurn(kSpot);
    const std::size_t turns = count("Shoot.EventDidPrepareNewTurn");
    const glm::vec3 spot = ballPosition();
    panel().Replay();
    frames(90);
    EXPECT_EQ(count("Shoot.EventDidPrepareNewTurn"), turns);
    EXPECT_FALSE(panel().isReplaying());
    EXPECT_EQ(levels().mode(), game::GoalKeeperLevel::Mode::AI);
    EXPECT_LT(glm::length(ballPosition() - spot), 0.06f) << "the ball only settles on its spot";
}

namespace {

// Each scene with a replay and a turn cycle of its own.
class SceneReplay : public ReplayFixture, public ::testing::WithParamInterface<const char*> {
protected:
    SceneReplay() : ReplayFixture(GetParam()) {}
    bool computerKicks() const { return std::string(GetParam()) != "swipe"; }
    float resetAfter() { return world().findComponent<game::AutoResetAfterShootFinish>()->resetAfter; }
    float now() { return world().time().time(); }
    // Frames until another line of `event`, at most `limit`: whether one came.
    bool until(const std::string& event, int limit = 900) {
        const std::size_t before = count(event);
        for (int i = 0; i < limit && count(event) == before; ++i)
            frames(1);
        return count(event) > before;
    }
};

} // namespace

TEST_P(SceneReplay, NoKickFallsInAReplaysTurnAndTheNextTurnFollowsItsEndAsAVerdict) {
    if (computerKicks()) {
        ASSERT_TRUE(until("Shoot.EventShoot")) << "the computer's first kick";
        ASSERT_TRUE(until("GoalDetermine.EventFinishShoot"));
    } else {
        newTurn(kSpot);
        ASSERT_TRUE(kickToVerdict(kAtKeeper));
    }
    // "Replay" late in the next turn: that turn's own kick falls due while the replay waits to
    // start, the replay's new turn's while it plays.
    ASSERT_TRUE(until("Shoot.EventDidPrepareNewTurn"));
    frames(54);
    const std::size_t kicks = count("Shoot.EventShoot");
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "played out");
        startReplay();
        if (stopped) {
            frames(10);
            panel().StopReplay();
        }
        for (int i = 0; i < 1200 && panel().isReplaying(); ++i)
            frames(1);
        ASSERT_FALSE(panel().isReplaying());
        const float end = now();
        ASSERT_TRUE(until("Shoot.EventDidPrepareNewTurn")) << "the turn cycle goes on";
        EXPECT_NEAR(now() - end, resetAfter(), 1.5f * kFrame);
        EXPECT_EQ(count("Shoot.EventShoot"), kicks) << "no kick in the replay's turn";
    }
    // The turn after the replay is a turn like any: the computer kicks in it.
    if (computerKicks()) {
        EXPECT_TRUE(until("Shoot.EventShoot", 120));
    }
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, SceneReplay, ::testing::Values("swipe", "computer-kicks", "player-keeps"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             std::string name = p.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
