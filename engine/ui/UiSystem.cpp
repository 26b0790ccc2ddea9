#include "engine/ui/UiSystem.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiWidget.hpp"

namespace engine {

std::vector<UiWidget*> UiSystem::widgets() const {
    return world_.activeComponents<UiWidget>();
}

} // namespace engine
