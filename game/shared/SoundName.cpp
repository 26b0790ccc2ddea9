/*
 * Translates between sound identifiers and text names through one table indexed by the enum's
 * value, so a listed identifier's name converts back to the same identifier.
 */
#include "game/shared/SoundName.hpp"

#include <array>

namespace game {

namespace {
// Entries stand in enum order: Whistle is 2, so its name sits at kNames[2], and a new identifier
// needs its name at the matching position.
constexpr std::array<std::string_view, kSoundNameCount> kNames{"Shoot",
                                                               "GoalKeeper_Catch",
                                                               "Whistle",
                                                               "Crowd_Goal",
                                                               "Crowd_Out",
                                                               "Button",
                                                               "Ball_Hit_Bar",
                                                               "Ball_Hit_Net",
                                                               "Ball_Hit_Player_Wall",
                                                               "Ball_Hit_Goal",
                                                               "Ball_Hit_Goal_Extra",
                                                               "BG_Crowd",
                                                               "BG_Menu",
                                                               "BG_Menu1",
                                                               "None"};
} // namespace

std::string_view soundName(SOUND_NAME sound) {
    // A negative value becomes a huge unsigned index here, so the single upper bound check rejects
    // it too.
    const auto index = static_cast<std::size_t>(sound);
    return index < kNames.size() ? kNames[index] : "None";
}

// Matches exactly, case included. "None" finds SOUND_NAME::None at index 14, while an unknown name
// gives nullopt.
std::optional<SOUND_NAME> soundFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SOUND_NAME>(i);
    return std::nullopt;
}

} // namespace game
