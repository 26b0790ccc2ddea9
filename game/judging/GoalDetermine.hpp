#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/shared/Area.hpp"

#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class Material;
class MeshRenderer;
class SceneObject;
class Texture;
} // namespace engine

namespace game {

// Decides once per kick: goal (with the area entered) in the first frame the ball is inside the
// goal box, or miss after a second in a hopeless situation. Shows the goal icon and flashes the
// high-score areas on a goal.
class GoalDetermine : public engine::Component, public moments::GoalDetermine {
public:
    inline static engine::WorldSlot<GoalDetermine> share;

    engine::Handle<engine::SceneObject> _prefabGoalSuccess;
    engine::Handle<engine::SceneObject> _pointLeft;
    engine::Handle<engine::SceneObject> _pointRight;
    engine::Handle<engine::SceneObject> _pointUp;
    engine::Handle<engine::SceneObject> _pointDown;
    engine::Handle<engine::SceneObject> _pointBack;
    engine::Handle<engine::MeshRenderer> _areaTop;
    engine::Handle<engine::MeshRenderer> _areaCornerLeft;
    engine::Handle<engine::MeshRenderer> _areaCornerRight;
    engine::Handle<engine::MeshRenderer> _areaLeft;
    engine::Handle<engine::MeshRenderer> _areaRight;
    engine::Handle<engine::MeshRenderer> _effectTop;
    engine::Handle<engine::MeshRenderer> _effectLeft;
    engine::Handle<engine::MeshRenderer> _effectCornerLeft;
    engine::Handle<engine::MeshRenderer> _effectCornerRight;
    engine::Handle<engine::MeshRenderer> _effectRight;
    engine::Handle<engine::SceneObject> _poleLeft;
    engine::Handle<engine::SceneObject> _poleRight;
    std::shared_ptr<engine::Material> _matCenter;
    std::shared_ptr<engine::Texture> _centerNormal;
    std::shared_ptr<engine::Texture> _centerCritical;

    bool _goalCheck = false;

    void onSetUp() override;
    void onStart() override;
    void onDestroyed() override;
    void onFrame() override;

    void eventShoot();
    // A new turn: judging disarmed and what is left of the last goal's flash put out, so no
    // highlight carries into the next kick.
    void reset();
    void hitPole(Area poleArea, glm::vec3 contactPoint);

    void setGoalSuccesIcon(Area area, glm::vec3 position);
    void flashingHighScoreAreas();
    void onUpdateFlashing(float value);
    void completeFlashing();
    void onUpdateColor(float value);
    void complete1();
    void animationFinished();

    // Holds the goal icon up, at full strength once faded in, until the next turn: for a goal
    // whose moment must be seen before anything covers it. Asked for just before its goal is
    // judged (a trigger in the same frame's physics), it holds that goal's icon.
    void keepGoalIcon();
    bool goalIconKept() const { return _iconKept; }
    // Real time the last goal's icon went up; negative before any goal.
    double goalIconShownAt() const { return _iconShownAt; }

    // Armed, and the ball is on or past the goal-line plane out of the goal's reach: wide of the
    // posts or over the bar by more than the frame and the ball, or behind the net, where no
    // bounce can carry it in any more. Judging still waits out its watch before the miss.
    bool ballOutOfReach() const;

    Area poleArea() const { return _poleArea; }

private:
    void judge();
    void miss();
    Area areaAt(glm::vec3 p) const;
    void setEffectsEnabled(bool enabled);
    void setTintAlpha(engine::MeshRenderer& renderer, float alpha);

    engine::Handle<engine::SceneObject> _ball;
    Area _poleArea = Area::None;
    glm::vec3 _contactPointWithPole{0.0f};
    glm::vec3 _posPrev{0.0f};
    glm::vec3 _posCur{0.0f};
    float _count1 = 0.0f;
    float _count2 = 0.0f;
    float _count3 = 0.0f;
    float _distance = 10.0f;
    engine::TweenHandle _iconTween;
    engine::TweenHandle _fadeTween;
    engine::TweenHandle _flashTween;
    bool _iconKept = false;
    double _iconShownAt = -1.0;
    bool _fadingOut = false; // the icon's second half: fading away
};

} // namespace game
