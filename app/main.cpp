#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"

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
    if (!options.headless) {
        std::cerr << "pizza-rider: this build has no window yet; run it with --headless\n";
        return 2;
    }
    return RunHeadless(options);
}
