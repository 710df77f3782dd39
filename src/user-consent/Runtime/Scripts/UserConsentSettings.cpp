/*
 * Loads the consent settings asset and resolves its tracker once, keeping the result for later
 * calls.
 */
#include "user-consent/Runtime/Scripts/UserConsentSettings.h"

#include <string>

#include "Engine/Serialization/Assets.h"
#include "user-consent/Runtime/Scripts/Analytics/UserConsentTracker.h"

namespace Parvenox::UserConsent {

std::shared_ptr<UserConsentTracker> UserConsentSettings::tracker() {
    if (!m_tracker) m_tracker = std::dynamic_pointer_cast<UserConsentTracker>(m_trackerAsset);
    // Reached when the asset names no tracker or one of another type, since the cast gives null
    // for both.
    if (!m_tracker) m_tracker = std::make_shared<UserConsentTracker>();
    return m_tracker;
}

std::shared_ptr<UserConsentSettings> UserConsentSettings::Load() {
    return Engine::Assets::Load<UserConsentSettings>(std::string(PATH_IN_RESOURCES) + "/" + ASSET_NAME);
}

}  // namespace Parvenox::UserConsent
