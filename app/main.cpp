#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "engine/scene/Scene.h"
#ifdef PIZZA_RIDER_WINDOWED
#include "app/windowed/DemoGame.h"
#include "app/windowed/WindowedRunner.h"
#endif

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "pizza-rider: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.headless) return RunHeadless(options);
#ifdef PIZZA_RIDER_WINDOWED
    Scene scene;
    return RunWindowed(options, scene, DemoGame());
#else
    std::cerr << "pizza-rider: this build has no window; run it with --headless\n";
    return 2;
#endif
}
