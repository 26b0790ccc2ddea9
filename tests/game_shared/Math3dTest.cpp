/*
 * Pins down the vector, line, plane and rotation helpers of Math3d with small cases whose answers
 * can be worked out by hand. Most tests run a table of inputs or a few direct calls and compare
 * the vectors through near, with the shared axis constants as inputs and expected values. Besides
 * the ordinary results they fix the edge behaviour callers see: tiny or zero vectors, parallel
 * lines and planes, segment ends, and outputs that are zeroed when there is no intersection.
 */
#include "game/shared/Math3d.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

using game::Math3d;
using glm::vec3;

const vec3 zero(0.0f);
const vec3 up(0.0f, 1.0f, 0.0f);
// Forward is +z and right is +x, so up cross forward gives right. The expected signs of angles and
// plane normals below depend on this layout.
const vec3 forward(0.0f, 0.0f, 1.0f);
const vec3 right(1.0f, 0.0f, 0.0f);
const float halfPi = 1.57079632679f;

std::string text(const vec3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// The tolerance limits the distance between the two points, not each component. A NaN in the
// actual vector makes the comparison false, so it is reported as a failure.
testing::AssertionResult near(const vec3& actual, const vec3& expected, float tolerance = 1e-5f) {
    if (glm::length(actual - expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << text(actual) << " is not " << text(expected);
}

TEST(Math3dTest, SetVectorLengthScalesAndCollapsesTinyVectors) {
    struct Case {
        vec3 vector;
        float size;
        vec3 expected;
    };
    // The vector (3, 4, 0) has length 5, so size 10 doubles it and size -5 turns it round. The
    // small vectors bracket the cutoff: a length of 2e-5 is still scaled to full size, while 1e-5
    // and below give zero whatever size is asked for.
    const Case cases[] = {
        {{3.0f, 4.0f, 0.0f}, 10.0f, {6.0f, 8.0f, 0.0f}},
        {{3.0f, 4.0f, 0.0f}, -5.0f, {-3.0f, -4.0f, 0.0f}},
        {{0.0f, 0.0f, -2e-5f}, 3.0f, {0.0f, 0.0f, -3.0f}},
        {{1e-5f, 0.0f, 0.0f}, 100.0f, zero},
        {{0.0f, -7e-6f, 0.0f}, 100.0f, zero},
        {zero, 1.0f, zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.vector) + " to " + std::to_string(c.size));
        EXPECT_TRUE(near(Math3d::SetVectorLength(c.vector, c.size), c.expected));
    }
}

TEST(Math3dTest, AddVectorLengthLengthensAlongTheDirection) {
    // The amount is added to the present length: 5 + 5 = 10 doubles the vector, and 2 - 0.5 leaves
    // 1.5. A vector too short to have a direction gives zero, even with 5 added.
    EXPECT_TRUE(near(Math3d::AddVectorLength({3.0f, 4.0f, 0.0f}, 5.0f), {6.0f, 8.0f, 0.0f}));
    EXPECT_TRUE(near(Math3d::AddVectorLength({0.0f, 2.0f, 0.0f}, -0.5f), {0.0f, 1.5f, 0.0f}));
    EXPECT_TRUE(near(Math3d::AddVectorLength({0.0f, 1e-6f, 0.0f}, 5.0f), zero));
}

TEST(Math3dTest, LinePlaneIntersection) {
    struct Case {
        const char* name;
        vec3 linePoint;
        vec3 lineVec;
        vec3 planeNormal;
        vec3 planePoint;
        bool hit;
        vec3 expected;
    };
    const vec3 ball(1.0f, 2.0f, -10.0f);
    // The distance to the plane is measured along its normal and divided by the direction's share
    // of that normal. In the oblique case 10 / 0.8 = 12.5, which moves x by 12.5 * 0.6 = 7.5. The
    // line runs both ways, so a plane behind the start still counts as a hit.
    const Case cases[] = {
        {"ball heading at the goal plane", ball, forward, forward, zero, true, {1.0f, 2.0f, 0.0f}},
        {"normal facing the ball", ball, forward, -forward, zero, true, {1.0f, 2.0f, 0.0f}},
        {"oblique unit direction", {0.0f, 0.0f, -10.0f}, {0.6f, 0.0f, 0.8f}, forward, zero, true, {7.5f, 0.0f, 0.0f}},
        {"offset plane", ball, forward, forward, {5.0f, 5.0f, -4.0f}, true, {1.0f, 2.0f, -4.0f}},
        {"plane behind the start", {1.0f, 1.0f, 5.0f}, forward, forward, zero, true, {1.0f, 1.0f, 0.0f}},
        // The distance is taken along the unit direction, so a longer direction falls short.
        {"non-unit direction", ball, {0.0f, 0.0f, 2.0f}, forward, zero, true, {1.0f, 2.0f, -5.0f}},
        {"parallel line", ball, right, forward, zero, false, zero},
        {"zero direction", ball, zero, forward, zero, false, zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 9s shows that a miss really writes zero to the output instead of leaving
        // it alone.
        vec3 intersection(9.0f, 9.0f, 9.0f);
        EXPECT_EQ(Math3d::LinePlaneIntersection(intersection, c.linePoint, c.lineVec, c.planeNormal, c.planePoint),
                  c.hit);
        EXPECT_TRUE(near(intersection, c.expected));
    }
}

TEST(Math3dTest, PlanePlaneIntersectionFindsTheSharedLine) {
    struct Case {
        const char* name;
        vec3 normal2;
        vec3 position2;
        bool hit;
    };
    const float degrees3 = glm::radians(3.0f);
    const float degrees10 = glm::radians(10.0f);
    // The first plane is always horizontal at y = 0.5, and the table varies the second. Nearly
    // parallel planes count as having no shared line: 10 degrees apart is still a hit and 3
    // degrees is not, so the cutoff lies between them.
    const Case cases[] = {
        {"perpendicular", right, {2.0f, 5.0f, 5.0f}, true},
        {"oblique", glm::normalize(vec3(1.0f, 1.0f, 0.5f)), {1.0f, 3.0f, -2.0f}, true},
        {"10 degrees apart", {std::sin(degrees10), std::cos(degrees10), 0.0f}, {0.0f, 1.0f, 0.0f}, true},
        {"3 degrees apart", {std::sin(degrees3), std::cos(degrees3), 0.0f}, {0.0f, 1.0f, 0.0f}, false},
        {"parallel", up, {0.0f, 3.0f, 0.0f}, false},
    };
    const vec3 position1(0.0f, 0.5f, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vec3 linePoint(9.0f);
        vec3 lineVec(9.0f);
        // A wrong result ends the test here, because the checks that follow depend on whether a
        // line was found.
        ASSERT_EQ(Math3d::PlanePlaneIntersection(linePoint, lineVec, up, position1, c.normal2, c.position2), c.hit);
        if (!c.hit) {
            EXPECT_TRUE(near(linePoint, zero));
            EXPECT_TRUE(near(lineVec, zero));
            continue;
        }
        EXPECT_NEAR(glm::length(lineVec), 1.0f, 1e-5f);
        // Which point of the shared line is returned is left open. Instead, two separate points on
        // it must each lie on both planes, which is enough to prove the whole line does.
        for (const float step : {0.0f, 4.0f}) {
            const vec3 onLine = linePoint + lineVec * step;
            EXPECT_NEAR(Math3d::SignedDistancePlanePoint(up, position1, onLine), 0.0f, 1e-4f);
            EXPECT_NEAR(Math3d::SignedDistancePlanePoint(c.normal2, c.position2, onLine), 0.0f, 1e-4f);
        }
    }
}

TEST(Math3dTest, LineLineIntersectionNeedsACoplanarCrossingWithinTheFirstSegment) {
    struct Case {
        const char* name;
        vec3 linePoint2;
        vec3 lineVec2;
        bool hit;
        vec3 expected;
    };
    // The first line is the segment from the origin to x = 10, its end included. The second has no
    // such limit: in the first case it meets the segment three times its own vector's length from
    // its start.
    const Case cases[] = {
        {"crossing inside", {4.0f, 0.0f, -3.0f}, forward, true, {4.0f, 0.0f, 0.0f}},
        {"crossing at the segment end", {10.0f, 0.0f, 2.0f}, {0.0f, 0.0f, -5.0f}, true, {10.0f, 0.0f, 0.0f}},
        {"crossing beyond the segment", {12.0f, 0.0f, -3.0f}, forward, false, zero},
        {"crossing before the segment", {-1.0f, 0.0f, -3.0f}, forward, false, zero},
        {"skew lines", {4.0f, 1.0f, -3.0f}, forward, false, zero},
        {"collinear lines", {2.0f, 0.0f, 0.0f}, right, false, zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vec3 intersection(9.0f);
        EXPECT_EQ(Math3d::LineLineIntersection(intersection, zero, {10.0f, 0.0f, 0.0f}, c.linePoint2, c.lineVec2),
                  c.hit);
        EXPECT_TRUE(near(intersection, c.expected));
    }
}

TEST(Math3dTest, ClosestPointsOnTwoLines) {
    vec3 onLine1;
    vec3 onLine2;
    // The lines run along x and z and pass 2 apart in y, so the nearest points share x = 3 and z =
    // 0 but keep their own heights.
    ASSERT_TRUE(
        Math3d::ClosestPointsOnTwoLines(onLine1, onLine2, zero, right, {3.0f, 2.0f, -5.0f}, {0.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(near(onLine1, {3.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(near(onLine2, {3.0f, 2.0f, 0.0f}));

    // These lines cross, so both results are the same point. The directions are not unit length:
    // 1.5 times the first and 2.5 times the second both reach (2.5, 2.5, 1).
    ASSERT_TRUE(Math3d::ClosestPointsOnTwoLines(onLine1, onLine2, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f},
                                                {5.0f, 0.0f, 1.0f}, {-1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(near(onLine1, {2.5f, 2.5f, 1.0f}));
    EXPECT_TRUE(near(onLine2, {2.5f, 2.5f, 1.0f}));

    const vec3 direction(0.3f, 0.7f, 0.1f);
    // The outputs still hold the crossing found above, so the zero checks show that parallel lines
    // overwrite them. The components of the direction have no exact binary form, so the parallel
    // test has to hold with rounded values.
    EXPECT_FALSE(Math3d::ClosestPointsOnTwoLines(onLine1, onLine2, zero, direction, up, direction * 3.0f));
    EXPECT_TRUE(near(onLine1, zero));
    EXPECT_TRUE(near(onLine2, zero));
    EXPECT_FALSE(Math3d::ClosestPointsOnTwoLines(onLine1, onLine2, zero, zero, up, right));
}

TEST(Math3dTest, ProjectionsOntoLinesAndPlanes) {
    EXPECT_TRUE(near(Math3d::ProjectPointOnLine({1.0f, 0.0f, 0.0f}, forward, {5.0f, 3.0f, 7.0f}), {1.0f, 0.0f, 7.0f}));

    const vec3 a(0.0f, 0.0f, 0.0f);
    const vec3 b(0.0f, 0.0f, 10.0f);
    // Projections past either end are held to that end: z = -3 gives a and z = 12 gives b. A
    // segment of no length gives its single point.
    EXPECT_TRUE(near(Math3d::ProjectPointOnLineSegment(a, b, {2.0f, 0.0f, 4.0f}), {0.0f, 0.0f, 4.0f}));
    EXPECT_TRUE(near(Math3d::ProjectPointOnLineSegment(a, b, {1.0f, 0.0f, -3.0f}), a));
    EXPECT_TRUE(near(Math3d::ProjectPointOnLineSegment(a, b, {0.0f, 5.0f, 12.0f}), b));
    EXPECT_TRUE(near(Math3d::ProjectPointOnLineSegment(b, b, {1.0f, 1.0f, 1.0f}), b));

    const vec3 planePoint(0.0f, 2.0f, 0.0f);
    // Points on either side of the plane land on it at y = 2. A vector has no position, so
    // ProjectVectorOnPlane takes no plane point and brings y to 0 instead.
    EXPECT_TRUE(near(Math3d::ProjectPointOnPlane(up, planePoint, {3.0f, 7.0f, -1.0f}), {3.0f, 2.0f, -1.0f}));
    EXPECT_TRUE(near(Math3d::ProjectPointOnPlane(up, planePoint, {3.0f, -1.0f, -1.0f}), {3.0f, 2.0f, -1.0f}));
    EXPECT_TRUE(near(Math3d::ProjectVectorOnPlane(up, {3.0f, 7.0f, -1.0f}), {3.0f, 0.0f, -1.0f}));
    EXPECT_FLOAT_EQ(Math3d::SignedDistancePlanePoint(up, planePoint, {3.0f, 7.0f, -1.0f}), 5.0f);
    EXPECT_FLOAT_EQ(Math3d::SignedDistancePlanePoint(up, planePoint, {3.0f, -1.0f, -1.0f}), -3.0f);
}

TEST(Math3dTest, PointOnWhichSideOfLineSegment) {
    struct Case {
        vec3 point;
        int side;
    };
    const vec3 a(1.0f, 0.0f, 0.0f);
    const vec3 b(5.0f, 0.0f, 0.0f);
    // The result is 1 before a, 0 between the ends or on them, and 2 beyond b. Only the position
    // along the segment counts: (3, 4, -2) is well off the line but still gives 0.
    const Case cases[] = {
        {{-2.0f, 0.0f, 0.0f}, 1}, {a, 0}, {{3.0f, 0.0f, 0.0f}, 0},
        {{3.0f, 4.0f, -2.0f}, 0}, {b, 0}, {{5.5f, 0.0f, 0.0f}, 2},
        {{9.0f, 1.0f, 0.0f}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(a, b, c.point), c.side) << text(c.point);
    }
}

TEST(Math3dTest, AnglesAreSignedByTheNormal) {
    // SignedVectorAngle answers in degrees, and turning from forward to right about up is
    // positive. Reversing either the turn or the normal flips the sign, and the vectors need not
    // be unit length.
    EXPECT_NEAR(Math3d::SignedVectorAngle(forward, right, up), 90.0f, 1e-4f);
    EXPECT_NEAR(Math3d::SignedVectorAngle(forward, -right, up), -90.0f, 1e-4f);
    EXPECT_NEAR(Math3d::SignedVectorAngle(forward * 2.0f, vec3(5.0f, 0.0f, 5.0f), up), 45.0f, 1e-4f);
    EXPECT_NEAR(Math3d::SignedVectorAngle(forward, right, -up), -90.0f, 1e-4f);
    // Opposite vectors have a zero cross product, which leaves the side undecided, so only the
    // size of the angle is checked.
    EXPECT_NEAR(std::abs(Math3d::SignedVectorAngle(forward, -forward, up)), 180.0f, 1e-4f);
    EXPECT_EQ(Math3d::SignedVectorAngle(forward, zero, up), 0.0f);

    EXPECT_GT(Math3d::SignedDotProduct(forward, right, up), 0.0f);
    EXPECT_LT(Math3d::SignedDotProduct(forward, -right, up), 0.0f);

    // This angle is in radians and measured from the plane, not from its normal: a vector lying in
    // the plane gives 0 and the normal itself gives a quarter turn.
    EXPECT_NEAR(Math3d::AngleVectorPlane(right, up), 0.0f, 1e-6f);
    EXPECT_NEAR(Math3d::AngleVectorPlane(up, up), halfPi, 1e-6f);
    EXPECT_NEAR(Math3d::AngleVectorPlane(-up, up), -halfPi, 1e-6f);
    EXPECT_NEAR(Math3d::AngleVectorPlane(glm::normalize(vec3(1.0f, 1.0f, 0.0f)), up), halfPi / 2.0f, 1e-5f);

    EXPECT_NEAR(Math3d::DotProductAngle(right, forward), halfPi, 1e-6f);
    // Rounding can push the dot product of unit vectors just past 1.
    EXPECT_EQ(Math3d::DotProductAngle({1.00001f, 0.0f, 0.0f}, right), 0.0f);
    // The lower end needs the same limit, since acos of anything below -1 is NaN; here the answer
    // must be pi.
    EXPECT_NEAR(Math3d::DotProductAngle({-1.00001f, 0.0f, 0.0f}, right), 2.0f * halfPi, 1e-6f);
}

TEST(Math3dTest, PlaneFrom3Points) {
    vec3 normal;
    vec3 point;
    // The normal follows the order of the points: (B - A) cross (C - A) is (0, 0, 3) cross (3, 0,
    // 0), which points up. The returned point is the average of the three, here (1, 1, 1).
    Math3d::PlaneFrom3Points(normal, point, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 3.0f}, {3.0f, 1.0f, 0.0f});
    EXPECT_TRUE(near(normal, up));
    EXPECT_TRUE(near(point, {1.0f, 1.0f, 1.0f}));

    Math3d::PlaneFrom3Points(normal, point, {0.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 3.0f});
    EXPECT_TRUE(near(normal, -up));

    // Points on one line span no plane, so the normal is zero, but the average point is still
    // returned.
    Math3d::PlaneFrom3Points(normal, point, zero, {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(near(normal, zero));
    EXPECT_TRUE(near(point, {1.0f, 1.0f, 1.0f}));
}

TEST(Math3dTest, RotatedAxesFollowTheWorldFrame) {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(near(Math3d::GetForwardVector(identity), forward));
    EXPECT_TRUE(near(Math3d::GetUpVector(identity), up));
    EXPECT_TRUE(near(Math3d::GetRightVector(identity), right));

    // Turning 90 degrees about up brings forward round to the right.
    const glm::quat yaw = glm::angleAxis(glm::radians(90.0f), up);
    EXPECT_TRUE(near(Math3d::GetForwardVector(yaw), right));
    EXPECT_TRUE(near(Math3d::GetRightVector(yaw), -forward));
    EXPECT_TRUE(near(Math3d::GetUpVector(yaw), up));

    // A positive quarter turn about right tips forward down and brings up round to forward.
    const glm::quat pitch = glm::angleAxis(glm::radians(90.0f), right);
    EXPECT_TRUE(near(Math3d::GetForwardVector(pitch), -up));
    EXPECT_TRUE(near(Math3d::GetUpVector(pitch), forward));
}

TEST(Math3dTest, SubtractRotationGivesTheRelativeRotation) {
    const glm::quat a = glm::angleAxis(glm::radians(30.0f), up);
    const glm::quat b = glm::angleAxis(glm::radians(75.0f), glm::normalize(vec3(1.0f, 2.0f, 0.5f)));
    const glm::quat relative = Math3d::SubtractRotation(b, a);
    // The relative rotation goes on the right: a followed by it in the product must give b back. A
    // quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(a * relative, b)), 1.0f, 1e-6f);
    EXPECT_NEAR(std::abs(glm::dot(Math3d::SubtractRotation(a, a), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-6f);
}

TEST(Math3dTest, MatrixRotationAndPositionIgnoreScale) {
    const glm::quat rotation = glm::angleAxis(glm::radians(50.0f), glm::normalize(vec3(-1.0f, 3.0f, 2.0f)));
    const vec3 position(4.0f, -2.0f, 11.5f);
    // Scale is applied first, so it stretches the rotated axes in the matrix columns without
    // turning them, and the position column stays as given. The three uneven factors would show up
    // in a rotation read from columns that were not normalized.
    const glm::mat4 transform = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
                                glm::scale(glm::mat4(1.0f), vec3(2.0f, 3.0f, 0.5f));
    EXPECT_NEAR(std::abs(glm::dot(Math3d::QuaternionFromMatrix(transform), rotation)), 1.0f, 1e-5f);
    EXPECT_TRUE(near(Math3d::PositionFromMatrix(transform), position));
}

} // namespace
