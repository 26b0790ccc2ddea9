/*
 * Gives a label the panels' common look, size 20 in opaque white, after addWidget has pinned it by
 * the given corner, which serves as anchor and pivot alike.
 */
#include "scenes/parts/PanelWidgets.hpp"

namespace scenes {

engine::TextLabel& addLabel(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 corner,
                            glm::vec2 at, glm::vec2 size, std::string text, engine::TextAlignment alignment) {
    auto& label = addWidget<engine::TextLabel>(world, panel, name, corner, at, size, std::move(text));
    label.fontSize = 20;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    label.alignment = alignment;
    return label;
}

} // namespace scenes
