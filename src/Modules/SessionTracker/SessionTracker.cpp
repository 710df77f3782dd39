#include "Modules/SessionTracker/SessionTracker.h"

#include <stdexcept>

#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

Engine::Handle<SessionTrackerHelper> SessionTracker::m_helper;

SessionTracker::SessionTracker() {
    if (m_helper) return;
    // Checked before anything is created: the helper posts as soon as it exists.
    if (!Services::Has<IEventBus>()) throw std::logic_error("SessionTracker needs the IEventBus service");
    Engine::SceneObject* object = Engine::SceneObject::Create("SessionTracker");
    m_helper = Engine::Handle<SessionTrackerHelper>(object->AddComponent<SessionTrackerHelper>());
    Engine::KeepAcrossLoads(object);
}

}  // namespace Game
