#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <variant>

namespace app {

enum class WindowProblem { NoDisplay, OpenGlTooOld, Failed };

struct WindowError {
    WindowProblem problem;
    std::string message;
};

// The SDL window with its OpenGL 3.3 core context, current on the calling thread.
class Window {
public:
    // An explicitly chosen SDL_VIDEODRIVER (such as "offscreen") counts as a display; SDL's silent
    // fallback to an offscreen or dummy driver does not.
    static std::variant<std::unique_ptr<Window>, WindowError> open(glm::ivec2 size, const std::string& title);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }
    // Pixels to draw into, and the window's size in the units SDL reports the mouse in.
    glm::ivec2 drawableSize() const;
    glm::ivec2 pointSize() const;
    void resize(glm::ivec2 points);
    bool isMinimized() const;

    // Vsync for play; off for screenshots and benchmarks. Not every driver allows it, and a
    // software renderer may accept it without waiting for anything: false when refused.
    bool setVsync(bool on);
    // The refresh rate of the display the window is on; 60 when the display does not say.
    int displayRate() const;
    void swap();

    const std::string& rendererName() const { return renderer_; }
    const std::string& versionText() const { return version_; }
    // Mesa's llvmpipe and its kin: multisampling costs too much there.
    bool isSoftwareRenderer() const;

private:
    Window(SDL_Window* window, SDL_GLContext context);

    SDL_Window* window_;
    SDL_GLContext context_;
    std::string renderer_;
    std::string version_;
};

} // namespace app
