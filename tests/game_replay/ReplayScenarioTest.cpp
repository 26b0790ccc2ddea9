#include "game/replay/RecordDebug.hpp"
#include "game/replay/ShootRecord.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

struct Contact {
    int frame;
    std::string other;
};

} // namespace

// The example kick goes past the keeper into the net and is replayed through the scenario's
// call: once the replayed ball is the physics' again, it meets the ground and the net as the kick
// did, frame for frame, one fixed lag later.
TEST(ReplayScenario, ThePhysicsEndsTheReplayedKickAsItEndedTheKick) {
    auto parsed = headless::loadScenario(std::string(SETPIECE_SOURCE_DIR) + "/examples/replay.json");
    ASSERT_TRUE(std::holds_alternative<headless::Scenario>(parsed))
        << std::get<headless::ScenarioError>(parsed).message;
    headless::ScenarioSession session(std::get<headless::Scenario>(std::move(parsed)));
    ASSERT_FALSE(session.prepare().has_value());
    session.run();

    const auto shots = session.trace().linesOf("Shoot.EventShoot");
    ASSERT_EQ(shots.size(), 1u) << "the replay is no kick";
    const auto verdicts = session.trace().linesOf("GoalDetermine.EventFinishShoot");
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_TRUE(verdicts[0]["isGoal"].get<bool>());
    // The replay's new turn, the scenario's call of frame 100, and the one that follows its end.
    const auto turns = session.trace().linesOf("Shoot.EventDidPrepareNewTurn");
    ASSERT_GE(turns.size(), 3u);
    const int replayTurn = turns[turns.size() - 2]["frame"];
    ASSERT_EQ(replayTurn, 100);
    const int nextTurn = turns.back()["frame"];
    // The capture ended with the ball on the goal line: the frames after it are the physics'.
    const int launch = shots[0]["frame"];
    const int handOver = launch + static_cast<int>(game::ShootRecord::share->ballRecordPosRot.size()) - 1;

    // Before the replay starts, a second after its new turn, the ball only settles on its spot;
    // while it follows its recorded places it touches nothing.
    const int replayStart = replayTurn + static_cast<int>(game::RecordDebug::kReplayDelay * 60.0f);
    std::vector<Contact> kick, replay;
    for (const auto& line : session.trace().linesOf("Shoot.EventOnCollisionEnter")) {
        const int frame = line["frame"];
        const Contact c{frame, line["other"]};
        if (frame > handOver && frame < replayTurn) kick.push_back(c);
        if (frame > replayStart && frame < nextTurn) replay.push_back(c);
    }
    ASSERT_GE(kick.size(), 3u);
    ASSERT_GE(replay.size(), kick.size());
    const int lag = replay[0].frame - kick[0].frame;
    for (std::size_t i = 0; i < kick.size(); ++i) {
        EXPECT_EQ(replay[i].other, kick[i].other) << i;
        EXPECT_EQ(replay[i].frame - kick[i].frame, lag) << i;
    }
    bool net = false;
    for (const Contact& c : kick)
        net = net || c.other == "NetBack";
    EXPECT_TRUE(net) << "the kick ends in the net";
}
