/*
 * Queues pointer and touch changes, then applies them in arrival order when sample runs, so the
 * sampled state holds still in between. Down, up and the edges describe one sample, while held,
 * position and touch count carry over. capturePress hides a press from Player::pointer through to
 * its release.
 */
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
    releaseCaptured_ = false;
    edges_.clear();
    for (const Change& c : pending_) {
        switch (c.kind) {
        case Kind::Press:
            position_ = c.position;
            // A second press while held only moves the position; it adds no edge and keeps the
            // capture.
            if (!held_) {
                down_ = true;
                captured_ = false;
                edges_.push_back({PointerEdge::Kind::Press, pointerPosition()});
            }
            held_ = true;
            break;
        case Kind::Move:
            position_ = c.position;
            break;
        case Kind::Release:
            if (held_) {
                up_ = true;
                // Copied now because a new press later in the same sample clears captured_, and
                // this release belongs to the old one.
                releaseCaptured_ = captured_;
                edges_.push_back({PointerEdge::Kind::Release, pointerPosition()});
            }
            held_ = false;
            break;
        case Kind::Touches:
            touchCount_ = c.touches;
            break;
        }
    }
    pending_.clear();
}

void Input::capturePress() {
    // A press can be captured only until the next sample, which clears down_.
    if (!down_) return;
    captured_ = true;
    // Pressed and released within the frame: the release is this press's too.
    if (!held_) releaseCaptured_ = true;
}

PointerState Input::Player::pointer() const {
    const Input& in = input_;
    return {in.down_ && !in.captured_, in.held_ && !in.captured_, in.up_ && !in.releaseCaptured_, in.pointerPosition()};
}

} // namespace engine
