#include "engine/core/Input.hpp"

namespace engine {

void Input::pressPointer(glm::vec2 position) {
    pending_.push_back({Kind::Press, position, 0});
}
void Input::movePointer(glm::vec2 position) {
    pending_.push_back({Kind::Move, position, 0});
}
void Input::releasePointer() {
    pending_.push_back({Kind::Release, {}, 0});
}
void Input::setTouchCount(int count) {
    pending_.push_back({Kind::Touches, {}, count});
}

void Input::sample() {
    down_ = false;
    up_ = false;
    for (const Change& c : pending_) {
        switch (c.kind) {
        case Kind::Press:
            position_ = c.position;
            if (!held_) down_ = true;
            held_ = true;
            break;
        case Kind::Move:
            position_ = c.position;
            break;
        case Kind::Release:
            if (held_) up_ = true;
            held_ = false;
            break;
        case Kind::Touches:
            touchCount_ = c.touches;
            break;
        }
    }
    pending_.clear();
}

} // namespace engine
