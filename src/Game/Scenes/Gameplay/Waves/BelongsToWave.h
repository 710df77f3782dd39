#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game {

// The wave a spawned enemy came with; tracked.
class BelongsToWave : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.BelongsToWave";

    int waveNumber = 0;

    template <class V>
    void VisitFields(V& v) {
        v.Field("waveNumber", waveNumber);
    }

protected:
    void OnCreate() override;
};

}  // namespace Game
