/*
 * Turns an application state into text; anything but Foreground gives "Background".
 */
#include "engine/ads/AdTypes.hpp"

namespace engine {

const char* appStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

} // namespace engine
