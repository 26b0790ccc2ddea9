#pragma once

#include <cstdint>

namespace game {

// Identifier of a sound; the sound manager maps each to a resource.
enum class SOUND_NAME : int32_t {
    Shoot = 0,
    GoalKeeper_Catch,
    Whistle,
    Crowd_Goal,
    Crowd_Out,
    Button,
    Ball_Hit_Bar,
    Ball_Hit_Net,
    Ball_Hit_Player_Wall,
    Ball_Hit_Goal,
    Ball_Hit_Goal_Extra,
    BG_Crowd,
    BG_Menu,
    BG_Menu1,
    None
};

} // namespace game
