#pragma once

// Turns a yaw (degrees about the world's up axis) toward a target by at most maxStep degrees,
// the shorter way round. The result is not wrapped into 0..360.
float TurnYawToward(float currentDegrees, float targetDegrees, float maxStepDegrees);
