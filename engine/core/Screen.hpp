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

    // Pixels along the top edge that the game's own widgets keep clear of: a banner ad lies there,
    // as a phone's notch would. At most half the screen.
    int topInset() const { return topInset_ < height_ / 2 ? topInset_ : height_ / 2; }
    void setTopInset(int pixels) { topInset_ = pixels > 0 ? pixels : 0; }

private:
    int width_ = 640;
    int height_ = 960;
    int topInset_ = 0;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

} // namespace engine
