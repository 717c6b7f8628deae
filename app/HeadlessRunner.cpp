#include "app/HeadlessRunner.h"

#include <cmath>

#include "engine/scene/Scene.h"

int RunHeadless(const AppOptions& options) {
    Scene scene;
    const auto frames = static_cast<long long>(std::ceil(options.seconds / options.frameTime - 1e-4));
    for (long long i = 0; i < frames; ++i) scene.Frame(options.frameTime);
    return 0;
}
