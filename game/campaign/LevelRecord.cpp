/*
 * Stores one kick count per level; recordWin compares a new win with what fewestKicks reads and
 * writes only an improvement.
 */
#include "game/campaign/LevelRecord.hpp"

#include "engine/store/KeyValueStore.hpp"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr engine::KeyValueStore::Range kKicksRange{0, std::numeric_limits<int>::max()};

} // namespace

std::string LevelRecord::key(int level) {
    return "fewest-kicks-" + std::to_string(level);
}

std::optional<int> LevelRecord::fewestKicks(const engine::KeyValueStore& store, int level) {
    const std::string name = key(level);
    // A missing key must not read as 0, a record no win could beat.
    if (!store.has(name)) return std::nullopt;
    return static_cast<int>(store.getInt(name, 0, kKicksRange));
}

void LevelRecord::recordWin(engine::KeyValueStore& store, int level, int kicks) {
    kicks = std::max(kicks, 0);
    const std::optional<int> record = fewestKicks(store, level);
    // A record of 5 stays after a win in 5 or 7 and gives way to 4.
    if (record && *record <= kicks) return;
    store.setInt(key(level), kicks);
}

} // namespace game
