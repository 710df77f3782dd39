/*
 * Supplies an advertising identifier and remembers it between runs. GetAsync returns a valid
 * stored value, or else asks the subclass through GetInternal and stores the result. GAID queries
 * its client once, in the constructor, while UnsupportedAdId always answers INVALID.
 */
#include "user-consent/Runtime/Scripts/AdvertisingIdentifier/AAdvertisingIdentifier.h"

#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "Engine/Device.h"
#include "Engine/Storage/KeyValueStore.h"
#include "analytics/Runtime/Core/AnalyticsDictionary.h"
#include "user-consent/Runtime/Scripts/UserConsentDebug.h"

namespace Parvenox::UserConsent {
namespace {
// A finished task for the classes that have no permission to ask for.
Engine::Task<void> Done() { co_return; }
}  // namespace

bool AAdvertisingIdentifier::IsValid(const std::string& value) {
    return !Analytics::IsBlank(value) && value != INVALID;
}

Engine::Task<std::string> AAdvertisingIdentifier::GetAsync() {
    const std::string cached = Engine::KeyValueStore::Default().GetString(PLAYER_PREFS_KEY, "");
    // A valid stored identifier wins over the subclass, so a later change at the source goes
    // unnoticed while it is stored.
    if (IsValid(cached)) co_return cached;
    std::string fresh = co_await GetInternal();
    // INVALID may be stored too, but IsValid rejects it on the next call, so the subclass is asked
    // again.
    Engine::KeyValueStore::Default().SetString(PLAYER_PREFS_KEY, fresh);
    co_return fresh;
}

std::string DesktopAdvertisingIdClient::GetId() { return Engine::ReadOrCreateDataFile("advertising_id", &Engine::NewUuid); }

GAID::GAID(std::shared_ptr<IAdvertisingIdClient> client) {
    // Without a client the desktop one is used, so the reference passed on is never null.
    if (!client) client = std::make_shared<DesktopAdvertisingIdClient>();
    GetAdvertisingInfo(*client);
}

void GAID::GetAdvertisingInfo(IAdvertisingIdClient& client) {
    try {
        _advertisingId = client.GetId();
        _isLimitAdTrackingEnabled = client.IsLimitAdTrackingEnabled();
        // A limit on tracking clears only this flag; the identifier itself is kept.
        _trackingAllowed = !_isLimitAdTrackingEnabled;
    } catch (const std::exception& e) {
        UserConsentDebug::Log(std::string("Failed to get advertising identifier: ") + e.what());
        // Resets all three fields together, since GetId may have succeeded before the second call
        // threw.
        _advertisingId = INVALID;
        _isLimitAdTrackingEnabled = false;
        _trackingAllowed = false;
    }
    UserConsentDebug::Log(fmt::format("Advertising ID: {}, IsTrackingAllowed: {}", _advertisingId,
                                      _trackingAllowed ? "True" : "False"));
}

Engine::Task<void> GAID::RequestTrackingAuthorizationAsync() { return Done(); }

// Returns the value read at construction without querying the client again.
Engine::Task<std::string> GAID::GetInternal() {
    std::string id = _advertisingId;
    co_return id;
}

Engine::Task<void> UnsupportedAdId::RequestTrackingAuthorizationAsync() { return Done(); }

Engine::Task<std::string> UnsupportedAdId::GetInternal() { co_return std::string(INVALID); }

}  // namespace Parvenox::UserConsent
