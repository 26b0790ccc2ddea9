/*
 * Keeps a bar's fill within its range, so 1.2 is stored as 1.
 */
#include "engine/ui/FillImage.hpp"

#include <algorithm>

namespace engine {

void FillImage::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace engine
