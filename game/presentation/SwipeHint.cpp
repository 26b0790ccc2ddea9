#include "game/presentation/SwipeHint.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/moments/ShootMoments.hpp"
#include "game/presentation/SwipeHintMemory.hpp"

namespace game {

void SwipeHint::onStart() {
    moments::Shoot::EventShoot.add<&SwipeHint::OnShoot>(this);
    moments::Shoot::EventSwipeRejected.add<&SwipeHint::OnSwipeRejected>(this);
    show(!world().service<SwipeHintMemory>().kicked);
}

void SwipeHint::onDestroyed() {
    moments::Shoot::EventShoot.remove<&SwipeHint::OnShoot>(this);
    moments::Shoot::EventSwipeRejected.remove<&SwipeHint::OnSwipeRejected>(this);
}

void SwipeHint::OnShoot() {
    world().service<SwipeHintMemory>().kicked = true;
    _rejectedInARow = 0;
    show(false);
}

void SwipeHint::OnSwipeRejected() {
    if (++_rejectedInARow >= _rejectionsToShow) show(true);
}

bool SwipeHint::isShown() const {
    const engine::SceneObject* hint = _hint.get();
    return hint && hint->activeSelf();
}

void SwipeHint::show(bool shown) {
    if (engine::SceneObject* hint = _hint.get()) hint->setActive(shown);
}

} // namespace game
