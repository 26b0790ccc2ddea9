#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/moments/GoalKeeper.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
} // namespace engine

namespace game {

// The keeper's fourteen difficulty levels. A level sets the dive window factor, the fly distance
// of the lateral movement and the pair of animation controllers that drive the keeper and its
// clone; the last level, 13, is the player-controlled keeper's.
class GoalKeeperLevel : public engine::Component, public moments::GoalKeeperLevel {
public:
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    GoalKeeperLevel();

    inline static engine::Handle<GoalKeeperLevel> share;

    static constexpr int kHumanLevel = 13;

    // Scene data: one controller per level for the keeper and for the clone.
    std::vector<Controller> _animatorControllers;
    std::vector<Controller> _animatorControllerClones;
    engine::Handle<engine::Animator> _animator;
    // The clone's controller, taken when the component starts.
    engine::Handle<engine::Animator> _animatorClone;

    void onSetUp() override;
    void onStart() override;

    void setLevel(int level);
    int getMaxLevel() const { return static_cast<int>(_levels.size()) - 1; }
    void setGKControlByHuman() { setLevel(kHumanLevel); }
    void setGKPreviousLevel() { setLevel(_previousLevel); }

    int level() const { return _level; }
    int previousLevel() const { return _previousLevel; }

private:
    std::optional<LevelGK> getLevelGK(int level) const;

    std::vector<LevelGK> _levels;
    int _level = 0;
    int _previousLevel = 0;
};

} // namespace game
