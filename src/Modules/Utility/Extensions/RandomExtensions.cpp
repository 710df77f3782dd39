/*
 * Turns draws from a caller's seeded generator into floats, points and coin flips; each call
 * advances that generator, so replaying a seed needs the same calls in the same order.
 */
#include "Modules/Utility/Extensions/RandomExtensions.h"

namespace Game {

float RandomExtensions::NextRange(Engine::SeededRandom& random, float min, float max) {
    return min + (max - min) * NextFloat(random);
}

float RandomExtensions::NextFloat(Engine::SeededRandom& random) { return static_cast<float>(random.NextDouble()); }

Engine::Vector2 RandomExtensions::NextCircleVector2(Engine::SeededRandom& random, float radius) {
    // Separate statements fix the draw order; d1 = 0.75 with radius 2 gives x = 1.
    const float d1 = NextFloat(random);
    const float d2 = NextFloat(random);
    return {2.0f * radius * (d1 - 0.5f), 2.0f * radius * (d2 - 0.5f)};
}

bool RandomExtensions::NextCoinFlip(Engine::SeededRandom& random) { return random.NextDouble() >= 0.5; }

}  // namespace Game
