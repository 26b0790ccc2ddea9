#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Button;
class SceneObject;
class TextLabel;
class World;
} // namespace engine

namespace game {
class Loader;
}

namespace scenes {

// The pieces every screen is made of: a panel (an object tagged "Panel") with a backdrop, a
// screen's title and its buttons, and a loading panel whose Loader loads one scene.
engine::SceneObject& addScreenPanel(engine::World& world, const char* name);
engine::TextLabel& addTitle(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 at,
                            std::string text);
engine::Button& addScreenButton(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 at,
                                std::string label, glm::vec2 size = {300, 64});
// Hidden until shown; its Loader then starts, as the screens expect.
game::Loader& addLoadingPanel(engine::World& world, const char* name, int sceneIndex);

} // namespace scenes
