#pragma once

#include "engine/core/WorldService.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

// The scenes of this world's game: the game's table (SceneOrder), unless another is stood in
// before the catalog registers them, as a test does for a scene of its own. The catalog, the
// menus, the scene bar and the input fuzz all read them here, so they never disagree.
//
// Defined in the header: the rows name the scenes' builders, which the libraries above this
// folder define, so only code that links them may make a list.
class SceneList : public engine::WorldService {
public:
    explicit SceneList(engine::World& /*world*/) {}

    std::span<const SceneRow> rows() const { return rows_; }
    void use(std::vector<SceneRow> rows) { rows_ = std::move(rows); }

    const SceneRow* find(std::string_view name) const {
        const auto row = std::find_if(rows_.begin(), rows_.end(), [name](const SceneRow& r) { return r.name == name; });
        return row == rows_.end() ? nullptr : &*row;
    }
    bool isPlayScene(std::string_view name) const {
        const SceneRow* row = find(name);
        return row && row->kind == SceneRow::Kind::Play;
    }

private:
    std::vector<SceneRow> rows_{kSceneRows.begin(), kSceneRows.end()};
};

} // namespace scenes
