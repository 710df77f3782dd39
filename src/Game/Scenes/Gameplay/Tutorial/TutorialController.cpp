#include "Game/Scenes/Gameplay/Tutorial/TutorialController.h"

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial2_Bridge.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial4_Buy.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialMessage.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialWait.h"

namespace Game {

void TutorialController::OnStart() {
    if (const std::string missing = m_links.Missing(); !missing.empty())
        Engine::Log::Errorf("[Tutorial] '{0}' has links that are not set: {1}", Owner()->Name(), missing);

    m_stages.clear();
    m_stages.push_back(std::make_unique<TutorialMessage>("Enemies appear from the portal", 4.5f));
    m_stages.push_back(std::make_unique<TutorialMessage>("Don't let them reach your base!", 4.5f));
    m_stages.push_back(std::make_unique<Tutorial2_Bridge>());
    m_stages.push_back(std::make_unique<TutorialWait>(3.0f));
    m_stages.push_back(std::make_unique<TutorialMessage>(
        "Towers only shoot when they are on the path from portal to the base", 7.0f));
    m_stages.push_back(std::make_unique<TutorialWait>(4.0f));
    m_stages.push_back(std::make_unique<Tutorial2_Bridge2>());
    m_stages.push_back(std::make_unique<TutorialWait>(3.0f));
    m_stages.push_back(std::make_unique<TutorialMessage>("You've earned some gold", 4.5f));
    m_stages.push_back(std::make_unique<Tutorial4_Buy>());

    m_stages.front()->OnStart(m_links);
}

void TutorialController::OnUpdate() {
    if (m_stages.empty() || m_stages.front()->Step()) return;
    m_stages.front()->OnFinish();
    m_stages.pop_front();
    if (!m_stages.empty()) m_stages.front()->OnStart(m_links);
}

}  // namespace Game
