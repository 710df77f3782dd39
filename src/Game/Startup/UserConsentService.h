#pragma once
#include "Engine/Task.h"

namespace Game {

// Starts the consent module; building it shows the legal-terms popup (when the terms aren't
// accepted yet) and then asks for tracking authorization, without waiting.
class UserConsentService {
public:
    UserConsentService();

    static Engine::Task<void> ShowLegalPopupAndRequestTrackingAuthorization();
};

}  // namespace Game
