#pragma once
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"

namespace Game {

// An arcing shell: flies over a curve to the target's (last known) position, hits it on
// arrival and optionally every other enemy around it.
class BulletBallistic : public BulletBase {
public:
    static constexpr std::string_view kTypeName = "Game.BulletBallistic";
    static constexpr float kExplosionSeconds = 3.0f;
    static constexpr float kDestroyDelay = 2.0f;
    // Room kept for the enemies one blast hits, so a shell's first arrivals allocate nothing.
    static constexpr size_t kExpectedAreaHits = 32;

    BulletBallistic();

    void FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) override;
    void OnReuse() override;

    float DistanceDone() const { return m_distanceDone; }
    float DistanceToTravel() const { return m_distanceToTravel; }
    const Engine::Vector3& CachedFinalPosition() const { return m_cachedFinalPosition; }

    template <class V>
    void VisitFields(V& v) {
        BulletBase::VisitFields(v);
        v.Field("m_particles", m_particles);
        v.Field("m_ballisticHeight", m_ballisticHeight);
        v.Field("m_ballisticSplit", m_ballisticSplit);
        v.Field("m_ballisticEasing", m_ballisticEasing);
        v.Field("m_explosionPrefab", m_explosionPrefab);
        v.Field("m_areaOfEffect", m_areaOfEffect);
        v.Field("m_areaOfEffectRadius", m_areaOfEffectRadius);
    }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Arrive();
    void HitArea(const Engine::Vector3& centre, const Engine::SceneObject* except);

    std::vector<Engine::Handle<Engine::ParticleEmitter>> m_particles;
    float m_ballisticHeight = 2.5f;
    float m_ballisticSplit = 0.5f;
    Engine::AnimationCurve m_ballisticEasing;
    Engine::TemplateRef m_explosionPrefab;
    bool m_areaOfEffect = false;
    float m_areaOfEffectRadius = 3.0f;

    Engine::Vector3 m_cachedFinalPosition{0.0f};
    float m_distanceDone = 0.0f;
    float m_distanceToTravel = 0.0f;
    Engine::Vector3 m_initialPosition{0.0f};
    Engine::Handle<Engine::SceneObject> m_target;
    bool m_flying = false;
    std::vector<Engine::Handle<Engine::SceneObject>> m_areaTargets;  // reused between arrivals
};

}  // namespace Game
