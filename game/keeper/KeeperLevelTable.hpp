#pragma once

#include "game/keeper/KeeperLevel.hpp"

#include <vector>

namespace game {

// The keeper's levels, level 0 first: the computer's levels, then the player-controlled keeper's
// own as the last row. Every count and bound of the levels comes from here, so that a level is
// one row of the scene data. A table that breaks that shape (no computer level, or a player row
// that is missing, doubled or not last) is empty instead.
class KeeperLevelTable {
public:
    KeeperLevelTable() = default;
    explicit KeeperLevelTable(std::vector<KeeperLevel> rows);

    // Why these rows make no table, or null.
    static const char* problem(const std::vector<KeeperLevel>& rows);

    bool empty() const { return rows_.empty(); }
    int count() const { return static_cast<int>(rows_.size()); }
    // The player-controlled keeper's level: the last; -1 for an empty table.
    int playerLevel() const { return count() - 1; }
    // The strongest level the computer keeps goal at; -1 for an empty table.
    int lastComputerLevel() const { return empty() ? -1 : count() - 2; }
    // The level's row, or null past the table.
    const KeeperLevel* row(int level) const;
    const std::vector<KeeperLevel>& rows() const { return rows_; }

private:
    std::vector<KeeperLevel> rows_;
};

} // namespace game
