#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/moments/GoalKeeper.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
} // namespace engine

namespace game {

// The keeper's mode: the AI or the player keeps goal at one of fourteen difficulty levels, or a
// replay plays the recorded keeper back. Applying a level sets the dive window factor, the fly
// distance, the walking speed and the pair of animation controllers that drive the keeper and
// its clone; the last level, 13, is the player-controlled keeper's. Replaying switches off
// everything that moves the keeper by itself.
class GoalKeeperLevel : public engine::Component, public moments::GoalKeeperLevel {
public:
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    enum class Mode { AI, Player, Replaying };

    GoalKeeperLevel();

    inline static engine::WorldSlot<GoalKeeperLevel> share;

    static constexpr int kHumanLevel = 13;

    // Scene data: one controller per level for the keeper and for the clone, and how surely the
    // level's hands go to the ball (a level without an entry reaches fully).
    std::vector<Controller> _animatorControllers;
    std::vector<Controller> _animatorControllerClones;
    std::vector<float> _handReach;
    engine::Handle<engine::Animator> _animator;

    void onSetUp() override;
    void onStart() override;

    void setLevel(int level);
    int getMaxLevel() const { return static_cast<int>(_levels.size()) - 1; }
    void setGKControlByHuman() { setLevel(kHumanLevel); }
    void setGKPreviousLevel() { setLevel(_previousLevel); }

    // The AI at the remembered level, or the player at the human level, when this switches who
    // keeps (or is the first say); then, every time, the lateral movement's control event. The
    // lateral movement's `IsAIControl` comes here.
    void setAIControl(bool value);
    bool isAIControl() const { return _isAIControl; }
    // While replaying, the recorded pose alone moves the keeper: no dive decision, walk, slide,
    // drift or placement. Levels and control may still change; leaving the replay returns to the
    // control and level in force.
    void setReplaying(bool replaying);
    Mode mode() const;

    int level() const { return _level; }
    int previousLevel() const { return _previousLevel; }

private:
    // The clone's animator, once the clone is there.
    void findCloneAnimator();

    std::optional<LevelGK> getLevelGK(int level) const;
    void applyLevel(const LevelGK& row, int level);

    std::vector<LevelGK> _levels;
    // The clone's animator, taken when the component starts or first needs it.
    engine::Handle<engine::Animator> _animatorClone;
    int _level = 0;
    int _previousLevel = 0;
    bool _isAIControl = false; // until the lateral movement's start hands the keeper to the AI
    bool _controlSet = false;  // someone has said who keeps
    bool _replaying = false;
};

} // namespace game
