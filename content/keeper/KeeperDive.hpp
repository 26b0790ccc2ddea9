#pragma once

namespace scenes {

// How one keeper level dives: designer data from "config/keeper", turned into that level's
// animation controllers.
struct KeeperDive {
    float diveTime = 0.7f;    // seconds of a dive to a ball close to the keeper
    float farDiveTime = 0.9f; // seconds of a full-length dive
    float reach = 2.1f;       // how far to the side the glove gets at the end of a full-length dive
    float jump = 0.25f;       // how much higher than standing the hips get in a high dive
};

} // namespace scenes
