#pragma once

#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
}

namespace game {

// The fewest kicks each campaign level was won in, kept in the store as "fewest-kicks-N" (N the
// level from 0, as "level" counts it), one key a level, absent until the level is first won. The
// level selection reads it to mark the levels done.
struct LevelRecord {
    static std::string key(int level);
    // Nothing for a level not won yet; a stored value beyond an int's range reads at its nearest
    // end, below 0 as 0.
    static std::optional<int> fewestKicks(const engine::KeyValueStore& store, int level);
    // A win in `kicks`: kept when it is the level's first or took fewer kicks than the record.
    static void recordWin(engine::KeyValueStore& store, int level, int kicks);
};

} // namespace game
