#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/shared/Area.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class TextLabel;
}

namespace game {

// Tells the player what each kick came to: a banner for a short while after the verdict (a ball
// gone past the goal line out of the goal's reach shows its miss at once, ahead of the verdict),
// and the session's score when the scene shows one: the kicker's goals of decided kicks and the
// current run of goals, or the keeper's saves.
class ResultFeedback : public engine::Component {
public:
    engine::Handle<engine::TextLabel> _banner;
    engine::Handle<engine::TextLabel> _scoreLine; // absent: the scene keeps no score
    std::string _scorer = "Goals";                // the score line's first word: whose goals
    bool _countSaves = false;                     // the line counts the keeper's saves: "Saves 3 / 5"
    float _bannerTime = 1.2f;                     // game seconds the banner stays up; 0: until the next turn
    // Asked at each launch: whether the player keeps goal against this kick, so that the banner
    // speaks for the keeper (a save celebrated, a goal conceded). Unset: it speaks for the kicker.
    std::function<bool()> _playerKeeps;

    void onStart() override;
    void onDestroyed() override;
    void onFrame() override;

    void OnShoot();
    void OnBallHitGK();
    void OnFinishShoot(bool isGoal, Area area);
    void OnNewTurn();

    // Keeps the banner of this kick up until the next turn, one shown later in the kick included.
    void keepBanner() { _bannerKept = true; }

    // The banner for a verdict: a goal off a post says so rather than naming the area it is
    // reported as; a miss after the keeper's touch is a save. For the keeper a goal is conceded.
    static std::string_view bannerText(bool isGoal, Area area, bool offPost, bool keeperTouched,
                                       bool forKeeper = false);
    std::string scoreText() const;
    // The same, into `out` (cleared first): with room reserved, a verdict allocates nothing.
    void formatScore(std::string& out) const;

    int goals() const { return _goals; }
    int kicks() const { return _kicks; }
    int streak() const { return _streak; }
    int saves() const { return _saves; }

private:
    void showBanner(bool isGoal, Area area);
    void hideBanner();

    bool _keeperTouched = false;
    bool _forKeeper = false; // this kick's banner speaks for the player in goal
    bool _kickOpen = false;  // launched and not yet decided
    bool _missShown = false; // this kick's miss went up ahead of its verdict
    bool _bannerKept = false;
    float _bannerLeft = 0.0f;
    int _goals = 0;
    int _kicks = 0;
    int _streak = 0;
    int _saves = 0;
    std::string _scoreText; // reused for every verdict's score line
};

} // namespace game
