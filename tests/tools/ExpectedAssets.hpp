/*
 * Holds the lists of asset paths that the tests compare the build's output with, and finds the
 * folder holding that output. Paths carry no extension; the tests append .wav to sounds and .png
 * to textures. loops() repeats some entries of sounds(), and countries() supplies the endings of
 * the uniform textures. Because the index test compares complete sets, an asset added to or
 * dropped from the index needs the same change here.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// What the game asks for, written out here independently of the generator's own tables.
namespace expected {

// An unset variable gives an empty path, and anything appended to that is looked up relative to
// the working directory. A test that wants a clear message checks for empty first.
inline std::filesystem::path assetRoot() {
    const char* root = std::getenv("SETPIECE_ASSETS");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path();
}

// Returns a reference to one static vector, so begin() and end() taken from two separate calls
// belong together.
inline const std::vector<std::string>& sounds() {
    static const std::vector<std::string> paths = {"Sound/shoot",
                                                   "Sound/goalkeeper_catch",
                                                   "Sound/whistle",
                                                   "Sound/crowd_goal",
                                                   "Sound/crowd_out",
                                                   "Sound/button",
                                                   "Sound/ball_hit_bar",
                                                   "Sound/ball_hit_net",
                                                   "Sound/ball_hit_player_wall",
                                                   "Sound/ball_hit_goal_signal",
                                                   "Sound/ball_hit_goal_extra_signal",
                                                   "Sound/BG_crowd",
                                                   "Sound/BG_Football_Menu",
                                                   "Sound/BG_Football_Fast"};
    return paths;
}

// The clips that must join end to start without a seam. Each name also has to be in sounds(),
// which is the list checked against the index.
inline const std::vector<std::string>& loops() {
    static const std::vector<std::string> paths = {"Sound/BG_crowd", "Sound/BG_Football_Menu",
                                                   "Sound/BG_Football_Fast"};
    return paths;
}

// Spelled as in the texture file names, without spaces or accents.
inline const std::vector<std::string>& countries() {
    static const std::vector<std::string> names = {"Brazil",      "Croatia",
                                                   "Mexico",      "Cameroon",
                                                   "Spain",       "Netherlands",
                                                   "Chile",       "Australia",
                                                   "Colombia",    "Greece",
                                                   "CoteDivoire", "Japan",
                                                   "Uruguay",     "CostaRica",
                                                   "England",     "Italy",
                                                   "Switzerland", "Ecuador",
                                                   "France",      "Honduras",
                                                   "Argentina",   "BosniaAndHerzegovina",
                                                   "Iran",        "Nigeria",
                                                   "Germany",     "Portugal",
                                                   "Ghana",       "USA",
                                                   "Belgium",     "Algeria",
                                                   "Russia",      "Korea"};
    return names;
}

// Builds a new vector on each call, unlike the lists above, so iterators from two calls must not
// be mixed. It yields 32 uniforms, 20 numbers, 3 ball and icon images and 6 pattern tiles, 61
// paths in all.
inline std::vector<std::string> textures() {
    std::vector<std::string> paths;
    for (const std::string& c : countries())
        paths.push_back("Uniform/UniformFootball_" + c);
    // Both ends are included, from number2 to number21; there is no number1 in the list.
    for (int n = 2; n <= 21; ++n)
        paths.push_back("Numbers/number" + std::to_string(n));
    paths.insert(paths.end(), {"Ball/ball", "GoalIcon/center_normal", "GoalIcon/center_critical"});
    // Pattern tiles of the pitch, the stands and the net.
    paths.insert(paths.end(),
                 {"Pitch/grass", "Pitch/line", "Pitch/spot", "Stadium/crowd", "Stadium/boards", "Goal/net"});
    return paths;
}

} // namespace expected
