/*
 * Turns a popup answer into its text and writes the module's log lines behind a common prefix.
 */
#include <string>

#include "Engine/Log.h"
#include "user-consent/Runtime/Scripts/EConsent.h"
#include "user-consent/Runtime/Scripts/UserConsentDebug.h"

namespace Parvenox::UserConsent {

const char* ConsentName(EConsent consent) {
    switch (consent) {
        case EConsent::DENY: return "DENY";
        case EConsent::ACCEPT: return "ACCEPT";
        case EConsent::CANCEL: return "CANCEL";
    }
    // Reached only by a value cast from outside the three enumerators.
    return "UNKNOWN";
}

void UserConsentDebug::Log(std::string_view message) {
    Engine::Log::Message(std::string(kPrefix) + std::string(message));
}

}  // namespace Parvenox::UserConsent
