/*
 * Moves a marker to the spot on the goal plane that a swiped kick is heading for. The launch event
 * starts tracking if the guide is on and a swipe launched the ball; after each frame a
 * CrossingForecast is then filled from the live ball and the marker goes to its answer. The
 * verdict or a new turn ends tracking and hides the marker.
 */
#include "game/judging/AimGuide.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/StoreService.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"

#include <glm/geometric.hpp>

namespace game {

bool AimGuide::storedOn(const engine::KeyValueStore& store, bool byDefault) {
    // A missing key and a stored 0 differ: the first gives the scene's default, the second is off
    // whatever the default.
    if (!store.has(kStoreKey)) return byDefault;
    return store.getInt(kStoreKey, byDefault ? 1 : 0, {0, 1}) != 0;
}

void AimGuide::store(engine::KeyValueStore& store, bool on) {
    store.setInt(kStoreKey, on ? 1 : 0);
}

void AimGuide::onStart() {
    // Read once: a later store() changes the saved value but not on_, so it takes effect at the
    // next start.
    on_ = storedOn(world().service<engine::StoreService>().store(), _onByDefault);
    moments::Shoot::EventShoot.add<&AimGuide::kicked>(this);
    moments::Shoot::EventDidPrepareNewTurn.add<&AimGuide::newTurn>(this);
    moments::GoalDetermine::EventFinishShoot.add<&AimGuide::verdict>(this);
    show(false);
}

void AimGuide::onDestroyed() {
    moments::Shoot::EventShoot.remove<&AimGuide::kicked>(this);
    moments::Shoot::EventDidPrepareNewTurn.remove<&AimGuide::newTurn>(this);
    moments::GoalDetermine::EventFinishShoot.remove<&AimGuide::verdict>(this);
}

void AimGuide::kicked() {
    // The computer's kicks are the keeper's to read, not the guide's.
    const Shoot* shoot = Shoot::share.get();
    tracking_ = on_ && shoot && shoot->launchedBySwipe();
    if (!tracking_) return;
    // Places the marker at launch instead of waiting for the next after-frame call.
    onAfterFrame();
}

void AimGuide::verdict(bool, Area) {
    tracking_ = false;
    show(false);
}

void AimGuide::newTurn() {
    tracking_ = false;
    show(false);
}

std::optional<glm::vec3> AimGuide::forecast() const {
    const Shoot* shoot = Shoot::share.get();
    const engine::SceneObject* end = _endPoint.get();
    if (!shoot || !end || !shoot->ballBody() || !shoot->ballObject()) return std::nullopt;
    const engine::RigidBody& body = *shoot->ballBody();
    CrossingForecast flight;
    // The end point's up axis is the plane's normal, and crossing() answers only for a ball on the
    // side it points away from.
    flight.planePoint = end->position();
    flight.planeNormal = end->up();
    flight.gravity = world().service<engine::PhysicsWorld>().gravity();
    flight.drag = body.drag();
    flight.step = world().time().fixedDeltaTime();
    const auto* sphere = shoot->ballObject()->getComponent<engine::SphereCollider>();
    // The forecast follows the ball's centre, which cannot sink below one radius above height 0.
    flight.lowest = sphere ? sphere->radius() : 0.0f;
    // Until the kick dies (keeper, net, wall, verdict) it holds its forward speed along the aim.
    const engine::SceneObject* aim = shoot->ballObject()->parent();
    // Otherwise heldAxis stays zero, which crossing() takes as no held speed.
    if (shoot->isShooting() && shoot->isShoot() && aim) {
        flight.heldAxis = aim->forward();
        flight.heldSpeed = shoot->_zVelocity;
    }
    return flight.crossing(body.position(), body.velocity());
}

void AimGuide::onAfterFrame() {
    if (!tracking_) return;
    engine::SceneObject* marker = _marker.get();
    if (!marker) return;
    // Past the plane, or turned away from it, the ball keeps the last place it was heading for.
    if (const auto at = forecast()) {
        marker->setPosition(*at);
        // Shown only once a forecast exists, so a kick that never gets one leaves the marker
        // hidden.
        show(true);
    }
}

bool AimGuide::isShown() const {
    const engine::SceneObject* marker = _marker.get();
    return marker && marker->activeSelf();
}

void AimGuide::show(bool shown) {
    if (engine::SceneObject* marker = _marker.get()) marker->setActive(shown);
}

} // namespace game
