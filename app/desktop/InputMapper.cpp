#include "app/desktop/InputMapper.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

#include <glm/common.hpp>

namespace app {

void InputMapper::setWindowSize(glm::ivec2 drawablePixels, glm::ivec2 points) {
    pixels_ = glm::vec2(drawablePixels);
    pixelsPerPoint_ = points.x > 0 && points.y > 0 ? pixels_ / glm::vec2(points) : glm::vec2(1.0f);
}

glm::vec2 InputMapper::fromMouse(int x, int y) const {
    // The middle of the pixel the mouse is on.
    const glm::vec2 fromTop = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) * pixelsPerPoint_;
    return {fromTop.x, pixels_.y - fromTop.y};
}

glm::vec2 InputMapper::fromFinger(float x, float y) const {
    return {x * pixels_.x, (1.0f - y) * pixels_.y};
}

void InputMapper::handle(const SDL_Event& event, engine::World& world) {
    engine::Input& input = world.input();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive twice: as fingers and as a mouse SDL makes up for them.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            input.pressPointer(fromMouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            input.movePointer(fromMouse(event.button.x, event.button.y));
            input.releasePointer();
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) input.movePointer(fromMouse(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
        fingers_.insert(event.tfinger.fingerId);
        input.setTouchCount(static_cast<int>(fingers_.size()));
        if (!primaryFinger_) {
            primaryFinger_ = event.tfinger.fingerId;
            input.pressPointer(fromFinger(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        if (primaryFinger_ == event.tfinger.fingerId) input.movePointer(fromFinger(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        fingers_.erase(event.tfinger.fingerId);
        input.setTouchCount(static_cast<int>(fingers_.size()));
        if (primaryFinger_ == event.tfinger.fingerId) {
            input.movePointer(fromFinger(event.tfinger.x, event.tfinger.y));
            input.releasePointer();
            primaryFinger_.reset();
        }
        break;
    case SDL_TEXTINPUT:
        world.service<engine::UiSystem>().typeText(event.text.text);
        break;
    case SDL_KEYDOWN:
        // A paste and a backspace go to the focused text field, if any.
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            world.service<engine::UiSystem>().eraseText();
        } else if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
            if (char* pasted = SDL_GetClipboardText()) {
                world.service<engine::UiSystem>().typeText(pasted);
                SDL_free(pasted);
            }
        }
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window, world);
        break;
    case SDL_QUIT:
        world.quit();
        break;
    default:
        break;
    }
}

void InputMapper::handleWindowEvent(const SDL_WindowEvent& event, engine::World& world) {
    const bool wasPaused = paused();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A window that is hidden or minimised loses the focus with it; coming back is then
        // enough to resume, for without a window manager no one hands the focus back.
        if (!hidden_ && !minimized_) focusLost_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusLost_ = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        hidden_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimized_ = false;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        hidden_ = false;
        minimized_ = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // Both orientations reach the game: the screen takes the window's new shape.
        pixels_ =
            glm::round(glm::vec2(static_cast<float>(event.data1), static_cast<float>(event.data2)) * pixelsPerPoint_);
        world.screen().setSize(static_cast<int>(pixels_.x), static_cast<int>(pixels_.y));
        break;
    }
    default:
        break;
    }
    updatePause(world, wasPaused);
}

// The ad networks hear of it as the application going to the background and coming back.
void InputMapper::updatePause(engine::World& world, bool wasPaused) {
    if (!focusPauses_ || paused() == wasPaused) return;
    auto& networks = world.service<engine::AdNetworks>();
    if (paused()) {
        networks.background();
        world.setPaused(true);
    } else {
        world.setPaused(false);
        networks.foreground();
    }
}

} // namespace app
