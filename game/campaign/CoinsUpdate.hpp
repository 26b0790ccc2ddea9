#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class TextLabel;
}

namespace game {

// Shows the coin balance, read from the store every frame, so a change from any screen shows
// within a frame.
class CoinsUpdate : public engine::Component {
public:
    engine::Handle<engine::TextLabel> coinstext;

    void onFrame() override;
};

} // namespace game
