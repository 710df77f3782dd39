#pragma once
#include "Engine/Math.h"
#include "Engine/Random.h"

namespace Game {

// Shortcuts over a seeded generator.
class RandomExtensions {
public:
    RandomExtensions() = delete;

    // min + (max - min) * d, d uniform in [0, 1).
    static float NextRange(Engine::SeededRandom& random, float min, float max);
    // A uniform double in [0, 1), narrowed to float.
    static float NextFloat(Engine::SeededRandom& random);
    // A point uniform in the square of half-side `radius` around the origin (x drawn first).
    static Engine::Vector2 NextCircleVector2(Engine::SeededRandom& random, float radius);
    static bool NextCoinFlip(Engine::SeededRandom& random);
};

}  // namespace Game
