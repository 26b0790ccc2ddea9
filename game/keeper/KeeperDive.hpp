#pragma once

namespace game {

// How one keeper level dives: the design its animation controllers are authored from.
struct KeeperDive {
    float diveTime = 0.7f;    // seconds of a dive to a ball close to the keeper
    float farDiveTime = 0.9f; // seconds of a full-length dive
    float reach = 2.1f;       // how far to the side the glove gets at the end of a full-length dive
    float jump = 0.25f;       // how much higher than standing the hips get in a high dive
    // Share of the dive's clip by which the body is fully stretched out: a keeper whose dive
    // window is short of his dive (levels 0 and 1) has to be quick off the mark to be seen diving.
    float stretchAt = 0.8f;
};

} // namespace game
