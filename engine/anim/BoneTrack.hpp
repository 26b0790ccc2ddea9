#pragma once

#include "engine/anim/Keyframes.hpp"

#include <string>

namespace engine {

// The keyframes of one bone's local rotation and, optionally, its local position. The bone is
// named by its path under the animated object ("Hips/Spine/LeftArm").
class BoneTrack {
public:
    explicit BoneTrack(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    void addRotationKey(float time, glm::quat rotation) { rotations_.add(time, glm::normalize(rotation)); }
    void addPositionKey(float time, glm::vec3 position) { positions_.add(time, position); }

    bool hasRotation() const { return !rotations_.empty(); }
    bool hasPosition() const { return !positions_.empty(); }
    // Only for a track that has keys of that kind.
    glm::quat rotationAt(float time) const { return rotations_.sample(time); }
    glm::vec3 positionAt(float time) const { return positions_.sample(time); }
    // The same, at a time placed among this track's key times (see locateKey).
    glm::quat rotationAt(KeyPlace place) const { return rotations_.sampleAt(place); }
    glm::vec3 positionAt(KeyPlace place) const { return positions_.sampleAt(place); }

    const Keyframes<glm::quat>& rotations() const { return rotations_; }
    const Keyframes<glm::vec3>& positions() const { return positions_; }

private:
    std::string path_;
    Keyframes<glm::quat> rotations_;
    Keyframes<glm::vec3> positions_;
};

} // namespace engine
