#include "engine/ui/UiSystem.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiWidget.hpp"

namespace engine {

std::vector<UiWidget*> UiSystem::widgets() const {
    std::vector<UiWidget*> found;
    for (const auto& object : world_.objects()) {
        if (!object || object->isDestroyed() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components())
            if (auto* widget = dynamic_cast<UiWidget*>(component.get()); widget && component->isActiveAndEnabled())
                found.push_back(widget);
    }
    return found;
}

} // namespace engine
