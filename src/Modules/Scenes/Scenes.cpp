/*
 * Creates the scene manager on first demand and forwards calls to it, so even a query such as
 * NothingToShow can create it.
 */
#include "Modules/Scenes/Scenes.h"

#include "Engine/SceneObject.h"
#include "Engine/World.h"

namespace Game {

Engine::Handle<SceneManagerWrapper> Scenes::m_managerReference;

SceneManagerWrapper& Scenes::Manager() {
    if (!m_managerReference) {
        Engine::SceneObject* object = Engine::SceneObject::Create("SceneManager");
        // The object owns the queue, so it has to survive the scene loads it starts.
        Engine::KeepAcrossLoads(object);
        m_managerReference = object->AddComponent<SceneManagerWrapper>();
    }
    return *m_managerReference;
}

bool Scenes::NothingToShow() { return Manager().NothingToShow(); }
bool Scenes::IsSomeSceneCurrentlyLoading() { return Manager().IsSomeSceneCurrentlyLoading(); }
void Scenes::SetAllowSceneActivation(bool allow) { Manager().SetAllowSceneActivation(allow); }

}  // namespace Game
