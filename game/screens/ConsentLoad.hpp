#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/screens/ConsentScript.hpp"

namespace game {

// The consent scene's hand-off to the scene with build index 1. At the classic pacing it is a
// fixed wait in real time, whatever the consent form is doing. At the player's it moves on as soon
// as the exchange has settled consent, never while the form is up, once the title has been seen
// for a moment; an SDK that leaves a request unanswered for a while is not waited for.
class ConsentLoad : public engine::Component {
public:
    static constexpr double kWaitSeconds = 5.0;
    // Long enough to read the title, short enough not to be a wait of its own.
    static constexpr double kTitleSeconds = 1.0;
    static constexpr double kUnansweredSeconds = 5.0;
    static constexpr int kNextScene = 1;

    // The scene's exchange; without one the title is all there is to wait for.
    engine::Handle<ConsentScript> exchange;

    void onStart() override;

private:
    engine::Routine startnextscene();
    engine::Routine whenSettled();
    bool mayLeave() const;
};

} // namespace game
