/*
 * Holds the level paused until a platform event sets the flag that Step reads. OnFinish undoes
 * what OnStart set up.
 */
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial2_Bridge.h"

#include "Engine/Log.h"
#include "Game/Scenes/Gameplay/Environment/OnMovingPlatformActivated.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

// A stage destroyed before OnFinish must still drop its subscription, because the handler captures
// this.
Tutorial2_Bridge::~Tutorial2_Bridge() { Unsubscribe(); }

void Tutorial2_Bridge::OnStart(TutorialLinks links) {
    m_links = std::move(links);
    m_pressed = false;
    if (auto* bus = Services::Get<IEventBus>())
        m_subscription = bus->Subscribe<OnMovingPlatformActivated>([this](const OnMovingPlatformActivated&) { m_pressed = true; });
    else
        Engine::Log::Error("[Tutorial] No IEventBus registered: the bridge stage can't see the bridge turn");
    m_links.ShowClick(m_links.bridge);
    m_links.SetCaption(m_caption);
    m_links.SetPaused(true);
}

void Tutorial2_Bridge::OnFinish() {
    Unsubscribe();
    m_links.HideFinger();
    m_links.SetCaption("");
    m_links.SetPaused(false);
}

// Can run twice, from OnFinish and then from the destructor; the reset pointer makes the second
// call do nothing.
void Tutorial2_Bridge::Unsubscribe() {
    if (m_subscription) m_subscription->Unsubscribe();
    m_subscription.reset();
}

}  // namespace Game
