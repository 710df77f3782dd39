#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// A source of uniform draws behind the global generator; tests replace it with a script.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in [min, max). Only called with max > min.
    virtual int NextInt(int min, int max) = 0;
    // Uniform in [0, 1).
    virtual double NextDouble() = 0;
};

// A seedable generator object (xoshiro256** seeded through splitmix64): one seed gives
// one sequence on every platform.
class SeededRandom {
public:
    // Seeded from the random device and the clock.
    SeededRandom();
    explicit SeededRandom(uint64_t seed);
    virtual ~SeededRandom() = default;
    SeededRandom(const SeededRandom&) = default;
    SeededRandom& operator=(const SeededRandom&) = default;

    // Uniform in [min, max); min when max == min. Throws std::invalid_argument when max < min.
    virtual int Next(int min, int max);
    // Uniform in [0, 1).
    virtual double NextDouble();

    void SetSeed(uint64_t seed);

protected:
    uint64_t NextBits();

private:
    uint64_t m_state[4];
};

// The engine's global generator.
class Random {
public:
    // Uniform in [min, max); min when max <= min (the source is not consulted then).
    static int Range(int min, int max);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Reseeds the default generator.
    static void SetSeed(uint64_t seed);
    // Replaces the source of draws; nullptr restores the default generator.
    static void SetSource(std::shared_ptr<IRandomSource> source);
};

}  // namespace Engine
