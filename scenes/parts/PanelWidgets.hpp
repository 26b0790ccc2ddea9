#pragma once

#include "engine/core/World.hpp"
#include "engine/ui/TextLabel.hpp"

#include <glm/vec2.hpp>
#include <string>
#include <utility>

namespace scenes {

// Corners and edges of the 640 x 960 reference canvas, as anchors.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottomCentre{0.5f, 0.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

// A widget on its own object under the panel, pinned at `at` from the anchor it is pivoted on.
template <class Widget, class... A>
Widget& addWidget(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 anchor, glm::vec2 at,
                  glm::vec2 size, A&&... args) {
    auto& object = world.createObject(name, &panel);
    auto& widget = object.addComponent<Widget>(std::forward<A>(args)...);
    widget.layout.anchorMin = anchor;
    widget.layout.anchorMax = anchor;
    widget.layout.pivot = anchor;
    widget.layout.position = at;
    widget.layout.size = size;
    return widget;
}

// Pins `widget` elsewhere on a landscape screen, at `at` from the anchor it is pivoted on there.
template <class Widget>
Widget& inLandscape(Widget& widget, glm::vec2 anchor, glm::vec2 at) {
    widget.layout.landscape = engine::RectLayout::Pin{anchor, at};
    return widget;
}

// A white caption or value in the panels' type size.
inline engine::TextLabel& addLabel(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 anchor,
                                   glm::vec2 at, glm::vec2 size, std::string text, engine::TextAlignment alignment) {
    auto& label = addWidget<engine::TextLabel>(world, panel, name, anchor, at, size, std::move(text));
    label.fontSize = 20;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    label.alignment = alignment;
    return label;
}

} // namespace scenes
