#pragma once

#include "engine/core/Component.hpp"

namespace game {

// On the kick trigger volume, which every kick passes once: counts the kicks, shows them in the
// screen controller's kicks-done label, and fails the level at the scene's kick limit.
class KickCounter : public engine::Component {
public:
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void FailGame();

    int kicks() const { return currentkicks; }

private:
    void showCount() const;

    int kickTarget = 0;
    int currentkicks = 0;
    bool ended_ = false;
};

} // namespace game
