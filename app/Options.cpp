/*
 * Turns the command line into an Options value in one left-to-right pass. The loop matches a flag,
 * TakeValue steps onto its argument and a parser checks the text. A bad flag or value leaves by
 * std::invalid_argument with the flag's name in the message, so a caller gets a complete Options
 * or none. A repeated flag overwrites its earlier value.
 */
#include "Options.h"

#include <cmath>
#include <stdexcept>

namespace App {
namespace {

constexpr double kMinFrameSeconds = 0.0001;

// Moves the caller's `i` onto the value, so the loop's own ++i then steps past it. The next
// argument is taken whatever it looks like: in "--data-dir --headless" the folder is named
// "--headless".
std::string TakeValue(const std::vector<std::string>& args, size_t& i) {
    if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
    return args[++i];
}

long ParseCount(const std::string& flag, const std::string& text) {
    size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // std::stol stops at the first character it can't use, so the length test catches trailing
    // text: "12x" gives used 2 against a size of 3.
    if (used != text.size() || value < 0) throw std::invalid_argument(flag + " needs a whole number >= 0, got '" + text + "'");
    return value;
}

// The range test also covers empty text, which leaves the value at 0, below the minimum.
double ParseSeconds(const std::string& flag, const std::string& text) {
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Shorter frames would not move the game's clock (frame deltas are single precision).
    if (used != text.size() || !std::isfinite(value) || value < kMinFrameSeconds || value > 1.0)
        throw std::invalid_argument(flag + " needs seconds in [0.0001, 1], got '" + text + "'");
    return value;
}

// "x,y,width,height" in pixels from the bottom-left corner; width and height above 0.
std::array<float, 4> ParseSafeArea(const std::string& flag, const std::string& text) {
    std::array<float, 4> values{};
    size_t start = 0;
    for (size_t k = 0; k < 4; ++k) {
        // The last part runs to the end of the text, so a fifth number is refused: "1,2,3,4,5"
        // leaves "4,5", of which std::stof uses one character out of three.
        size_t end = k < 3 ? text.find(',', start) : text.size();
        // Refuses a missing comma and an empty part. In "1,,3,4" the second part starts and ends
        // at index 2.
        bool ok = end != std::string::npos && end > start;
        if (ok) {
            const std::string part = text.substr(start, end - start);
            size_t used = 0;
            try {
                values[k] = std::stof(part, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // std::stof accepts words such as "nan" and "inf", so the finite test has to follow
            // it.
            ok = used == part.size() && std::isfinite(values[k]);
        }
        if (!ok) throw std::invalid_argument(flag + " needs x,y,width,height in pixels, got '" + text + "'");
        start = end + 1;
    }
    if (values[2] <= 0 || values[3] <= 0)
        throw std::invalid_argument(flag + " needs a width and height above 0, got '" + text + "'");
    return values;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 1; i < args.size(); ++i) {
        // The reference is bound before TakeValue moves `i`, so it still names the flag in error
        // messages. Index 0 holds the program's name and is skipped.
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--frames") o.frames = ParseCount(a, TakeValue(args, i));
        else if (a == "--fixed-dt") o.fixedDt = ParseSeconds(a, TakeValue(args, i));
        else if (a == "--data-dir") {
            o.dataDir = TakeValue(args, i);
            if (o.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder, got an empty name");
        }
        else if (a == "--assets-dir") o.assetsDir = TakeValue(args, i);
        else if (a == "--safe-area") o.safeArea = ParseSafeArea(a, TakeValue(args, i));
        else if (a == "--screenshot") {
            o.screenshot = TakeValue(args, i);
            if (o.screenshot.empty()) throw std::invalid_argument("--screenshot needs a file name");
        }
        else throw std::invalid_argument("unknown flag '" + a + "' (see --help)");
    }
    // Checked after the loop because the two flags may come in either order.
    if (o.headless && !o.screenshot.empty()) throw std::invalid_argument("--screenshot needs a window; drop --headless");
    return o;
}

const char* UsageText() {
    return "usage: bridgewarden [flags]\n"
           "  --headless          run without a window (null renderer)\n"
           "  --frames N          stop after N frames\n"
           "  --fixed-dt SECONDS  fixed frame time (default 1/60 when headless)\n"
           "  --data-dir DIR      where the saved game lives (default: $XDG_DATA_HOME/bridgewarden)\n"
           "  --assets-dir DIR    the game's data files (default: the built-in assets folder)\n"
           "  --screenshot FILE   write the last frame as PNG (use with --frames)\n"
           "  --safe-area X,Y,W,H the screen's safe area in pixels from the bottom-left (simulates a notch)\n"
           "  --help              show this text\n";
}

}  // namespace App
