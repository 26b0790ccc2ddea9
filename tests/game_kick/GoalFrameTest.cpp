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
