/*
 * Logs messages behind one coloured prefix, written as rich-text markup inside the message itself.
 */
#pragma once
#include <string_view>

namespace Parvenox::UserConsent {

class UserConsentDebug {
public:
    static constexpr std::string_view kPrefix = "<color=#DB8C83>[User Consent] </color>";
    static void Log(std::string_view message);
};

}  // namespace Parvenox::UserConsent
