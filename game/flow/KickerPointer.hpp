#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/PointerSource.hpp"

namespace game {

// The kicker's share of the player's pointer when two players share the screen: the presses
// that begin above the lower part, where the keeper's player drags, with all that follows them.
// Give it to the kick as its pointer source.
class KickerPointer : public engine::Component, public engine::PointerSource {
public:
    float _lowerPart = 0.0f;           // the share of the screen's height, from the bottom, that is not the kicker's
    float _lowerPartLandscape = -1.0f; // the same on a landscape screen (below 0: as upright)

    engine::PointerState pointer() const override;
    // Follows the presses in frames the kick does not read its pointer (between turns), so a
    // press held into the next turn still belongs to the one who began it.
    void onAfterFrame() override;

private:
    // Decided when a press begins; deciding again in the same frame gives the same answer.
    void follow(const engine::PointerState& pointer) const;

    mutable bool _kickersPress = false;
};

} // namespace game
