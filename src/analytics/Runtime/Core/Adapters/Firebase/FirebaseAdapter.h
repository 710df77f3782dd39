#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/Runtime/Core/Adapters/Adapters.h"

namespace Parvenox::Analytics {

// Keeps the names of events raised before the service's dependencies were checked (never, in
// this build).
class FirebaseAdapterEnabled final : public IFirebaseAdapter {
public:
    struct FirebaseEventCache {
        std::string eventName;
    };

    void Initialize() override;
    void TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData) override;
    const std::vector<FirebaseEventCache>& eventsToTrack() const { return m_eventsToTrack; }

    // Name rules of the service's parameters; the first rule broken is logged.
    static bool ValidateFirebaseParamName(const std::string& paramName);

private:
    std::vector<FirebaseEventCache> m_eventsToTrack;
    static std::optional<bool> m_hasDependenciesOk;
};

class FirebaseAdapterDisabled final : public IFirebaseAdapter {
public:
    void Initialize() override;
    void TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData) override;
};

}  // namespace Parvenox::Analytics
