#pragma once

#include "FlowFixture.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/kick/SwipePlan.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/wall/Wall.hpp"

#include <glm/vec2.hpp>
#include <string>

// A match scene ("duel" or "duel-2p") played kick by kick from a test.
class MatchFixture : public FlowFixture {
protected:
    // Through the middle of the mouth; and wide of the left post, a miss whoever keeps.
    static constexpr glm::vec2 kMiddle{0.0f, 1.0f};
    static constexpr glm::vec2 kWide{-7.0f, 1.0f};

    explicit MatchFixture(const std::string& scene) : FlowFixture(scene), keeper_(world().find("GoalKeeper")) {
        // No kick slowed: the match's waits run on the game clock either way, and a test plays
        // many kicks.
        game::SlowMotion::share->_slowMotionAfterCount = 1 << 30;
    }

    // What the kick of this turn meets: an empty goal (the keeper and any wall stood down) for a
    // sure goal, a board across the mouth for a sure miss, or the keeper (and wall) again.
    enum class Goal { Empty, Boarded, Kept };
    void goalFor(Goal goal) {
        keeper_->setActive(goal != Goal::Empty);
        if (goal == Goal::Empty) game::Wall::share->SetActiveWall(false);
        if (board_) board_->destroy();
        board_ = nullptr;
        if (goal != Goal::Boarded) return;
        board_ = &world().createObject("Board");
        board_->setTag("Obstacle");
        board_->setPosition({0.0f, 1.5f, -1.0f});
        board_->addComponent<engine::BoxCollider>().setSize({10.0f, 3.0f, 0.2f});
    }

    // A shown label's text.
    std::string text(const char* label) {
        const engine::TextLabel* found = engine::findWidget<engine::TextLabel>(world(), label);
        if (!found) ADD_FAILURE() << "no shown label " << label;
        return found ? found->text() : "";
    }
    bool resultShown() { return engine::findWidget<engine::TextLabel>(world(), "ResultText") != nullptr; }

    std::size_t turns() { return count("Shoot.EventDidPrepareNewTurn"); }
    std::size_t kicks() { return count("Shoot.EventShoot"); }
    // Frames until the next new turn or the result, at most `limit`: whether either came.
    bool untilNextTurn(int limit = 900) {
        const std::size_t before = turns();
        for (int i = 0; i < limit && turns() == before && !resultShown(); ++i)
            frames(1);
        return turns() > before || resultShown();
    }
    // The kicker's swipe through a point of the goal mouth (x across, y up), played to the
    // verdict: whether it was a goal.
    bool swipeAt(glm::vec2 goalPoint) {
        const game::SwipePlan swipe = game::SwipePlan::toward(striker(), goalPoint);
        world().input().pressPointer(swipe.press);
        frames(1);
        world().input().movePointer(swipe.release);
        frames(1);
        world().input().releasePointer();
        const std::size_t before = count("GoalDetermine.EventFinishShoot");
        EXPECT_TRUE(untilVerdict()) << "a verdict for the swipe";
        const auto verdicts = lines("GoalDetermine.EventFinishShoot");
        return verdicts.size() > before && verdicts.back()["isGoal"].get<bool>();
    }
    // Plays on to the verdict of a kick already under way (or coming): whether it was a goal.
    bool verdictIsGoal() {
        EXPECT_TRUE(untilVerdict()) << "a verdict";
        return lines("GoalDetermine.EventFinishShoot").back()["isGoal"].get<bool>();
    }

private:
    engine::SceneObject* keeper_;
    engine::SceneObject* board_ = nullptr;
};
