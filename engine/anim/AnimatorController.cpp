/*
 * Looks up states and parameters by exact name with a linear scan; the first match gives the
 * index, and no match gives -1.
 */
#include "engine/anim/AnimatorController.hpp"

namespace engine {

int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
