#pragma once

namespace engine {
class World;
}

namespace game {
class ConsentScript;
}

namespace scenes {

// The consent scene's exchange: the ConsentScript on the simulated consent SDK, the form the
// simulator shows over the screen ("ConsentForm", with its "ConsentButton" and "RefuseButton"),
// the simulator's description ("Consent") and its configuration from "config/consent".
game::ConsentScript& addConsentExchange(engine::World& world);

} // namespace scenes
