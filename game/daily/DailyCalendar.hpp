#pragma once

#include "engine/core/WorldService.hpp"
#include "game/daily/DailyDate.hpp"

#include <optional>

namespace engine {
class World;
}

namespace game {

// The date the daily challenge plays: the one a scenario names, or today by the real clock.
class DailyCalendar : public engine::WorldService {
public:
    explicit DailyCalendar(engine::World&) {}

    std::optional<DailyDate> fixed;

    DailyDate date() const { return fixed ? *fixed : DailyDate::today(); }
};

} // namespace game
