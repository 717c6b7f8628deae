/*
 * Builds the outline of the visible part of a partly filled picture in the unit square. Straight
 * fills move one side of the square inwards; a radial fill lists the centre, the start point on
 * the edge, the corners passed and the end point.
 */
#include "engine/render/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace {

// Where the ray from the centre at this angle leaves the unit square.
glm::vec2 Boundary(float angle) {
    // Dividing by the larger component stretches the direction to the square's edge: at 45 degrees
    // both are about 0.707, which gives the corner (1, 1).
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return -glm::half_pi<float>();
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return glm::half_pi<float>();
        case FillOrigin::Left:
            return glm::pi<float>();
    }
    return 0.0f;
}

std::vector<glm::vec2> Radial(FillOrigin origin, bool clockwise, float amount) {
    const float start = StartAngle(origin);
    const float sweep = glm::two_pi<float>() * amount;
    const float sign = clockwise ? -1.0f : 1.0f;
    // The square's corners (at 45, 135, 225 and 315 degrees) that the sweep passes, in order.
    std::vector<float> passed;
    for (int k = 0; k < 4; ++k) {
        const float corner = glm::quarter_pi<float>() + glm::half_pi<float>() * static_cast<float>(k);
        // The angle from the start to this corner, measured in the direction of the sweep.
        // Clockwise from Top with amount 0.25, the corner at 45 degrees is 45 degrees along and
        // inside the sweep of 90; the one at 135 is 315 along and left out. The points are then
        // the centre, (0.5, 1), (1, 1) and (1, 0.5).
        float along = std::fmod(sign * (corner - start), glm::two_pi<float>());
        if (along < 0.0f) along += glm::two_pi<float>();
        if (along > 0.0f && along < sweep) passed.push_back(along);
    }
    // The loop visits corners from 45 degrees on, whatever the start, but the fan needs them in
    // sweep order.
    std::sort(passed.begin(), passed.end());
    std::vector<glm::vec2> points{glm::vec2(0.5f), Boundary(start)};
    for (float along : passed) points.push_back(Boundary(start + sign * along));
    points.push_back(Boundary(start + sign * sweep));
    return points;
}

}  // namespace

std::vector<glm::vec2> ImageFillPolygon(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (f <= 0.0f) return {};
    glm::vec2 low(0.0f), high(1.0f);
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == FillOrigin::Right)
                low.x = 1.0f - f;
            else
                high.x = f;
            break;
        case FillMethod::Vertical:
            if (origin == FillOrigin::Top)
                low.y = 1.0f - f;
            else
                high.y = f;
            break;
        case FillMethod::Radial360:
            // A full turn would start and end at the same point, so it uses the whole rectangle
            // below.
            if (f < 1.0f) return Radial(origin, clockwise, f);
            break;
    }
    // These corners run clockwise, while a counter-clockwise radial fill runs the other way, so
    // drawing must not depend on one winding.
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}
