#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/TemplateRef.h"

namespace Game {

class BulletContainer;

// A component of a pooled projectile that puts its own state back the way its template made it,
// before the projectile flies again (called while the object is inactive).
class IReusable {
public:
    virtual ~IReusable() = default;
    virtual void OnReuse() = 0;
};

// Kept on every projectile the pool made: the state of its hierarchy as its template built it
// (active flags, local poses, enabled flags), and its pending release.
class PooledBullet : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PooledBullet";

    // Returns the object to its pool `delaySeconds` of scaled time from now (the earliest of the
    // pending requests); it flies on until then.
    void ReleaseAfter(float delaySeconds);
    bool IsReleasePending() const { return m_releasePending; }
    bool IsIdle() const { return m_idle; }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    friend class BulletPool;
    struct ObjectState {
        Engine::Handle<Engine::SceneObject> object;
        Engine::Vector3 localPosition;
        Engine::Quaternion localRotation;
        Engine::Vector3 localScale;
        bool active;
    };
    enum class Kind { Plain, Emitter, Body };
    struct ComponentState {
        Engine::Handle<Engine::Component> component;
        IReusable* reusable;
        Kind kind;
        bool enabled;
    };

    static Kind KindOf(const Engine::Component& component);
    void Record(const std::string& key, BulletContainer& container);
    bool RootActive() const;
    // Back to the recorded state, every emitter cleared, bodies at rest, reusable components reset.
    void Restore();
    void ReleaseNow();

    std::vector<ObjectState> m_objects;
    std::vector<ComponentState> m_components;
    const std::string* m_key = nullptr;
    Engine::Handle<BulletContainer> m_container;
    double m_releaseAt = 0.0;
    bool m_releasePending = false;
    bool m_idle = false;
};

// Projectiles by template, made once and used again: a released one is deactivated and handed
// out by the next Take of its template, in its template state.
class BulletPool {
public:
    // An idle copy of `bullet` placed at the pose, or a new one under `parent`.
    Engine::SceneObject* Take(const Engine::TemplateRef& bullet, const Engine::Vector3& position,
                              const Engine::Quaternion& rotation, Engine::Transform& parent,
                              BulletContainer& container);
    // Makes idle copies of `bullet` until it has `count`, their physics built (a level's first volleys
    // then make none).
    void Prewarm(const Engine::TemplateRef& bullet, int count, Engine::Transform& parent, BulletContainer& container);
    // Deactivates `bullet` and keeps it for its template.
    void PutBack(PooledBullet& bullet);
    int IdleCount(const Engine::TemplateRef& bullet) const;
    // Lets go of the idle copies (their owner destroys them).
    void Clear() { m_free.clear(); }

private:
    using FreeList = std::vector<Engine::Handle<PooledBullet>>;
    FreeList& Free(const Engine::TemplateRef& bullet, const std::string*& key);
    Engine::SceneObject* Make(const Engine::TemplateRef& bullet, const Engine::Vector3& position,
                              const Engine::Quaternion& rotation, Engine::Transform& parent,
                              BulletContainer& container, const std::string& key);

    std::unordered_map<std::string, FreeList> m_free;
};

}  // namespace Game
