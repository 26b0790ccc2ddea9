#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/shared/Area.hpp"

#include <string>
#include <string_view>

namespace engine {
class TextLabel;
}

namespace game {

// Tells the player what each kick came to: a banner for a short while after the verdict, and the
// session's score (goals of decided kicks and the current run of goals) when the scene shows one.
class ResultFeedback : public engine::Component {
public:
    engine::Handle<engine::TextLabel> _banner;
    engine::Handle<engine::TextLabel> _scoreLine; // absent: the scene keeps no score
    std::string _scorer = "Goals";                // the score line's first word: whose goals
    float _bannerTime = 1.2f;                     // game seconds the banner stays up; 0: until the next turn

    void onStart() override;
    void onDestroyed() override;
    void onFrame() override;

    void OnShoot();
    void OnBallHitGK();
    void OnFinishShoot(bool isGoal, Area area);
    void OnNewTurn();

    // The banner for a verdict: a goal off a post says so rather than naming the area it is
    // reported as; a miss after the keeper's touch is a save.
    static std::string_view bannerText(bool isGoal, Area area, bool offPost, bool keeperTouched);
    std::string scoreText() const;
    // The same, into `out` (cleared first): with room reserved, a verdict allocates nothing.
    void formatScore(std::string& out) const;

    int goals() const { return _goals; }
    int kicks() const { return _kicks; }
    int streak() const { return _streak; }

private:
    void hideBanner();

    bool _keeperTouched = false;
    float _bannerLeft = 0.0f;
    int _goals = 0;
    int _kicks = 0;
    int _streak = 0;
    std::string _scoreText; // reused for every verdict's score line
};

} // namespace game
