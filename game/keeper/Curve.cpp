/*
 * Stores and samples a float curve through engine::Keyframes, answering 0 itself when there are no
 * keys to sample.
 */
#include "game/keeper/Curve.hpp"

namespace game {

Curve::Curve(std::initializer_list<std::pair<float, float>> keys) {
    for (const auto& [time, value] : keys)
        addKey(time, value);
}

void Curve::addKey(float time, float value) {
    keys_.add(time, value);
}

float Curve::evaluate(float time) const {
    return keys_.empty() ? 0.0f : keys_.sample(time);
}

} // namespace game
