#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace game {

// Vector, plane, line and rotation helpers. World frame: y up, +z forward, +x right. Unless a helper says
// otherwise, plane normals and line directions are expected to have unit length.
class Math3d {
public:
    Math3d() = delete;

    // `vector` scaled to length `size`; the zero vector when `vector` is no longer than 1e-5.
    static glm::vec3 SetVectorLength(const glm::vec3& vector, float size);
    // `vector` lengthened by `size`; the zero vector when `vector` is no longer than 1e-5.
    static glm::vec3 AddVectorLength(const glm::vec3& vector, float size);

    // The rotation that turns `a` into `b`: inverse(a) * b.
    static glm::quat SubtractRotation(const glm::quat& b, const glm::quat& a);

    // Where the line through `linePoint` along `lineVec` meets the plane. The distance is measured along
    // lineVec's unit direction, so the point is the true crossing only for a unit lineVec; a plane behind the
    // start gives a point behind it. False, with `intersection` at the origin, when lineVec · planeNormal is 0.
    static bool LinePlaneIntersection(glm::vec3& intersection, const glm::vec3& linePoint, const glm::vec3& lineVec,
                                      const glm::vec3& planeNormal, const glm::vec3& planePoint);

    // The line shared by two planes, with a unit `lineVec`. False for planes within a few degrees of parallel
    // (the denominator's magnitude at most 0.006); both outputs are then zero.
    static bool PlanePlaneIntersection(glm::vec3& linePoint, glm::vec3& lineVec, const glm::vec3& plane1Normal,
                                       const glm::vec3& plane1Position, const glm::vec3& plane2Normal,
                                       const glm::vec3& plane2Position);

    // The crossing of line 1 (the segment from linePoint1 to linePoint1 + lineVec1) with the infinite line 2.
    // True only for coplanar, non-parallel lines crossing within that segment; otherwise `intersection` is zero.
    static bool LineLineIntersection(glm::vec3& intersection, const glm::vec3& linePoint1, const glm::vec3& lineVec1,
                                     const glm::vec3& linePoint2, const glm::vec3& lineVec2);

    // The mutually closest points of two infinite lines (any direction lengths). False, with both points zero,
    // for parallel lines or a zero direction.
    static bool ClosestPointsOnTwoLines(glm::vec3& closestPointLine1, glm::vec3& closestPointLine2,
                                        const glm::vec3& linePoint1, const glm::vec3& lineVec1,
                                        const glm::vec3& linePoint2, const glm::vec3& lineVec2);

    static glm::vec3 ProjectPointOnLine(const glm::vec3& linePoint, const glm::vec3& lineVec, const glm::vec3& point);
    // Clamped to the end points.
    static glm::vec3 ProjectPointOnLineSegment(const glm::vec3& linePoint1, const glm::vec3& linePoint2,
                                               const glm::vec3& point);
    static glm::vec3 ProjectPointOnPlane(const glm::vec3& planeNormal, const glm::vec3& planePoint,
                                         const glm::vec3& point);
    static glm::vec3 ProjectVectorOnPlane(const glm::vec3& planeNormal, const glm::vec3& vector);

    // Positive on the side the normal points to.
    static float SignedDistancePlanePoint(const glm::vec3& planeNormal, const glm::vec3& planePoint,
                                          const glm::vec3& point);
    // (normal × vectorA) · vectorB: positive when B lies on the side A turns toward about the normal
    // (forward turning right about up is positive).
    static float SignedDotProduct(const glm::vec3& vectorA, const glm::vec3& vectorB, const glm::vec3& normal);
    // Degrees in [-180, 180], signed like SignedDotProduct; 0 when either vector is no longer than 1e-5.
    static float SignedVectorAngle(const glm::vec3& referenceVector, const glm::vec3& otherVector,
                                   const glm::vec3& normal);
    // Radians between a unit vector and a plane, positive on the normal's side.
    static float AngleVectorPlane(const glm::vec3& vector, const glm::vec3& normal);
    // Radians between two unit vectors; the dot product is clamped so rounding never yields NaN.
    static float DotProductAngle(const glm::vec3& vec1, const glm::vec3& vec2);

    // The plane through three points: normal = normalize((B − A) × (C − A)), zero for collinear points; the
    // plane point is the triangle's centroid.
    static void PlaneFrom3Points(glm::vec3& planeNormal, glm::vec3& planePoint, const glm::vec3& pointA,
                                 const glm::vec3& pointB, const glm::vec3& pointC);

    static glm::vec3 GetForwardVector(const glm::quat& q);
    static glm::vec3 GetUpVector(const glm::quat& q);
    static glm::vec3 GetRightVector(const glm::quat& q);

    // Rotation of a transform matrix; scale in the matrix is ignored.
    static glm::quat QuaternionFromMatrix(const glm::mat4& m);
    static glm::vec3 PositionFromMatrix(const glm::mat4& m);

    // For `point` projected onto the segment's line: 0 within the segment (ends included), 1 before
    // linePoint1, 2 beyond linePoint2.
    static int PointOnWhichSideOfLineSegment(const glm::vec3& linePoint1, const glm::vec3& linePoint2,
                                             const glm::vec3& point);
};

} // namespace game
