#pragma once
#include <memory>
#include <string>

#include "Engine/Task.h"

namespace Parvenox::UserConsent {

// Whether the user allows tracking, the platform's authorization request, and the device's
// advertising identifier (cached in the key-value store once valid).
class AAdvertisingIdentifier {
public:
    static constexpr const char* INVALID = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* PLAYER_PREFS_KEY = "CACHED ADVERTISING IDENTIFIER";

    virtual ~AAdvertisingIdentifier() = default;
    virtual bool isTrackingAllowed() const = 0;
    virtual Engine::Task<void> RequestTrackingAuthorizationAsync() = 0;
    virtual Engine::Task<std::string> GetInternal() = 0;

    Engine::Task<std::string> GetAsync();
    static bool IsValid(const std::string& value);
};

// The platform's advertising-id service.
class IAdvertisingIdClient {
public:
    virtual ~IAdvertisingIdClient() = default;
    // Throws when the platform can't answer.
    virtual std::string GetId() = 0;
    virtual bool IsLimitAdTrackingEnabled() = 0;
};

// The desktop's service: a random identifier kept in the data folder ("advertising_id"),
// limit-ad-tracking off unless set.
class DesktopAdvertisingIdClient final : public IAdvertisingIdClient {
public:
    explicit DesktopAdvertisingIdClient(bool limitAdTracking = false) : m_limitAdTracking(limitAdTracking) {}
    std::string GetId() override;
    bool IsLimitAdTrackingEnabled() override { return m_limitAdTracking; }

private:
    bool m_limitAdTracking;
};

// The phone model's provider: the identifier and the limit flag are read once, at construction.
class GAID final : public AAdvertisingIdentifier {
public:
    // Null uses the desktop client.
    explicit GAID(std::shared_ptr<IAdvertisingIdClient> client = nullptr);

    bool isTrackingAllowed() const override { return _trackingAllowed; }
    Engine::Task<void> RequestTrackingAuthorizationAsync() override;
    Engine::Task<std::string> GetInternal() override;

private:
    void GetAdvertisingInfo(IAdvertisingIdClient& client);

    std::string _advertisingId;
    bool _isLimitAdTrackingEnabled = false;
    // False also when the platform failed to answer.
    bool _trackingAllowed = false;
};

// Platforms without an identifier: tracking never allowed, identifier INVALID.
class UnsupportedAdId final : public AAdvertisingIdentifier {
public:
    bool isTrackingAllowed() const override { return false; }
    Engine::Task<void> RequestTrackingAuthorizationAsync() override;
    Engine::Task<std::string> GetInternal() override;
};

}  // namespace Parvenox::UserConsent
