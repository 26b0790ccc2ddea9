/*
 * Answers two layout questions for the controls: which way +x runs in the shown view, and how high
 * the bottom strip is.
 */
#include "game/flow/ScreenSide.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/SwitchCamera.hpp"

namespace game {

bool plusXIsScreenRight(glm::vec3 at) {
    const SwitchCamera* views = SwitchCamera::share.get();
    const engine::SceneObject* view =
        views ? (views->IsFront() ? views->_cameraFront.get() : views->_cameraBack.get()) : nullptr;
    const engine::Camera* camera = view ? view->getComponent<engine::Camera>() : nullptr;
    if (!camera) return true;
    // Compares two projected points one unit apart; a tie counts as right.
    return camera->worldToScreenPoint(at + glm::vec3(1.0f, 0.0f, 0.0f)).x >= camera->worldToScreenPoint(at).x;
}

float bottomStrip(const engine::Screen& screen, float upright, float lyingDown) {
    const bool landscape = screen.width() > screen.height();
    // Shares of 0.5 upright and -1 lying down give 360 pixels on a 1280 by 720 screen.
    const float share = landscape && lyingDown >= 0.0f ? lyingDown : upright;
    return share * static_cast<float>(screen.height());
}

} // namespace game
