#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {
class ConsentScript;
}

namespace scenes {

// Applies the consent scene's data file (JSON under the asset folder, "config/consent"):
//
//     {"testDeviceHashedId": "<32 upper-case hexadecimal digits>",
//      "Consent": {"latency": 0.4, "formAvailable": true, ...}}
//
// The identifier goes to the script's request; "Consent" holds the simulator's fields as scene
// data does. Everything is checked before anything is set. A problem is one line naming the file,
// logged and returned; nothing is set then, so the request lists no test device.
std::optional<std::string> applyConsentConfig(engine::World& world, std::string_view resourcePath,
                                              game::ConsentScript& script);

} // namespace scenes
