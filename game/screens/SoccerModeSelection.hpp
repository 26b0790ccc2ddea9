#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The mode buttons: every choice is stored; the campaign (mode 1) goes on to level selection.
class SoccerModeSelection : public engine::Component {
public:
    static constexpr int kCampaign = 1;

    void mode_btn_click(int m);
};

} // namespace game
