#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Clock.h"
#include "Engine/Routine.h"
#include "Engine/Serialization/Asset.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Game {

// Where the time server is: resource "Settings/ProtectedTime".
class ProtectedTimeSettings : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Game.ProtectedTimeSettings";
    static constexpr std::string_view kResourcePath = "Settings/ProtectedTime";

    // The configuration server's base address ("https://host[:port]"); HTTPS only.
    std::string serverUrl = "https://config.bridgewarden.invalid";
    // Extra certificate authorities to trust (a PEM file); empty = the system's.
    std::string caCertFile;
    double requestTimeoutSeconds = 30.0;

    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("serverUrl", serverUrl);
        v.Field("caCertFile", caCertFile);
        v.Field("requestTimeoutSeconds", requestTimeoutSeconds);
    }
};

// A server time stamp advanced with the steady clock, so a changed device clock doesn't move it.
class ServerProtectedTime : public ProtectedTime {
public:
    struct SyncPoint {
        int64_t utcTimeMs = 0;
        int64_t steadyTimeMs = 0;
        bool isServerTime = false;
        int64_t localSystemTimeMs = 0;
    };

    static constexpr int64_t kMaxAnswerMs = 10000;
    static constexpr int kMaxAttempts = 10;
    // Answers are accepted from 2000-01-01 up to (not including) 2100-01-01.
    static constexpr int64_t kEarliestSeconds = 946684800;
    static constexpr int64_t kLatestSecondsExclusive = 4102444800;

    DateTime UtcNow() const override;
    bool isProtected() const override { return m_syncPoint && m_syncPoint->isServerTime; }
    void InvalidateProtection() override;
    void SynchroniseTime() override;
    bool isRequesting() const { return m_requesting; }
    bool IsReliable() const;
    const std::optional<SyncPoint>& syncPoint() const { return m_syncPoint; }

    // Test seams: the steady clock (seconds; the world's real time by default) and the server.
    void SetSteadyClock(std::shared_ptr<Engine::IClock> clock) { m_steadyClock = std::move(clock); }
    void SetServer(std::string serverUrl, std::string caCertFile = {});

    // The seconds of a server answer; nothing for text that is not a whole number in range.
    static std::optional<int64_t> ParseServerSeconds(std::string_view body);

protected:
    void OnCreate() override;

private:
    Engine::Routine Synchronise();
    int64_t SteadyNowMs() const;

    std::optional<SyncPoint> m_syncPoint;
    bool m_requesting = false;
    std::shared_ptr<Engine::IClock> m_steadyClock;
    std::string m_serverUrl;
    std::string m_caCertFile;
    double m_timeoutSeconds = 30.0;
};

}  // namespace Game
