#include "engine/nav/YawTurn.h"

#include <algorithm>
#include <cmath>

float TurnYawToward(float currentDegrees, float targetDegrees, float maxStepDegrees) {
    const float delta = std::remainder(targetDegrees - currentDegrees, 360.0f);  // -180..180
    return currentDegrees + std::clamp(delta, -maxStepDegrees, maxStepDegrees);
}
