#pragma once
#include <memory>
#include <vector>

#include "Engine/Animation/AnimationBindings.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Math.h"

namespace Engine {

class SceneObject;
class Transform;

// A clip's curves resolved against an object hierarchy; writes the pose at a time.
class ClipSampler {
public:
    // Unresolvable curves are skipped with one warning each.
    void Bind(SceneObject& root, std::shared_ptr<const AnimationClip> clip);
    bool IsBoundTo(const SceneObject* root, const AnimationClip* clip) const {
        return m_root == root && m_clip.get() == clip;
    }
    void Sample(float time);
    // Starts fetching the bound objects, so their memory arrives together rather than one by one.
    void Prefetch() const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Custom };
    struct Target {
        Kind kind;
        Transform* transform = nullptr;
        SceneObject* object = nullptr;
        Component* component = nullptr;
        const AnimationBindings::Binding* binding = nullptr;
        const AnimationCurve* curves[3] = {nullptr, nullptr, nullptr};  // x, y, z (or [0] alone)
    };
    Target& TargetFor(Kind kind, SceneObject* object, Component* component, const AnimationBindings::Binding* binding);

    const SceneObject* m_root = nullptr;
    std::shared_ptr<const AnimationClip> m_clip;
    std::vector<Target> m_targets;
    std::vector<std::weak_ptr<Object>> m_alive;  // object of each target
};

}  // namespace Engine
