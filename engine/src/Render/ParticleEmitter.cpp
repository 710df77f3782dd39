/*
 * Simulates particles on the CPU and submits them as camera-facing quads in one draw item. Play
 * starts a cycle and its burst, Simulate ages particles and emits new ones each update, and Submit
 * interpolates size and colour by age. Particles are stored in world space, so they do not follow
 * the emitter once born.
 */
#include "Engine/Render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Engine {

template <class F>
void ParticleEmitter::ForSelfAndChildren(bool withChildren, F&& fn) {
    if (!withChildren || !Owner()) {
        fn(*this);
        return;
    }
    Owner()->ForEachComponentInChildren<ParticleEmitter>(fn, true);
}

// An emitter already running is left alone, so repeated calls add no extra burst. Particles still
// alive from an earlier run are kept.
void ParticleEmitter::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) {
        if (e.m_emitting) return;
        e.m_emitting = true;
        e.m_cycleTime = 0.0f;
        e.m_emitDebt = 0.0f;
        e.m_particles.reserve(static_cast<size_t>(std::max(0, e.maxParticles)));
        for (int i = 0; i < e.burst; ++i) e.Emit();
    });
}

// Only ends emission; living particles continue to age and move in Simulate.
void ParticleEmitter::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) { e.m_emitting = false; });
}

void ParticleEmitter::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) { e.m_particles.clear(); });
}

void ParticleEmitter::OnEnable() {
    ARenderComponent::OnEnable();
    if (playOnEnable) Play(false);
}

void ParticleEmitter::OnUpdate() { Simulate(Time::DeltaTime()); }

void ParticleEmitter::Emit() {
    if (static_cast<int>(m_particles.size()) >= maxParticles) return;
    const Transform& t = GetTransform();
    constexpr float kPi = 3.14159265358979f;
    float cosMax = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    // Picking z evenly between cosMax and 1 spreads directions evenly over the cone's cap. A
    // spread of 0 gives z = 1, straight along local +Y, and 180 covers the whole sphere.
    float z = 1.0f - static_cast<float>(m_random.NextDouble()) * (1.0f - cosMax);
    float phi = static_cast<float>(m_random.NextDouble()) * 2.0f * kPi;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Vector3 local(r * std::cos(phi), z, r * std::sin(phi));
    Vector3 dir = t.Rotation() * local;
    m_particles.push_back({t.Position(), dir * speed, 0.0f, static_cast<float>(m_random.NextDouble()) * 2.0f * kPi});
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Age and move; drop finished ones in place.
    size_t kept = 0;
    // Survivors slide down over finished particles and keep their order. This runs before
    // emission, so newborn particles start moving on the next call.
    for (size_t i = 0; i < m_particles.size(); ++i) {
        Particle p = m_particles[i];
        p.age += seconds;
        if (p.age >= lifetime) continue;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        m_particles[kept++] = p;
    }
    m_particles.resize(kept);

    if (!m_emitting) return;
    float remaining = seconds;
    while (remaining > 0.0f && m_emitting) {
        // Splits the time at cycle ends. With duration 2, cycle time 1.8 and 0.5 seconds to go, a
        // looping emitter spends 0.2, bursts, then spends 0.3 in the new cycle.
        float step = std::min(remaining, std::max(0.0f, duration - m_cycleTime));
        // Carries fractions between frames: rate 10 at 0.016 seconds adds 0.16, so a particle
        // appears on the seventh frame and 0.12 is left over.
        m_emitDebt += rate * step;
        while (m_emitDebt >= 1.0f) {
            Emit();
            // Paid off even when Emit refuses because the emitter is full, so no backlog builds
            // up.
            m_emitDebt -= 1.0f;
        }
        m_cycleTime += step;
        remaining -= step;
        if (m_cycleTime >= duration) {
            if (!looping) {
                m_emitting = false;
                break;
            }
            m_cycleTime = 0.0f;
            for (int i = 0; i < burst; ++i) Emit();
            // With no duration the step is 0 and remaining would not shrink, so the loop would not
            // end.
            if (duration <= 0.0f) break;
        }
    }
}

Bounds ParticleEmitter::WorldBounds() const {
    if (m_particles.empty()) return ARenderComponent::WorldBounds();
    Bounds b{m_particles[0].position, Vector3(0.0f)};
    for (const Particle& p : m_particles) b.Encapsulate(p.position);
    return b;
}

void ParticleEmitter::Submit(RenderSubmission& out, const CameraView& view) const {
    if (m_particles.empty()) return;
    // Must be read before the billboards are added, because AddDynamic takes everything from here
    // on as this item.
    uint32_t first = static_cast<uint32_t>(out.dynamicIndices.size());
    for (const Particle& p : m_particles) {
        float t = lifetime > 0.0f ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        float size = startSize + (endSize - startSize) * t;
        Color c(startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
                startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t);
        out.AddBillboard(p.position, Vector2(size * 0.5f), p.rotation, ToColor32(c), view);
    }
    // Fading lives in the vertex colours, which the item's own transparency test does not see, so
    // the flag is set here.
    m_material.transparent = true;
    DrawItem& item = out.AddDynamic(first, m_material, GetTransform().Position(), view);
    item.sortingOrder = sortingOrder;
}

}  // namespace Engine
