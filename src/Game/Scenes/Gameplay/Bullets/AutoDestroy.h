#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Game/Scenes/Gameplay/Bullets/BulletPool.h"

namespace Game {

// Ends its object a set time after it starts (a pooled projectile goes back to its pool).
class AutoDestroy : public Engine::Component, public IReusable {
public:
    static constexpr std::string_view kTypeName = "Game.AutoDestroy";

    float TimeLeft() const { return _timer; }
    void OnReuse() override { _timer = _timeToDestroy; }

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
