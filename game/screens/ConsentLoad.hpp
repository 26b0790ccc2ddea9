#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The consent scene's hand-off: a fixed wait in real time, whatever the consent form is doing,
// then the scene with build index 1.
class ConsentLoad : public engine::Component {
public:
    static constexpr double kWaitSeconds = 5.0;
    static constexpr int kNextScene = 1;

    void onStart() override;

private:
    engine::Routine startnextscene();
};

} // namespace game
