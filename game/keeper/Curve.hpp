#pragma once

#include "engine/anim/Keyframes.hpp"

#include <initializer_list>
#include <utility>

namespace game {

// A designer's curve from one float to another: keys joined by straight lines, the first and
// last value held beyond them. A curve without keys evaluates to 0, so a scene that forgot one
// switches the behaviour it drives off instead of inventing a value.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<std::pair<float, float>> keys);

    // A key at the time of an existing one replaces it.
    void addKey(float time, float value);
    bool empty() const { return keys_.empty(); }
    float evaluate(float time) const;

private:
    engine::Keyframes<float> keys_;
};

} // namespace game
