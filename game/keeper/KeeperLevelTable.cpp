/*
 * Rows are checked once, at construction, so lookups need only a bounds test.
 */
#include "game/keeper/KeeperLevelTable.hpp"

#include <cstddef>

namespace game {

KeeperLevelTable::KeeperLevelTable(std::vector<KeeperLevel> rows) {
    if (!problem(rows)) rows_ = std::move(rows);
}

const char* KeeperLevelTable::problem(const std::vector<KeeperLevel>& rows) {
    // Checked first, because back() below needs a non-empty vector.
    if (rows.size() < 2) return "needs at least one computer level and the player's";
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].player) return "only the last row may be the player's";
    if (!rows.back().player) return "the last row must be the player's";
    return nullptr;
}

const KeeperLevel* KeeperLevelTable::row(int level) const {
    // An empty table counts 0, so even level 0 gets null.
    if (level < 0 || level >= count()) return nullptr;
    return &rows_[static_cast<std::size_t>(level)];
}

} // namespace game
