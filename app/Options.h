#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    bool headless = false;
    std::optional<long> frames;        // stop after this many frames
    std::optional<double> fixedDt;     // frame time for headless runs
    std::string dataDir;               // empty: the XDG data folder
    std::string assetsDir;             // empty: the built-in assets folder
    std::string screenshot;            // non-empty: write the last frame here as PNG
    std::optional<std::array<float, 4>> safeArea;  // x, y, width, height in pixels (a simulated notch)
    bool help = false;
};

// Parses argv; throws std::invalid_argument with a readable message on bad flags.
Options ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace App
