#include "game/feedback/ResultFeedback.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/GoalKeeperMoments.hpp"
#include "game/moments/ShootMoments.hpp"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

constexpr glm::vec4 kGoalColour{1.0f, 0.84f, 0.2f, 1.0f};
constexpr glm::vec4 kSavedColour{0.55f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 kMissColour{0.92f, 0.92f, 0.92f, 1.0f};

// A goal in a high-scoring area, named as the kicker sees the goal mouth; the others go unnamed.
std::string_view highAreaBanner(Area area) {
    switch (area) {
    case Area::Top:
        return "GOAL! Top Centre";
    case Area::CornerLeft:
        return "GOAL! Top Left";
    case Area::CornerRight:
        return "GOAL! Top Right";
    default:
        return "GOAL!";
    }
}

void appendNumber(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

void ResultFeedback::onStart() {
    // Room for the longest texts, so a verdict's new ones fit where the last ones were.
    _scoreText.reserve(_scorer.size() + 48); // three whole numbers and the words between
    if (_scoreLine) _scoreLine->reserveText(_scoreText.capacity());
    if (_banner) _banner->reserveText(32);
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
    // Out of the goal's reach past the line, the miss is certain before judging's watch ends.
    if (_kickOpen && !_missShown && GoalDetermine::share && GoalDetermine::share->ballOutOfReach()) {
        _missShown = true;
        showBanner(false, Area::None);
        _bannerLeft = 0.0f; // up until the verdict, and its time from there
    }
    if (_bannerLeft <= 0.0f || _bannerKept) return;
    _bannerLeft -= world().time().deltaTime();
    if (_bannerLeft <= 0.0f) hideBanner();
}

void ResultFeedback::OnShoot() {
    _keeperTouched = false;
    _kickOpen = true;
    _missShown = false;
    _forKeeper = _playerKeeps && _playerKeeps();
}

void ResultFeedback::OnBallHitGK() {
    _keeperTouched = true;
}

void ResultFeedback::OnFinishShoot(bool isGoal, Area area) {
    _kickOpen = false;
    ++_kicks;
    if (isGoal) {
        ++_goals;
        ++_streak;
    } else {
        _streak = 0;
        if (_keeperTouched) ++_saves;
    }
    // A miss already shown stays as it is, for the banner's time from now.
    if (isGoal || !_missShown)
        showBanner(isGoal, area);
    else
        _bannerLeft = std::max(_bannerTime, 0.0f);
    if (_scoreLine) {
        formatScore(_scoreText);
        _scoreLine->setText(_scoreText);
    }
}

void ResultFeedback::OnNewTurn() {
    _kickOpen = false;
    _bannerKept = false;
    hideBanner();
}

void ResultFeedback::showBanner(bool isGoal, Area area) {
    if (!_banner) return;
    const bool offPost = isGoal && GoalDetermine::share && GoalDetermine::share->poleArea() != Area::None;
    // The keeper's triumph is the save; a goal against him is told plainly.
    if (_forKeeper)
        _banner->color = !isGoal && _keeperTouched ? kGoalColour : kMissColour;
    else
        _banner->color = isGoal ? kGoalColour : _keeperTouched ? kSavedColour : kMissColour;
    _banner->setText(bannerText(isGoal, area, offPost, _keeperTouched, _forKeeper));
    _bannerLeft = std::max(_bannerTime, 0.0f);
}

void ResultFeedback::hideBanner() {
    _bannerLeft = 0.0f;
    if (_banner) _banner->setText("");
}

std::string_view ResultFeedback::bannerText(bool isGoal, Area area, bool offPost, bool keeperTouched, bool forKeeper) {
    if (!isGoal) return keeperTouched ? "SAVED!" : "MISS";
    if (forKeeper) return "Conceded";
    if (offPost) return "GOAL! Off the post";
    return highAreaBanner(area);
}

std::string ResultFeedback::scoreText() const {
    std::string text;
    formatScore(text);
    return text;
}

void ResultFeedback::formatScore(std::string& out) const {
    out.clear();
    if (_countSaves) {
        out += "Saves ";
        appendNumber(out, _saves);
        out += " / ";
        appendNumber(out, _kicks);
        return;
    }
    out += _scorer;
    out += ' ';
    appendNumber(out, _goals);
    out += " / ";
    appendNumber(out, _kicks);
    out += "   Streak ";
    appendNumber(out, _streak);
}

} // namespace game
