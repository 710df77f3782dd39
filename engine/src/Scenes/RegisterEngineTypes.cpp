/*
 * Fills a component registry with the engine's own types by calling each module's register
 * function in turn.
 */
#include "Engine/Scenes/RegisterEngineTypes.h"

#include "Engine/Animation/RegisterAnimation.h"
#include "Engine/Audio/RegisterAudio.h"
#include "Engine/Physics/RegisterPhysics.h"
#include "Engine/Render/RegisterRender.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/UI/RegisterUI.h"

namespace Engine {

void RegisterSceneTypes(ComponentRegistry& registry) {
    registry.Method<SceneObject>("SetActive", &SceneObject::SetActive);
}

void RegisterEngineTypes(ComponentRegistry& registry) {
    // Only the global registry is remembered. Another one's address could be reused by a later
    // registry, which would then be skipped.
    static ComponentRegistry* done = nullptr;
    if (done == &registry) return;
    RegisterSceneTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUITypes(registry);
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterPhysicsTypes(registry);
    // Set last, so a registration that throws can be tried again.
    if (&registry == &ComponentRegistry::Global()) done = &registry;
}

void RegisterEngineTypes() { RegisterEngineTypes(ComponentRegistry::Global()); }

}  // namespace Engine
