#pragma once

#include "engine/ui/UiWidget.hpp"

#include <glm/vec4.hpp>

namespace engine {

// A coloured bar filled from the left to a fraction of its width (progress bars).
class FillImage : public UiWidget {
public:
    glm::vec4 color{1.0f};
    // A bar's ends are round; a backdrop's corners are square.
    bool roundEnds = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
