/*
 * Steps the early sequence to its end, then the late one, one MoveNext per frame.
 */
#include "Game/Startup/InitializationBehaviour.h"

#include "Engine/World.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

void InitializationBehaviour::Init(Engine::Generator<int> early, Engine::Generator<int> late) {
    m_early = std::move(early);
    m_late = std::move(late);
}

void InitializationBehaviour::OnUpdate() {
    if (m_early) {
        // The frame that finds the early sequence finished goes straight on to the late one.
        if (m_early->MoveNext()) return;
        m_early.reset();
    }
    if (m_late) {
        if (m_late->MoveNext()) return;
    }
    m_late.reset();
    // Unregistered before the event, so listeners no longer find it as a service.
    Services::Set<InitializationBehaviour>(nullptr);
    m_onInitComplete.Raise();
    Engine::Destroy(Owner());
}

}  // namespace Game
