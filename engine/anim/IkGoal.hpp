/*
 * Two hand goals, numbered 0 and 1; kIkGoalCount must match.
 */
#pragma once

namespace engine {

enum class IkGoal { LeftHand, RightHand };

constexpr int kIkGoalCount = 2;

} // namespace engine
