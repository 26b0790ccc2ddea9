#include "SwipeFixture.hpp"

#include <glm/geometric.hpp>

namespace {

class GoalFrame : public SwipeFixture {
protected:
    struct Strike {
        bool goal = false;
        bool touchedFrame = false;
        float speedBefore = 0.0f;
        float speedAfter = 0.0f; // the fastest the ball went after the touch
        bool cameBack = false;   // moving away from the goal after the touch
    };

    // Kicks from `spot` at `aim` on the goal line and follows the ball to the verdict.
    Strike strike(glm::vec2 spot, glm::vec2 aim) {
        placeBall(spot.x, spot.y);
        const std::size_t verdictsBefore = verdicts().size();
        const std::size_t touchesBefore = poleTouches();
        kickAt(aim);
        Strike s;
        float lastSpeed = glm::length(ball().velocity());
        for (int i = 0; i < 400 && verdicts().size() == verdictsBefore; ++i) {
            frames(1);
            const float speed = glm::length(ball().velocity());
            if (!s.touchedFrame && poleTouches() > touchesBefore) {
                s.touchedFrame = true;
                s.speedBefore = lastSpeed;
            }
            if (s.touchedFrame) {
                s.speedAfter = std::max(s.speedAfter, speed);
                if (ball().velocity().z < 0.0f) s.cameBack = true;
            }
            lastSpeed = speed;
        }
        s.goal = verdicts().size() > verdictsBefore && verdicts().back()["isGoal"].get<bool>();
        return s;
    }

    std::size_t poleTouches() {
        std::size_t n = 0;
        for (const auto& line : session->trace().linesOf("Shoot.EventOnCollisionEnter"))
            if (line["other"].get<std::string>().rfind("Pole", 0) == 0 || line["other"] == "Crossbar") ++n;
        return n;
    }
};

} // namespace

// A ball that meets the frame head-on must bounce out as the physics gives it, not be pushed on
// into the goal by the kick's forward hold.
TEST_F(GoalFrame, AHeadOnStrikeOnAPostOrTheBarRebounds) {
    struct Case {
        const char* what;
        glm::vec2 spot;
        glm::vec2 aim;
    };
    const Case cases[] = {
        {"right post from 18 m", {3.72f, -18.0f}, {3.72f, 1.0f}},
        {"left post from 18 m", {-3.72f, -18.0f}, {-3.72f, 1.0f}},
        {"right post from the middle", {0.0f, -16.0f}, {3.72f, 0.8f}},
        {"bar just above its axis", {0.0f, -16.0f}, {0.0f, 2.53f}},
        {"bar off centre", {-4.0f, -16.0f}, {1.5f, 2.55f}},
        {"bar near the right corner", {5.0f, -16.0f}, {2.8f, 2.52f}},
    };
    for (const Case& c : cases) {
        const Strike s = strike(c.spot, c.aim);
        ASSERT_TRUE(s.touchedFrame) << c.what;
        EXPECT_FALSE(s.goal) << c.what;
        EXPECT_TRUE(s.cameBack) << c.what;
        EXPECT_FALSE(shoot().isShooting()) << c.what << ": the frame ends the kick";
        EXPECT_LE(s.speedAfter, s.speedBefore + 0.01f) << c.what << ": never faster than it came";
    }
}

// However a ball leaves the stadium, over a stand or a corner, it comes down on ground behind it
// and stays in the world, on every side.
TEST_F(GoalFrame, ABallFlungOverAStandLandsOnGroundBehindItAndStaysInTheWorld) {
    struct Case {
        const char* what;
        glm::vec3 from;
        glm::vec3 velocity;
    };
    const Case cases[] = {
        {"over the left stand", {-40.0f, 18.0f, -20.0f}, {-25.0f, 4.0f, 0.0f}},
        {"over the right stand", {40.0f, 18.0f, -20.0f}, {25.0f, 4.0f, 0.0f}},
        {"over the stand behind the kicker", {0.0f, 18.0f, -60.0f}, {0.0f, 4.0f, -25.0f}},
        {"over the stand behind the goal", {0.0f, 26.0f, 5.0f}, {0.0f, 4.0f, 25.0f}},
        {"over a corner", {-40.0f, 18.0f, -60.0f}, {-20.0f, 4.0f, -20.0f}},
    };
    for (const Case& c : cases) {
        placeBall(0.0f, -16.0f);
        ball().setKinematic(false);
        ball().setPosition(c.from);
        ball().setVelocity(c.velocity);
        float lowest = c.from.y;
        float farthest = 0.0f; // from the centre of the stands' ring
        for (int i = 0; i < 3600; ++i) {
            frames(1);
            lowest = std::min(lowest, ball().position().y);
            farthest = std::max(farthest, glm::length(glm::vec2(ball().position().x, ball().position().z + 28.0f)));
        }
        EXPECT_GT(farthest, 50.0f) << c.what << ": the ball did not leave the stadium";
        EXPECT_GT(lowest, 0.0f) << c.what << ": the ball's centre went below the ground";
        EXPECT_LT(std::abs(ball().position().x), 100.0f) << c.what;
        EXPECT_LT(std::abs(ball().position().z + 30.0f), 110.0f) << c.what;
    }
}
