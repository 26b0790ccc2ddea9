#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

constexpr int kSoundNameCount = 15; // including None

// The member's name ("Crowd_Goal"); "None" for a value outside the list.
std::string_view soundName(SOUND_NAME sound);
std::optional<SOUND_NAME> soundFromName(std::string_view name);

} // namespace game
