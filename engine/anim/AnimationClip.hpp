#pragma once

#include "engine/anim/BoneTrack.hpp"
#include "engine/anim/RootMotionCurve.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An animation defined in code: per-bone local rotation (and position) keys, the root's own
// motion, and events that call a named method on the animated object when playback crosses
// their time. Shared between controllers; build it fully before handing it out.
class AnimationClip {
public:
    struct Event {
        float time;
        std::string method;
    };

    // `length` in seconds; a controller refuses clips whose length is not positive.
    AnimationClip(std::string name, float length, bool looping);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool looping() const { return looping_; }

    void addRotationKey(std::string_view bonePath, float time, glm::quat rotation);
    void addPositionKey(std::string_view bonePath, float time, glm::vec3 position);
    void addRootMotionKey(float time, glm::vec3 position, float yawDegrees);
    void addEvent(float time, std::string method);

    const std::vector<BoneTrack>& tracks() const { return tracks_; }
    const RootMotionCurve& rootMotion() const { return rootMotion_; }
    const std::vector<Event>& events() const { return events_; }

    // The clip time at a state's normalized time (which counts loops in its whole part): wrapped
    // when looping, held at the ends otherwise.
    float timeAt(double normalizedTime) const;

    // The root's displacement between two normalized times, whole loops included.
    RootMotionCurve::Sample rootMotionDelta(double fromNormalized, double toNormalized) const;

    // Visits every event that playback from `fromNormalized` to `toNormalized` crosses, once per
    // crossing (a looping clip crosses an event once per loop). The start itself counts only when
    // `includesFrom`, so that back-to-back windows never fire an event twice.
    template <class Visit>
    void forEachEventCrossed(double fromNormalized, double toNormalized, bool includesFrom, Visit&& visit) const {
        if (toNormalized < fromNormalized) return;
        for (const Event& event : events_) {
            const double at = event.time / length_;
            if (looping_) {
                for (double t = at + std::max(0.0, std::ceil(fromNormalized - at)); t <= toNormalized; t += 1.0)
                    if (t > fromNormalized || includesFrom) visit(event);
            } else {
                const double from = std::clamp(fromNormalized, 0.0, 1.0);
                const double to = std::clamp(toNormalized, 0.0, 1.0);
                if ((at > from && at <= to) || (includesFrom && at == from)) visit(event);
            }
        }
    }

private:
    BoneTrack& track(std::string_view bonePath);

    std::string name_;
    float length_;
    bool looping_;
    std::vector<BoneTrack> tracks_;
    RootMotionCurve rootMotion_;
    std::vector<Event> events_; // sorted by time
};

} // namespace engine
