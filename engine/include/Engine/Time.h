#pragma once
#include <cstdint>
#include <optional>

#include "Engine/Graphics/Rect.h"

namespace Engine {

struct RefreshRatio {
    uint32_t numerator = 60;
    uint32_t denominator = 1;
};

// The current world's time, as seen from game code.
class Time {
public:
    static float DeltaTime();           // scaled
    static float UnscaledDeltaTime();
    static double ScaledTime();         // scaled seconds since start
    static double UnscaledTime();       // unscaled seconds since start (frame-stepped)
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);  // <= 0: platform default
};

// The display the game runs on. Headless runs report a 60 Hz display of the window's size.
struct DisplayInfo {
    int width = 540;
    int height = 960;
    RefreshRatio refresh;
};

enum class ScreenOrientation { Portrait = 1, Landscape = 3 };

class Screen {
public:
    static const DisplayInfo& CurrentResolution();
    static void SetCurrentResolution(const DisplayInfo& info);
    static int Width() { return CurrentResolution().width; }
    static int Height() { return CurrentResolution().height; }

    // The part of the screen that notches and system bars leave free, in pixels from the
    // bottom-left corner. A desktop has none of those: the whole screen, unless a rectangle
    // is simulated (e.g. a phone's notch given on the command line).
    static Rect SafeArea();
    static void SetSimulatedSafeArea(std::optional<Rect> area);
    // Landscape when the screen is wider than high, else portrait.
    static ScreenOrientation Orientation();
};

}  // namespace Engine
