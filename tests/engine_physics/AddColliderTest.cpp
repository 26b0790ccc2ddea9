/*
 * Creates one collider of each kind through addCollider and checks the kind, axis and half extents
 * of the resulting shape.
 */
#include "engine/physics/AddCollider.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"

#include <gtest/gtest.h>

using engine::ColliderAxis;
using Kind = engine::ColliderShape::Kind;

TEST(AddCollider, EachKindGetsItsShapeWithTheSizeReadAsThatKindReadsIt) {
    struct Case {
        Kind kind;
        glm::vec3 size;
        ColliderAxis axis;
        glm::vec3 halfExtents;
    };
    // A box takes full edge lengths, so 4 becomes 2. A sphere takes its radius from x. Capsule and
    // cylinder take a radius and then a full length along the axis: 0.8 along X gives 0.4 there
    // and 0.1 across.
    const Case cases[] = {
        {Kind::Box, {1.0f, 2.0f, 4.0f}, ColliderAxis::Y, {0.5f, 1.0f, 2.0f}},
        {Kind::Sphere, {0.3f, 0.0f, 0.0f}, ColliderAxis::Y, {0.3f, 0.3f, 0.3f}},
        {Kind::Capsule, {0.1f, 0.8f, 0.0f}, ColliderAxis::X, {0.4f, 0.1f, 0.1f}},
        {Kind::Cylinder, {0.06f, 2.44f, 0.0f}, ColliderAxis::Y, {0.06f, 1.22f, 0.06f}},
    };
    engine::World world;
    for (const Case& c : cases) {
        engine::Collider& collider = engine::addCollider(world.createObject("Part"), c.kind, c.size, c.axis);
        const engine::ColliderShape shape = collider.shape();
        EXPECT_EQ(shape.kind, c.kind);
        EXPECT_EQ(shape.axis, c.axis);
        // The identity rotation keeps the extents along the shape's own axes.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(shape.worldExtents(glm::quat(1, 0, 0, 0))[i], c.halfExtents[i], 1e-5f) << i;
    }
}
