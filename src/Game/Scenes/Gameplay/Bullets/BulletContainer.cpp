#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"

#include "Engine/Scenes/SceneLoader.h"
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
    return Engine::Instantiate(bullet, position, rotation, Parent());
}

}  // namespace Game
