#pragma once

namespace game {

// One row of the computer striker's height table: for a ball `_distance` metres from the goal
// centre, the range of the middle control point's height and, for the lowest and the highest
// middle point, the range of the end point's height (metres above the ground).
struct DataShootAI {
    DataShootAI(float distance, float yMidMin, float yEndMinWhenMidMin, float yEndMaxWhenMidMin, float yMidMax,
                float yEndMinWhenMidMax, float yEndMaxWhenMidMax)
        : _distance(distance), _yMid_Min(yMidMin), _yEnd_Min_When_Mid_Min(yEndMinWhenMidMin),
          _yEnd_Max_When_Mid_Min(yEndMaxWhenMidMin), _yMid_Max(yMidMax), _yEnd_Min_When_Mid_Max(yEndMinWhenMidMax),
          _yEnd_Max_When_Mid_Max(yEndMaxWhenMidMax) {}

    float _distance;
    float _yMid_Min;
    float _yEnd_Min_When_Mid_Min;
    float _yEnd_Max_When_Mid_Min;
    float _yMid_Max;
    float _yEnd_Min_When_Mid_Max;
    float _yEnd_Max_When_Mid_Max;
};

} // namespace game
