#pragma once

#include "engine/core/Component.hpp"
#include "game/moments/PoleMoments.hpp"
#include "game/shared/Area.hpp"

namespace game {

// On each goal post: reports ball contacts so a goal off the post is recognised.
class Pole : public engine::Component, public moments::Pole {
public:
    Area _myPole = Area::Top;

    void onCollision(const engine::Collision& collision) override;
};

} // namespace game
