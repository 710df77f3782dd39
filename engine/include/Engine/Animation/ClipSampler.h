#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Engine/Animation/AnimationBindings.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Math.h"

namespace Engine {

class SceneObject;
class Transform;
class World;

// A clip's curves resolved against an object hierarchy; writes the pose at a time.
class ClipSampler {
public:
    ClipSampler() = default;
    ClipSampler(const ClipSampler&) = delete;
    ClipSampler& operator=(const ClipSampler&) = delete;

    // Unresolvable curves are skipped with one warning each.
    void Bind(SceneObject& root, std::shared_ptr<const AnimationClip> clip);
    bool IsBoundTo(const SceneObject* root, const AnimationClip* clip) const {
        return m_root == root && m_clip.get() == clip;
    }
    void Sample(float time);
    // Starts fetching the bound transforms, so their memory arrives together rather than one by one.
    void Prefetch() const;
    // Bytes from the sampler's start to the end of the targets it holds inline: what a frame reads.
    size_t HotBytes() const;

private:
    enum class Kind : uint8_t { Position, Rotation, Scale, Active, Custom, Gone };
    struct Target {
        Transform* transform = nullptr;  // Active: its owner is switched
        const AnimationCurve* curves[3] = {nullptr, nullptr, nullptr};  // x, y, z (or [0] alone)
        union {
            // Rotation, turned about y, then x, then z: the axes without a curve are kept as the
            // fixed turns before and after the curves (or, for x between curves of y and z, alone in
            // `pre`), taken from the pose. While the transform still holds the rotation last written
            // they stay; anyone else's write is read back as the new pose.
            struct {
                float written[4];  // w, x, y, z; NaN before the first write
                float pre[4];
                float post[4];
                bool middleX;
            } rotation;
            struct {
                Component* component;
                const AnimationBindings::Binding* binding;
            } custom;
        };
        Kind kind = Kind::Gone;
        Target() : rotation{{std::numeric_limits<float>::quiet_NaN(), 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, false} {}
    };
    // Targets live inside the sampler up to this many, so a small rig costs no separate block.
    static constexpr size_t kInlineTargets = 6;

    Target* Targets() { return m_spilled ? m_more.data() : m_inline; }
    const Target* Targets() const { return m_spilled ? m_more.data() : m_inline; }
    Target& TargetFor(Kind kind, SceneObject* object, Component* component, const AnimationBindings::Binding* binding);
    // Drops targets whose object or component was destroyed since the last look.
    void ForgetDestroyed();
    void SampleRotation(Target& t, float time);
    static void FixAxes(Target& t, const Vector3& pose);

    const SceneObject* m_root = nullptr;
    World* m_world = nullptr;
    uint64_t m_destroyCount = 0;  // the world's count when the targets were last checked
    std::shared_ptr<const AnimationClip> m_clip;
    size_t m_count = 0;
    bool m_spilled = false;
    Target m_inline[kInlineTargets];
    std::vector<Target> m_more;
    std::vector<std::weak_ptr<Object>> m_alive;  // what each target writes to
};

}  // namespace Engine
