#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace assetgen {

// The football's panel layout: 12 pentagons and 20 hexagons, seen from the centre so that any
// direction lands on exactly one panel.
class TruncatedIcosahedron {
public:
    struct Panel {
        bool pentagon;
        // Distance from the point to the nearest seam, in edge lengths of the solid.
        float seamDistance;
    };

    TruncatedIcosahedron();

    // The panel that a ray from the centre along `direction` (need not be unit length) passes
    // through.
    Panel panelAt(glm::vec3 direction) const;

private:
    struct Face {
        glm::vec3 normal;
        float distance; // from the centre to the face's plane
        bool pentagon;
    };

    std::vector<Face> faces_;
    float edgeLength_;
};

} // namespace assetgen
