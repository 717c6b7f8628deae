/*
 * Limits the stored fill: 1.3 becomes 1, -0.2 becomes 0.
 */
#include "engine/ui/Image.h"

#include <algorithm>

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}
