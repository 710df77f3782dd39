/*
 * Copies a color with its alpha replaced, passing the new alpha on unclamped.
 */
#pragma once
#include "Engine/Math.h"

namespace Game {

class ColorExtensions {
public:
    ColorExtensions() = delete;

    static Engine::Color WithAlpha(const Engine::Color& color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }
};

}  // namespace Game
