#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/keeper/KeeperLevelTable.hpp"
#include "game/moments/GoalKeeperMoments.hpp"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
} // namespace engine

namespace game {

// The keeper's mode: the AI or the player keeps goal at one of the levels of the scene's table, or
// a replay plays the recorded keeper back. Applying a level sets the dive window factor, the
// hands, the fly distance, the walking speed and the pair of animation controllers that drive the
// keeper and its clone; the table's last level is the player-controlled keeper's. Replaying
// switches off everything that moves the keeper by itself.
class GoalKeeperLevel : public engine::Component, public moments::GoalKeeperLevel {
public:
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    enum class Mode { AI, Player, Replaying };

    inline static engine::WorldSlot<GoalKeeperLevel> share;

    // Scene data: the level table, and one controller per level for the keeper and for the clone.
    KeeperLevelTable _table;
    std::vector<Controller> _animatorControllers;
    std::vector<Controller> _animatorControllerClones;
    engine::Handle<engine::Animator> _animator;

    void onSetUp() override;
    void onStart() override;

    void setLevel(int level);
    // The highest level: the player-controlled keeper's.
    int getMaxLevel() const { return _table.playerLevel(); }
    void setGKControlByHuman() { setLevel(_table.playerLevel()); }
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
    // Someone has handed the keeper to the player, and no replay plays.
    bool playerKeeps() const { return _controlSet && mode() == Mode::Player; }

    int level() const { return _level; }
    int previousLevel() const { return _previousLevel; }

private:
    // The clone's animator, once the clone is there.
    void findCloneAnimator();

    const KeeperLevel* getLevelGK(int level) const;
    void applyLevel(const KeeperLevel& row, int level);

    // The clone's animator, taken when the component starts or first needs it.
    engine::Handle<engine::Animator> _animatorClone;
    int _level = 0;
    int _previousLevel = 0;
    bool _isAIControl = false; // until the lateral movement's start hands the keeper to the AI
    bool _controlSet = false;  // someone has said who keeps
    bool _replaying = false;
};

} // namespace game
