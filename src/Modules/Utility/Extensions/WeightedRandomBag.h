#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Random.h"
#include "Modules/Utility/Extensions/RandomExtensions.h"

namespace Game {

// Values drawn with probability proportional to their weights.
template <class T>
class WeightedRandomBag {
public:
    struct Entry {
        float accumulatedWeight;  // the bag's total just after this entry was added
        T value;
    };

    WeightedRandomBag() : m_random(std::make_shared<Engine::SeededRandom>()) {}
    explicit WeightedRandomBag(int seed)
        : m_random(std::make_shared<Engine::SeededRandom>(static_cast<uint64_t>(static_cast<int64_t>(seed)))) {}
    // Draws from `random`, shared with its owner.
    explicit WeightedRandomBag(std::shared_ptr<Engine::SeededRandom> random) : m_random(std::move(random)) {
        if (!m_random) throw std::invalid_argument("random");
    }

    bool isEmpty() const { return m_entries.empty(); }

    // Weights below 0.0001 are ignored.
    void Add(T value, float weight) {
        if (static_cast<double>(weight) < 0.0001) return;
        m_accumulatedWeight += weight;
        m_entries.push_back(Entry{m_accumulatedWeight, std::move(value)});
    }

    void Clear() {
        m_entries.clear();
        m_accumulatedWeight = 0;
    }

    // T{} for an empty bag.
    T GetRandom() {
        const float r = RandomExtensions::NextFloat(*m_random);
        const float target = r * m_accumulatedWeight;
        for (const Entry& entry : m_entries)
            if (entry.accumulatedWeight >= target) return entry.value;
        return T{};
    }

private:
    std::vector<Entry> m_entries;
    float m_accumulatedWeight = 0;
    std::shared_ptr<Engine::SeededRandom> m_random;
};

}  // namespace Game
