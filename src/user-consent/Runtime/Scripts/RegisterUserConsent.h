#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Parvenox::UserConsent {

// The consent settings, tracker and popup types with the popups' bound methods.
void RegisterUserConsentTypes(Engine::ComponentRegistry& registry);

}  // namespace Parvenox::UserConsent
