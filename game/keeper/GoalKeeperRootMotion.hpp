#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/moments/LevelGK.hpp"

#include <optional>

namespace engine {
class Animator;
}

namespace game {

// Takes over the keeper's root motion: the clips' own displacement is never applied; instead
// the keeper walks sideways at the current level's speed while the "move" parameter says so,
// never out of the goal mouth.
// Until a level is applied it does not walk; while a replay plays, the keeper's mode disables it.
class GoalKeeperRootMotion : public engine::Component {
public:
    inline static engine::WorldSlot<GoalKeeperRootMotion> share;

    float baseSpeed = 0.4f;
    // The player's keeper at the player's pacing walks at a keeper's set-position shuffle (m/s),
    // not at a level's slow drift toward a target: enough to cover the goal from post to post
    // between kicks (under 3 s) and to shade a side, not to run down a shot in flight.
    float _playerPace = 2.5f;
    // A scene may keep the keeper from walking.
    bool _shouldMove = true;

    void onSetUp() override;
    void onStart() override;
    void onRootMotion() override;

    // The keeper's mode applies a level's walking speed here.
    void OnChangeLevel(LevelGK newLevel, int level);

private:
    std::optional<LevelGK> _level;
    engine::Handle<engine::Animator> _animator;
};

} // namespace game
