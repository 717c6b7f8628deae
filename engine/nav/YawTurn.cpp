#include "engine/nav/YawTurn.h"

#include <algorithm>
#include <cmath>

float TurnYawToward(float currentDegrees, float targetDegrees, float maxStepDegrees) {
    // The shorter way round, -180..180. Within a turn and a half one subtraction of 360 does
    // it, exactly as the remainder would (the difference of the two is exact there), and
    // yaws worked out from directions never differ by more.
    float delta = targetDegrees - currentDegrees;
    if (std::abs(delta) >= 540.0f)
        delta = std::remainder(delta, 360.0f);
    else if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    return currentDegrees + std::clamp(delta, -maxStepDegrees, maxStepDegrees);
}
