#pragma once

#include "engine/core/World.hpp"
#include "engine/ui/TextLabel.hpp"

#include <glm/vec2.hpp>
#include <string>
#include <utility>

namespace scenes {

// Corners of the 640 x 960 reference canvas the panels are laid out on.
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

// A widget on its own object under `panel`, pinned to `corner` at offset `at`.
template <class Widget, class... A>
Widget& addWidget(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 corner, glm::vec2 at,
                  glm::vec2 size, A&&... args) {
    auto& object = world.createObject(name, &panel);
    auto& widget = object.addComponent<Widget>(std::forward<A>(args)...);
    widget.layout.anchorMin = corner;
    widget.layout.anchorMax = corner;
    widget.layout.pivot = corner;
    widget.layout.position = at;
    widget.layout.size = size;
    return widget;
}

// White panel text.
engine::TextLabel& addLabel(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 corner,
                            glm::vec2 at, glm::vec2 size, std::string text, engine::TextAlignment alignment);

} // namespace scenes
