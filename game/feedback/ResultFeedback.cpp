#include "game/feedback/ResultFeedback.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/moments/GoalDetermine.hpp"
#include "game/moments/GoalKeeper.hpp"
#include "game/moments/Shoot.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr glm::vec4 kGoalColour{1.0f, 0.84f, 0.2f, 1.0f};
constexpr glm::vec4 kSavedColour{0.55f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 kMissColour{0.92f, 0.92f, 0.92f, 1.0f};

// The high-scoring areas as the kicker sees the goal mouth; the others go unnamed.
const char* highAreaName(Area area) {
    switch (area) {
    case Area::Top:
        return "Top Centre";
    case Area::CornerLeft:
        return "Top Left";
    case Area::CornerRight:
        return "Top Right";
    default:
        return nullptr;
    }
}

} // namespace

void ResultFeedback::onStart() {
    moments::Shoot::EventShoot.add<&ResultFeedback::OnShoot>(this);
    moments::GoalKeeper::EventBallHitGK.add<&ResultFeedback::OnBallHitGK>(this);
    moments::GoalDetermine::EventFinishShoot.add<&ResultFeedback::OnFinishShoot>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&ResultFeedback::OnNewTurn>(this);
}

void ResultFeedback::onDestroyed() {
    moments::Shoot::EventShoot.remove<&ResultFeedback::OnShoot>(this);
    moments::GoalKeeper::EventBallHitGK.remove<&ResultFeedback::OnBallHitGK>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&ResultFeedback::OnFinishShoot>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&ResultFeedback::OnNewTurn>(this);
}

void ResultFeedback::onFrame() {
    if (_bannerLeft <= 0.0f) return;
    _bannerLeft -= world().time().deltaTime();
    if (_bannerLeft <= 0.0f) hideBanner();
}

void ResultFeedback::OnShoot() {
    _keeperTouched = false;
}

void ResultFeedback::OnBallHitGK() {
    _keeperTouched = true;
}

void ResultFeedback::OnFinishShoot(bool isGoal, Area area) {
    ++_kicks;
    if (isGoal) {
        ++_goals;
        ++_streak;
    } else {
        _streak = 0;
    }
    const bool offPost = isGoal && GoalDetermine::share && GoalDetermine::share->poleArea() != Area::None;
    if (_banner) {
        _banner->color = isGoal ? kGoalColour : _keeperTouched ? kSavedColour : kMissColour;
        _banner->setText(bannerText(isGoal, area, offPost, _keeperTouched));
        _bannerLeft = std::max(_bannerTime, 0.0f);
    }
    if (_scoreLine) _scoreLine->setText(scoreText());
}

void ResultFeedback::OnNewTurn() {
    hideBanner();
}

void ResultFeedback::hideBanner() {
    _bannerLeft = 0.0f;
    if (_banner) _banner->setText("");
}

std::string ResultFeedback::bannerText(bool isGoal, Area area, bool offPost, bool keeperTouched) {
    if (!isGoal) return keeperTouched ? "SAVED!" : "MISS";
    if (offPost) return "GOAL! Off the post";
    const char* name = highAreaName(area);
    return name ? std::string("GOAL! ") + name : "GOAL!";
}

std::string ResultFeedback::scoreText() const {
    return _scorer + " " + std::to_string(_goals) + " / " + std::to_string(_kicks) + "   Streak " +
           std::to_string(_streak);
}

} // namespace game
