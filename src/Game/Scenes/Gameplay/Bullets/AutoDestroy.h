#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game {

// Destroys its object a set time after it starts.
class AutoDestroy : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.AutoDestroy";

    float TimeLeft() const { return _timer; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("_timeToDestroy", _timeToDestroy);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float _timeToDestroy = 20.0f;
    float _timer = 0.0f;
};

}  // namespace Game
