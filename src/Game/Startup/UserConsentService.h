#pragma once
#include <vector>

#include "Engine/Event.h"
#include "Engine/Task.h"

namespace Game {

// Starts the consent module; building it shows the legal-terms popup (when the terms aren't
// accepted yet) and then asks for tracking authorization, without waiting.
class UserConsentService {
public:
    UserConsentService();

    static Engine::Task<void> ShowLegalPopupAndRequestTrackingAuthorization();

    // True while a consent popup covers the screen; a level holds its start for it.
    bool IsShowingPopup() const { return m_popupsShown > 0; }
    // The same of the registered service; false without one.
    static bool AnyPopupShown();

private:
    int m_popupsShown = 0;
    std::vector<Engine::EventSubscription> m_subscriptions;
};

}  // namespace Game
