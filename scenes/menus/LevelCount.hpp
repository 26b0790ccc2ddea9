#pragma once

namespace engine {
class World;
}

namespace scenes {

// How many level buttons the level selection shows: the levels of the campaign's table
// ("config/levels", a list of levels or an object with a "levels" list) when there is one, else
// kDefault. A table that cannot be read is logged in one line and the default is used.
struct LevelCount {
    static constexpr int kDefault = 30;
    static constexpr int kMost = 300;

    static int read(engine::World& world);
};

} // namespace scenes
