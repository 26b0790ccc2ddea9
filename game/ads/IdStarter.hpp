#pragma once

#include "engine/core/Component.hpp"

namespace game {

// A reward button's hook: chooses which reward the next watched ad grants.
class IdStarter : public engine::Component {
public:
    void GetID(int i);
};

} // namespace game
