#pragma once

#include "tools/assetgen/lib/Clip.hpp"

#include <string>
#include <vector>

namespace assetgen {

// Every sound the game plays, by resource path (without the ".wav").
class SoundLibrary {
public:
    struct Entry {
        std::string path;
        Clip (*make)();
    };

    static const std::vector<Entry>& catalogue();

    static Clip shoot();
    static Clip goalkeeperCatch();
    static Clip whistle();
    static Clip crowdGoal();
    static Clip crowdOut();
    static Clip button();
    static Clip ballHitBar();
    static Clip ballHitNet();
    static Clip ballHitPlayerWall();
    static Clip goalSignal();
    static Clip goalExtraSignal();
    static Clip crowdAmbience();
};

} // namespace assetgen
