#include "app/desktop/InputMapper.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/TextField.hpp"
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

void InputMapper::press(engine::World& world, glm::vec2 at) {
    if (sink_) {
        sink_(headless::command::Pointer{0, headless::command::Pointer::Phase::Down, at});
    } else {
        world.input().pressPointer(at);
    }
}

void InputMapper::move(engine::World& world, glm::vec2 at) {
    if (sink_) {
        sink_(headless::command::Pointer{0, headless::command::Pointer::Phase::Move, at});
    } else {
        world.input().movePointer(at);
    }
}

// The release where the pointer left the screen.
void InputMapper::release(engine::World& world, glm::vec2 at) {
    move(world, at);
    if (sink_) {
        sink_(headless::command::Pointer{0, headless::command::Pointer::Phase::Up, std::nullopt});
    } else {
        world.input().releasePointer();
    }
}

void InputMapper::setTouches(engine::World& world) {
    const int count = static_cast<int>(fingers_.size());
    if (sink_) {
        sink_(headless::command::Touches{0, count});
    } else {
        world.input().setTouchCount(count);
    }
}

void InputMapper::typeText(engine::World& world, std::string text, int erase) {
    auto& ui = world.service<engine::UiSystem>();
    if (sink_) {
        // A command names its field; with none focused the keys go nowhere, as without a sink.
        if (engine::TextField* field = ui.focusedField())
            sink_(headless::command::Type{0, field->sceneObject().name(), std::move(text), erase});
        return;
    }
    for (int i = 0; i < erase; ++i)
        ui.eraseText();
    if (!text.empty()) ui.typeText(std::move(text));
}

void InputMapper::handle(const SDL_Event& event, engine::World& world) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive twice: as fingers and as a mouse SDL makes up for them.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            mouseHeld_ = true;
            press(world, fromMouse(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            mouseHeld_ = false;
            release(world, fromMouse(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // A record leaves out the mouse moving with no button held: nothing reads the pointer's
        // place between presses (a press brings its own), and a desktop player's hovering would
        // make up most of a code.
        if (event.motion.which != SDL_TOUCH_MOUSEID && (!sink_ || mouseHeld_))
            move(world, fromMouse(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
        fingers_.insert(event.tfinger.fingerId);
        setTouches(world);
        if (!primaryFinger_) {
            primaryFinger_ = event.tfinger.fingerId;
            press(world, fromFinger(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        if (primaryFinger_ == event.tfinger.fingerId) move(world, fromFinger(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        fingers_.erase(event.tfinger.fingerId);
        setTouches(world);
        if (primaryFinger_ == event.tfinger.fingerId) {
            release(world, fromFinger(event.tfinger.x, event.tfinger.y));
            primaryFinger_.reset();
        }
        break;
    case SDL_TEXTINPUT:
        typeText(world, event.text.text, 0);
        break;
    case SDL_KEYDOWN:
        // A paste and a backspace go to the focused text field, if any.
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            typeText(world, {}, 1);
        } else if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
            if (char* pasted = SDL_GetClipboardText()) {
                typeText(world, pasted, 0);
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
        const glm::ivec2 size(pixels_);
        if (sink_) {
            sink_(headless::command::Screen{0, size});
        } else {
            world.screen().setSize(size.x, size.y);
        }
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
    const auto setPaused = [&](bool paused) {
        if (sink_) {
            sink_(headless::command::Pause{0, paused});
        } else {
            world.setPaused(paused);
        }
    };
    if (paused()) {
        networks.background();
        setPaused(true);
    } else {
        setPaused(false);
        networks.foreground();
    }
}

} // namespace app
