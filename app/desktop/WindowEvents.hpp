#pragma once

namespace engine {
class World;
}

namespace app {

class ImGuiLayer;
class InputMapper;

// Hands every window event waiting since the last frame to the UI layer (when there is one) and
// to the game's input: the program's one way in for presses, resizes, focus and pause.
void pollWindowEvents(InputMapper& input, engine::World& world, ImGuiLayer* ui = nullptr);

} // namespace app
