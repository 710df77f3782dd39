/*
 * Routes projectile creation and release through a tracked container, so callers need no reference
 * to one. Spawn takes from that container's pool, while Release reaches the right pool through the
 * PooledBullet component on the object itself.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"

#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void BulletContainer::OnCreate() { ObjectTrackerExtensions::Track<BulletContainer>(this); }

Engine::Transform* BulletContainer::Parent() {
    BulletContainer* container = ObjectTracker::GetAny<BulletContainer>();
    return container ? &container->GetTransform() : nullptr;
}

Engine::SceneObject* BulletContainer::Spawn(const Engine::TemplateRef& bullet, const Engine::Vector3& position,
                                            const Engine::Quaternion& rotation) {
    BulletContainer* container = ObjectTracker::GetAny<BulletContainer>();
    if (!container) return Engine::Instantiate(bullet, position, rotation, nullptr);
    return container->m_pool.Take(bullet, position, rotation, container->GetTransform(), *container);
}

void BulletContainer::Release(Engine::SceneObject* bullet, float delaySeconds) {
    if (!Engine::Object::IsAlive(bullet)) return;
    // The pool's Make attaches PooledBullet, so a loose copy from Spawn's fallback lacks it and
    // takes the destroy path below.
    if (auto* pooled = bullet->GetComponent<PooledBullet>()) {
        pooled->ReleaseAfter(delaySeconds);
        return;
    }
    Engine::Destroy(bullet, delaySeconds);
}

}  // namespace Game
