/*
 * Stateless geometry built on glm dot and cross products. The intersection helpers return a bool
 * and write their results through references, which they clear first, so an output must not be the
 * same variable as an input. Angles rest on DotProductAngle, and plane projection on
 * SignedDistancePlanePoint. Inputs are mostly not normalised here, so a helper that expects unit
 * vectors gives scaled results for others.
 */
#include "game/shared/Math3d.hpp"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float minimumLength = 1e-5f;
constexpr float halfPi = 1.57079632679489661923f;

// With unit normals the plane-plane denominator is the squared sine of the angle between the planes:
// 0.006 is about 4.4 degrees.
constexpr float planeParallelLimit = 0.006f;
// Compared with a triple product that is not normalised, so its strictness varies with the
// direction lengths and the gap between the lines.
constexpr float coplanarLimit = 1e-5f;
// Squared sine of the angle below which two lines count as parallel; above float rounding of the determinant.
constexpr float lineParallelSine2 = 1e-6f;

} // namespace

// A negative size reverses the direction, which LinePlaneIntersection relies on for planes behind
// the start.
glm::vec3 Math3d::SetVectorLength(const glm::vec3& vector, float size) {
    const float magnitude = std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
    if (magnitude > minimumLength) {
        return vector / magnitude * size;
    }
    return glm::vec3(0.0f);
}

// Shortening past zero flips the vector: length 3 with size -5 gives length 2 pointing the other
// way.
glm::vec3 Math3d::AddVectorLength(const glm::vec3& vector, float size) {
    return SetVectorLength(vector, glm::length(vector) + size);
}

// The difference is applied on the right: a * result gives b again.
glm::quat Math3d::SubtractRotation(const glm::quat& b, const glm::quat& a) {
    return glm::inverse(a) * b;
}

bool Math3d::LinePlaneIntersection(glm::vec3& intersection, const glm::vec3& linePoint, const glm::vec3& lineVec,
                                   const glm::vec3& planeNormal, const glm::vec3& planePoint) {
    intersection = glm::vec3(0.0f);
    const float den = glm::dot(lineVec, planeNormal);
    if (den == 0.0f) {
        return false;
    }
    // From (0,5,0) along (0,-1,0) to the plane y = 0 with an upward normal: -5 / -1 = 5, so the
    // crossing is the origin.
    const float length = glm::dot(planePoint - linePoint, planeNormal) / den;
    intersection = linePoint + SetVectorLength(lineVec, length);
    return true;
}

bool Math3d::PlanePlaneIntersection(glm::vec3& linePoint, glm::vec3& lineVec, const glm::vec3& plane1Normal,
                                    const glm::vec3& plane1Position, const glm::vec3& plane2Normal,
                                    const glm::vec3& plane2Position) {
    linePoint = glm::vec3(0.0f);
    lineVec = glm::vec3(0.0f);
    const glm::vec3 direction = glm::cross(plane1Normal, plane2Normal);
    // Lies in plane 2 and points across the shared line; walk along it from plane 2's point to reach plane 1.
    const glm::vec3 across = glm::cross(plane2Normal, direction);
    const float denominator = glm::dot(plane1Normal, across);
    if (std::abs(denominator) <= planeParallelLimit) {
        return false;
    }
    // For plane x = 2 and plane y = 0 through the origin, with normals +x and +y, across is +x and
    // the denominator 1, so t = 2 and linePoint is (2,0,0).
    const float t = glm::dot(plane1Normal, plane1Position - plane2Position) / denominator;
    linePoint = plane2Position + across * t;
    // The parallel test above has already rejected a zero direction, so this division is sound.
    lineVec = glm::normalize(direction);
    return true;
}

bool Math3d::LineLineIntersection(glm::vec3& intersection, const glm::vec3& linePoint1, const glm::vec3& lineVec1,
                                  const glm::vec3& linePoint2, const glm::vec3& lineVec2) {
    intersection = glm::vec3(0.0f);
    const glm::vec3 between = linePoint2 - linePoint1;
    const glm::vec3 directionsCross = glm::cross(lineVec1, lineVec2);
    const float crossLength2 = glm::dot(directionsCross, directionsCross);
    // The gap between the lines has no component along the common perpendicular when they are
    // coplanar; the second test prevents a division by zero.
    if (std::abs(glm::dot(between, directionsCross)) >= coplanarLimit || crossLength2 == 0.0f) {
        return false;
    }
    // s is a fraction of lineVec1, not a distance. For (4,0,0) from the origin and a line through
    // (1,-1,0) along +y, s = 4 / 16 = 0.25 and the crossing is (1,0,0).
    const float s = glm::dot(glm::cross(between, lineVec2), directionsCross) / crossLength2;
    if (s < 0.0f || s > 1.0f) {
        return false;
    }
    intersection = linePoint1 + lineVec1 * s;
    return true;
}

bool Math3d::ClosestPointsOnTwoLines(glm::vec3& closestPointLine1, glm::vec3& closestPointLine2,
                                     const glm::vec3& linePoint1, const glm::vec3& lineVec1,
                                     const glm::vec3& linePoint2, const glm::vec3& lineVec2) {
    closestPointLine1 = glm::vec3(0.0f);
    closestPointLine2 = glm::vec3(0.0f);
    const float a = glm::dot(lineVec1, lineVec1);
    const float b = glm::dot(lineVec1, lineVec2);
    const float e = glm::dot(lineVec2, lineVec2);
    const float determinant = a * e - b * b;
    // The determinant equals a * e times the squared sine, so scaling the limit by a * e makes the
    // test independent of direction lengths. A zero direction gives 0 <= 0 and is rejected too.
    if (determinant <= a * e * lineParallelSine2) {
        return false;
    }
    const glm::vec3 r = linePoint1 - linePoint2;
    const float c = glm::dot(lineVec1, r);
    const float f = glm::dot(lineVec2, r);
    const float s = (b * f - c * e) / determinant;
    const float t = (a * f - c * b) / determinant;
    closestPointLine1 = linePoint1 + lineVec1 * s;
    closestPointLine2 = linePoint2 + lineVec2 * t;
    return true;
}

// The direction enters twice, so one of length 2 would move the point four times too far.
glm::vec3 Math3d::ProjectPointOnLine(const glm::vec3& linePoint, const glm::vec3& lineVec, const glm::vec3& point) {
    return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

glm::vec3 Math3d::ProjectPointOnLineSegment(const glm::vec3& linePoint1, const glm::vec3& linePoint2,
                                            const glm::vec3& point) {
    const glm::vec3 segment = linePoint2 - linePoint1;
    const float length2 = glm::dot(segment, segment);
    if (length2 == 0.0f) {
        return linePoint1;
    }
    // Dividing by the squared length gives a fraction of the segment, so no unit direction is
    // needed: 12 along a segment of length 10 gives 1.2, clamped to the far end.
    const float t = std::clamp(glm::dot(point - linePoint1, segment) / length2, 0.0f, 1.0f);
    return linePoint1 + segment * t;
}

glm::vec3 Math3d::ProjectPointOnPlane(const glm::vec3& planeNormal, const glm::vec3& planePoint,
                                      const glm::vec3& point) {
    // A point 3 below the plane has distance -3, so the subtraction raises it by 3 along the
    // normal.
    return point - planeNormal * SignedDistancePlanePoint(planeNormal, planePoint, point);
}

glm::vec3 Math3d::ProjectVectorOnPlane(const glm::vec3& planeNormal, const glm::vec3& vector) {
    return vector - planeNormal * glm::dot(vector, planeNormal);
}

float Math3d::SignedDistancePlanePoint(const glm::vec3& planeNormal, const glm::vec3& planePoint,
                                       const glm::vec3& point) {
    return glm::dot(planeNormal, point - planePoint);
}

float Math3d::SignedDotProduct(const glm::vec3& vectorA, const glm::vec3& vectorB, const glm::vec3& normal) {
    return glm::dot(glm::cross(normal, vectorA), vectorB);
}

float Math3d::SignedVectorAngle(const glm::vec3& referenceVector, const glm::vec3& otherVector,
                                const glm::vec3& normal) {
    const glm::vec3 referenceUnit = SetVectorLength(referenceVector, 1.0f);
    const glm::vec3 otherUnit = SetVectorLength(otherVector, 1.0f);
    if (referenceUnit == glm::vec3(0.0f) || otherUnit == glm::vec3(0.0f)) {
        return 0.0f;
    }
    const float angle = glm::degrees(DotProductAngle(referenceUnit, otherUnit));
    // Only the sign is used, so the unnormalised vectors serve. A product of zero counts as
    // positive, so exactly opposite vectors give +180.
    return SignedDotProduct(referenceVector, otherVector, normal) < 0.0f ? -angle : angle;
}

float Math3d::AngleVectorPlane(const glm::vec3& vector, const glm::vec3& normal) {
    // A vector along the normal gives a quarter turn, one lying in the plane gives 0.
    return halfPi - DotProductAngle(vector, normal);
}

float Math3d::DotProductAngle(const glm::vec3& vec1, const glm::vec3& vec2) {
    return std::acos(std::clamp(glm::dot(vec1, vec2), -1.0f, 1.0f));
}

void Math3d::PlaneFrom3Points(glm::vec3& planeNormal, glm::vec3& planePoint, const glm::vec3& pointA,
                              const glm::vec3& pointB, const glm::vec3& pointC) {
    // The order of the points picks the side: swapping B and C reverses the normal.
    const glm::vec3 normal = glm::cross(pointB - pointA, pointC - pointA);
    const float length = glm::length(normal);
    planeNormal = length > 0.0f ? normal / length : glm::vec3(0.0f);
    planePoint = (pointA + pointB + pointC) / 3.0f;
}

glm::vec3 Math3d::GetForwardVector(const glm::quat& q) {
    return q * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 Math3d::GetUpVector(const glm::quat& q) {
    return q * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Math3d::GetRightVector(const glm::quat& q) {
    return q * glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::quat Math3d::QuaternionFromMatrix(const glm::mat4& m) {
    // The first three columns are the rotated axes. quat_cast expects a pure rotation, so scale is
    // divided out first; each axis needs a non-zero length.
    const glm::mat3 rotation(glm::normalize(glm::vec3(m[0])), glm::normalize(glm::vec3(m[1])),
                             glm::normalize(glm::vec3(m[2])));
    return glm::quat_cast(rotation);
}

glm::vec3 Math3d::PositionFromMatrix(const glm::mat4& m) {
    // glm matrices are column-major, so the translation is the fourth column.
    return glm::vec3(m[3]);
}

int Math3d::PointOnWhichSideOfLineSegment(const glm::vec3& linePoint1, const glm::vec3& linePoint2,
                                          const glm::vec3& point) {
    const glm::vec3 segment = linePoint2 - linePoint1;
    const float along = glm::dot(point - linePoint1, segment);
    if (along < 0.0f) {
        return 1;
    }
    // Both sides carry one extra factor of the segment's length, which avoids a square root: 6
    // along a segment of length 5 compares 30 with 25 and returns 2.
    if (along > glm::dot(segment, segment)) {
        return 2;
    }
    return 0;
}

} // namespace game
