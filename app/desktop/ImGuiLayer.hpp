#pragma once

#include <SDL.h>

namespace app {

// Dear ImGui with its SDL2 and OpenGL 3 backends, for one window and context.
class ImGuiLayer {
public:
    ImGuiLayer(SDL_Window* window, SDL_GLContext context);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void processEvent(const SDL_Event& event);
    // Starts a UI frame: widgets may be submitted until render() or discard().
    void beginFrame();
    // Draws the frame's UI over whatever the window's framebuffer holds.
    void render();
    // Ends a frame that is not drawn.
    void discard();

private:
    bool frameOpen_ = false;
};

} // namespace app
