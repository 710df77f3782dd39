#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"

namespace Game {

// A hit effect beside a bullet: while enabled, runs ApplyEffect on every object the bullet hits.
class ApplyBulletEffect : public Engine::Component {
public:
    virtual void ApplyEffect(Engine::SceneObject& someEntity) = 0;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_bullet", m_bullet);
    }

protected:
    // An empty bullet reference takes the bullet on the same object.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Handle<BulletBase> m_bullet;

private:
    // Made once and kept while the component is off (a pooled bullet is turned off and on for
    // every shot); `m_listening` says whether hits apply.
    Engine::EventSubscription m_subscription;
    bool m_listening = false;
};

// Poisons every object hit (adds or refreshes its Poisoned status).
class ApplyPoisonEffect : public ApplyBulletEffect {
public:
    static constexpr std::string_view kTypeName = "Game.ApplyPoisonEffect";

    void ApplyEffect(Engine::SceneObject& someEntity) override;

    template <class V>
    void VisitFields(V& v) {
        ApplyBulletEffect::VisitFields(v);
        v.Field("m_tickInterval", m_tickInterval);
        v.Field("m_tickCount", m_tickCount);
        v.Field("m_baseTotalDamage", m_baseTotalDamage);
    }

private:
    float m_tickInterval = 1.0f;
    int m_tickCount = 5;
    float m_baseTotalDamage = 10.0f;
};

// Slows every object hit through its SpeedModifier.
class ApplySlowEffect : public ApplyBulletEffect {
public:
    static constexpr std::string_view kTypeName = "Game.ApplySlowEffect";

    void ApplyEffect(Engine::SceneObject& someEntity) override;

    template <class V>
    void VisitFields(V& v) {
        ApplyBulletEffect::VisitFields(v);
        v.Field("m_speedMultiplier", m_speedMultiplier);
        v.Field("m_duration", m_duration);
    }

private:
    float m_speedMultiplier = 0.5f;
    float m_duration = 3.0f;
};

}  // namespace Game
