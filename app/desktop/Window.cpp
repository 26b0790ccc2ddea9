/*
 * Opens the SDL window with its OpenGL context and returns either the finished Window or an error
 * value with a message. Until the Window object exists, open() undoes each completed step by hand
 * on failure; from then on the destructor does it. The constructor reads strings from OpenGL, so
 * it may run only once the context has been created and is current.
 */
#include "app/desktop/Window.hpp"

#include <epoxy/gl.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

// glGetString returns null on failure, and a std::string must not be built from null.
std::string glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// A variable that is set but empty counts as no choice.
bool videoDriverChosenByUser() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen && *chosen;
}

// SDL falls back to drivers that draw nowhere when no display answers.
bool isHeadlessDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

WindowError noDisplay(const std::string& why) {
    return {WindowProblem::NoDisplay, "no display found (" + why + ")"};
}

// What a driver that refused a 3.3 core context does offer, for the message.
std::string offeredVersion(SDL_Window* window) {
    // Drops the 3.3 core request, so that SDL asks for the driver's default context instead of
    // repeating the attempt that failed.
    SDL_GL_ResetAttributes();
    SDL_GLContext probe = SDL_GL_CreateContext(window);
    if (!probe) return "no OpenGL context at all (" + std::string(SDL_GetError()) + ")";
    std::string version = "OpenGL " + glText(GL_VERSION);
    SDL_GL_DeleteContext(probe);
    return version;
}

WindowError tooOld(const std::string& offered) {
    return {WindowProblem::OpenGlTooOld,
            "the graphics driver offers " + offered + "; Setpiece needs OpenGL 3.3 core or newer"};
}

} // namespace

std::variant<std::unique_ptr<Window>, WindowError> Window::open(glm::ivec2 size, const std::string& title) {
    // Fingers drive the pointer themselves; a mouse must not pretend to be a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return noDisplay(SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (isHeadlessDriver(driver) && !videoDriverChosenByUser())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return noDisplay(std::string("SDL could only offer the ") + (driver ? driver : "no") + " video driver");
    }

    // These must be set before the window is created, since SDL chooses the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is built before the cleanup, which may change SDL's last error.
        WindowError error{WindowProblem::Failed, std::string("cannot open a window: ") + SDL_GetError()};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The probe needs the window, so it runs before the window is destroyed.
        WindowError error = tooOld(offeredVersion(window));
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<Window> opened(new Window(window, context));
    // Epoxy gives the version as ten times the major plus the minor number, so 3.3 is 33.
    // Returning here destroys the Window and with it the context, the window and SDL's video.
    if (epoxy_gl_version() < 33) return tooOld("OpenGL " + opened->versionText());
    return opened;
}

Window::Window(SDL_Window* window, SDL_GLContext context)
    : window_(window), context_(context), renderer_(glText(GL_RENDERER)), version_(glText(GL_VERSION)) {}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a high-density display this can exceed pointSize(): 540x960 points at a ratio of 2 are
// 1080x1920 pixels.
glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::pointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void Window::resize(glm::ivec2 points) {
    SDL_SetWindowSize(window_, points.x, points.y);
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::setVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

int Window::displayRate() const {
    constexpr int kUsualRate = 60;
    SDL_DisplayMode mode{};
    // SDL reports a refresh rate of 0 when it is unknown.
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return kUsualRate;
    return mode.refresh_rate;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

bool Window::isSoftwareRenderer() const {
    // Searched for anywhere in the renderer's name, with case respected, because drivers add
    // details around it.
    constexpr std::array<std::string_view, 4> software{"llvmpipe", "softpipe", "swrast", "Software"};
    for (std::string_view name : software)
        if (renderer_.find(name) != std::string::npos) return true;
    return false;
}

} // namespace app
