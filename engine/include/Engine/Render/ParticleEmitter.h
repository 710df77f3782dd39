#pragma once
#include <string_view>
#include <vector>

#include "Engine/Random.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderComponent.h"

namespace Engine {

// A small particle system: camera-facing quads emitted in a cone around the object's +Y,
// simulated in world space with scaled time. Stopping ends emission; live particles finish.
class ParticleEmitter : public ARenderComponent {
public:
    static constexpr std::string_view kTypeName = "Engine.ParticleEmitter";
    // Seed every emitter starts with.
    static constexpr uint64_t kSeed = 0x5eed;

    bool playOnEnable = true;
    bool looping = true;
    float duration = 1.0f;        // seconds of emission per cycle
    float rate = 20.0f;           // particles per second
    int burst = 0;                // particles at the start of each cycle
    float lifetime = 1.0f;
    float speed = 2.0f;
    float spreadAngle = 25.0f;    // cone half-angle, degrees
    float startSize = 0.2f;
    float endSize = 0.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    Vector3 gravity{0, 0, 0};
    int maxParticles = 200;

    template <class V>
    void VisitFields(V& v) {
        ARenderComponent::VisitFields(v);
        v.Field("playOnEnable", playOnEnable);
        v.Field("looping", looping);
        v.Field("duration", duration);
        v.Field("rate", rate);
        v.Field("burst", burst);
        v.Field("lifetime", lifetime);
        v.Field("speed", speed);
        v.Field("spreadAngle", spreadAngle);
        v.Field("startSize", startSize);
        v.Field("endSize", endSize);
        v.Field("startColor", startColor);
        v.Field("endColor", endColor);
        v.Field("gravity", gravity);
        v.Field("maxParticles", maxParticles);
    }

    void Play(bool withChildren = true);
    // Stops emitting; particles already out live their lifetime.
    void Stop(bool withChildren = true);
    // Removes the live particles too.
    void Clear(bool withChildren = true);
    bool IsEmitting() const { return m_emitting; }
    // Emitting or with live particles.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Advances by `seconds` (also done every frame with scaled time).
    void Simulate(float seconds);
    void SetSeed(uint64_t seed) { m_random.SetSeed(seed); }

    Bounds WorldBounds() const override;
    void Submit(RenderSubmission& out, const CameraView& view) const override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float rotation;
    };
    void Emit();
    template <class F> void ForSelfAndChildren(bool withChildren, F&& fn);

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    float m_cycleTime = 0.0f;
    float m_emitDebt = 0.0f;
    SeededRandom m_random{kSeed};
    mutable Material m_material{MaterialKind::Unlit};
};

}  // namespace Engine
