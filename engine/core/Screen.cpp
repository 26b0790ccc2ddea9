/*
 * Turns orientations into text and picks one from each new size.
 */
#include "engine/core/Screen.hpp"

namespace engine {

std::string_view orientationName(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::Portrait:
        return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    }
    // Reached only by a value outside the enumerators.
    return "Portrait";
}

void Screen::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    // A square counts as portrait, and an orientation set explicitly lasts only until the next
    // call.
    orientation_ = height >= width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

} // namespace engine
