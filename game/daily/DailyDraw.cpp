#include "game/daily/DailyDraw.hpp"

#include <algorithm>
#include <cmath>

namespace game {

std::uint64_t DailyDraw::next() {
    state_ += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double DailyDraw::unit() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int DailyDraw::below(int count) {
    if (count < 1) return 0;
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

namespace {

// Within [low, high] to a tenth of a metre, the ends included.
float tenthWithin(double low, double high, double u) {
    const double tenths = std::round((low + (high - low) * u) * 10.0) / 10.0;
    return static_cast<float>(std::fmin(std::fmax(tenths, low), high));
}

} // namespace

DailyDraw::Kicks DailyDraw::draw(const DailyDate& date, const std::vector<LevelSetting>& levels) {
    DailyDraw random(date.seed());
    Kicks kicks;
    const int count = static_cast<int>(levels.size());
    for (int k = 0; k < kKicks; ++k) {
        // Slice k holds levels [k * count / 5, (k + 1) * count / 5); a table shorter than five
        // gives some kicks the same slice.
        const int first = k * count / kKicks;
        const int end = std::max(first + 1, (k + 1) * count / kKicks);
        const int index = first + random.below(end - first);
        DailyKick& kick = kicks[static_cast<std::size_t>(k)];
        kick.level = count > 0 ? levels[static_cast<std::size_t>(std::min(index, count - 1))] : LevelSetting{};
        kick.distance = tenthWithin(kick.level.nearest, kick.level.farthest, random.unit());
        kick.x = tenthWithin(kick.level.left, kick.level.right, random.unit());
        kick.wall = kick.level.wall;
        kick.keeper = kick.level.keeper;
    }
    return kicks;
}

} // namespace game
