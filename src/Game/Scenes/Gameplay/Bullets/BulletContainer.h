#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Game/Scenes/Gameplay/Bullets/BulletPool.h"

namespace Game {

// Marks the scene object under which towers and special attacks create their projectiles, and
// keeps the released ones for reuse (they go with it when the level goes).
class BulletContainer : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.BulletContainer";

    // Transform of the first tracked container, or null when there is none.
    static Engine::Transform* Parent();
    // A copy of `bullet` under Parent() at the given world pose: a released one of the same
    // template when there is one, else a new one. Without a container, a new loose one.
    static Engine::SceneObject* Spawn(const Engine::TemplateRef& bullet, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation);
    // Ends a projectile `delaySeconds` from now: back to its container's pool when it came from
    // one, else destroyed.
    static void Release(Engine::SceneObject* bullet, float delaySeconds = 0.0f);

    BulletPool& Pool() { return m_pool; }
    // Idle copies of `bullet` made ahead, up to `count`.
    void Prewarm(const Engine::TemplateRef& bullet, int count) { m_pool.Prewarm(bullet, count, GetTransform(), *this); }

    template <class V>
    void VisitFields(V&) {}

protected:
    void OnCreate() override;
    void OnDestroy() override { m_pool.Clear(); }

private:
    BulletPool m_pool;
};

}  // namespace Game
