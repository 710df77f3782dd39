/*
 * Supplies seeded random numbers, both from separate SeededRandom objects and through the shared
 * static Random calls. Random fetches the current source under a global lock, then draws from it
 * after releasing that lock. The default source has its own lock, since each draw changes the
 * generator state; a bare SeededRandom has none. A replacement source has to do its own locking if
 * several threads draw.
 */
#include "Engine/Random.h"

#include <chrono>
#include <mutex>
#include <random>
#include <stdexcept>

namespace Engine {
namespace {

// Advances x by reference, so repeated calls give a new word each time.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63, as a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t EntropySeed() {
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    seed ^= static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return seed;
}

// The default source: one locked generator object.
class DefaultSource final : public IRandomSource {
public:
    int NextInt(int min, int max) override {
        std::lock_guard lock(m_mutex);
        return m_random.Next(min, max);
    }
    double NextDouble() override {
        std::lock_guard lock(m_mutex);
        return m_random.NextDouble();
    }
    void SetSeed(uint64_t seed) {
        std::lock_guard lock(m_mutex);
        m_random.SetSeed(seed);
    }

private:
    std::mutex m_mutex;
    SeededRandom m_random;
};

struct GlobalState {
    std::mutex mutex;
    std::shared_ptr<DefaultSource> defaultSource = std::make_shared<DefaultSource>();
    // Declared after defaultSource because its initializer reads it.
    std::shared_ptr<IRandomSource> source = defaultSource;
};

GlobalState& Global() {
    static GlobalState state;
    return state;
}

std::shared_ptr<IRandomSource> CurrentSource() {
    auto& global = Global();
    std::lock_guard lock(global.mutex);
    // The returned copy keeps the source alive even if SetSource replaces it during a draw.
    return global.source;
}

}  // namespace

SeededRandom::SeededRandom() { SetSeed(EntropySeed()); }

SeededRandom::SeededRandom(uint64_t seed) { SetSeed(seed); }

void SeededRandom::SetSeed(uint64_t seed) {
    uint64_t x = seed;
    // The four words come from different counter values through a reversible mix, so at most one
    // is zero. An all-zero state would make NextBits return zero forever.
    for (auto& word : m_state) word = SplitMix64(x);
}

uint64_t SeededRandom::NextBits() {
    const uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

int SeededRandom::Next(int min, int max) {
    if (max < min) throw std::invalid_argument("max: must not be less than min");
    if (max == min) return min;
    // Unbiased bounded draw (multiply and reject), span <= 2^32 - 1.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    uint64_t product = (NextBits() >> 32) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // Min 10 and max 16 give span 6 and threshold 4. A draw of 0x80000000 has low part 0 and
        // is redrawn; 0x80000001 has low part 6 and yields 10 + 3 = 13. Max itself is never
        // returned.
        const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            product = (NextBits() >> 32) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

// The top 53 bits fill a double's precision exactly, so the result stays below 1.
double SeededRandom::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

int Random::Range(int min, int max) {
    // An empty or reversed range returns min without drawing, so the sequence does not advance.
    if (max <= min) return min;
    return CurrentSource()->NextInt(min, max);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Narrowing a double from [0, 1) to float reaches 1 for the top draws, so both ends occur.
float Random::Value() { return static_cast<float>(CurrentSource()->NextDouble()); }

// Reseeds the default source even while another one is installed.
void Random::SetSeed(uint64_t seed) { Global().defaultSource->SetSeed(seed); }

void Random::SetSource(std::shared_ptr<IRandomSource> source) {
    auto& global = Global();
    std::lock_guard lock(global.mutex);
    // Null puts the default source back.
    global.source = source ? std::move(source) : std::shared_ptr<IRandomSource>(global.defaultSource);
}

}  // namespace Engine
