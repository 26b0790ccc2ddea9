#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace headless {

// What a keeper watching the ball can tell of where it will cross his line: the ball's positions
// seen so far, one a frame, read as a flight under a steady pull (gravity and the curl the ball
// has shown), with its speed and that pull taken from the last stretch seen. It never sees where
// the kick was aimed, only where the ball has been.
class FlightReading {
public:
    // `frame`: seconds between two sightings.
    explicit FlightReading(float frame) : frame_(frame) {}

    void see(glm::vec3 ball) { seen_.push_back(ball); }
    // Where the flight read so far reaches depth `z`: none before three sightings, for a ball not
    // coming on, or one that would not get there.
    std::optional<glm::vec3> crossing(float z) const;

private:
    float frame_;
    std::vector<glm::vec3> seen_;
};

} // namespace headless
