#pragma once

#include <string_view>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

std::string_view orientationName(ScreenOrientation orientation);

// The screen the game draws to, in pixels. Orientation follows the shape unless set explicitly.
class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    ScreenOrientation orientation() const { return orientation_; }
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }

    void setSize(int width, int height);
    void setOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

private:
    int width_ = 640;
    int height_ = 960;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

} // namespace engine
