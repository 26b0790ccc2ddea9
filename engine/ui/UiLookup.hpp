#pragma once

#include "engine/core/World.hpp"

#include <string_view>

namespace engine {

// The widget of type T on the first active object with this name, or null. Only what is on
// screen can be found, so a script cannot press a button on a hidden panel.
template <class T>
T* findWidget(const World& world, std::string_view objectName) {
    for (const auto& object : world.objects()) {
        if (!object || object->isDestroyed() || object->name() != objectName || !object->activeInHierarchy()) continue;
        if (T* widget = object->getComponent<T>()) return widget;
    }
    return nullptr;
}

} // namespace engine
