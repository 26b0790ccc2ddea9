#pragma once

// Physics internals only.

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's discrete world, with continuous collision done by motion clamping alone. Bullet also
// adds "predictive" contacts for fast bodies, but gives them no restitution: a ball caught by one
// stops dead against a post instead of bouncing. Clamping stops the ball at the time of impact
// with its velocity intact, and the next step's ordinary contact bounces it.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override {}
};

} // namespace engine
