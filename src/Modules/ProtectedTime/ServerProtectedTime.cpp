/*
 * Keeps a clock that takes the time from a server once and then advances it by a steady clock, so
 * later changes to the device clock do not move it. All readings derive from m_syncPoint, which
 * pairs a UTC time with the steady and system times of the same moment. OnCreate fills it from the
 * device clock as unprotected, and a successful Synchronise replaces it with server time. A failed
 * synchronisation leaves the previous sync point in place.
 */
#include "Modules/ProtectedTime/ServerProtectedTime.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "Engine/Device.h"
#include "Engine/Log.h"
#include "Engine/Net/Http.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Time.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"

namespace Game {
namespace {
constexpr int64_t kReliableWindowMs = 3600000;
constexpr int64_t kMaxDriftMs = 60000;

std::string EscapeQuery(std::string_view text) {
    std::string out;
    // The unsigned type matters: isalnum must not get a negative value, and the hex form needs 0
    // to 255. "1.0 b" becomes "1.0%20b".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
        else out += fmt::format("%{:02X}", c);
    }
    return out;
}
}  // namespace

void ServerProtectedTime::OnCreate() {
    m_requesting = false;
    if (auto settings = Engine::Assets::Load<ProtectedTimeSettings>(ProtectedTimeSettings::kResourcePath)) {
        m_serverUrl = settings->serverUrl;
        m_caCertFile = settings->caCertFile;
        m_timeoutSeconds = settings->requestTimeoutSeconds;
    } else {
        m_serverUrl = ProtectedTimeSettings().serverUrl;
    }
    InvalidateProtection();
}

void ServerProtectedTime::SetServer(std::string serverUrl, std::string caCertFile) {
    // A synchronisation that is already sending requests keeps the URL and certificate it copied
    // at its start.
    m_serverUrl = std::move(serverUrl);
    m_caCertFile = std::move(caCertFile);
}

int64_t ServerProtectedTime::SteadyNowMs() const {
    const double seconds = m_steadyClock ? m_steadyClock->Seconds() : Engine::Time::RealtimeSinceStartup();
    return static_cast<int64_t>(seconds * 1000.0);
}

void ServerProtectedTime::InvalidateProtection() {
    const int64_t now = ProtectedTimeHelpers::ToMs(ProtectedTimeHelpers::SystemUtcNow());
    // Starts again from the device time but marks it unprotected; UtcNow still advances by the
    // steady clock from here.
    m_syncPoint = SyncPoint{now, SteadyNowMs(), false, now};
}

DateTime ServerProtectedTime::UtcNow() const {
    if (!m_syncPoint) {
        Engine::Log::Error("Protected time was not properly initialised!");
        return ProtectedTimeHelpers::SystemUtcNow();
    }
    // A sync point of UTC 1000000 at steady time 5000 gives 1003000 when the steady clock reads
    // 8000.
    return ProtectedTimeHelpers::ToDateTime(m_syncPoint->utcTimeMs + SteadyNowMs() - m_syncPoint->steadyTimeMs);
}

bool ServerProtectedTime::IsReliable() const {
    // Also guards the dereference below, so isProtected must be false while m_syncPoint is empty.
    if (!isProtected()) return false;
    const int64_t elapsed = SteadyNowMs() - m_syncPoint->steadyTimeMs;
    if (elapsed < 0 || elapsed > kReliableWindowMs) return false;
    const int64_t systemElapsed = ProtectedTimeHelpers::ToMs(ProtectedTimeHelpers::SystemUtcNow()) - m_syncPoint->localSystemTimeMs;
    // Both clocks should have advanced equally since the sync. If the steady clock moved 10
    // minutes and the system clock 15, the 5 minutes of drift exceed the limit.
    return std::llabs(systemElapsed - elapsed) <= kMaxDriftMs;
}

std::optional<int64_t> ServerProtectedTime::ParseServerSeconds(std::string_view body) {
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.front()))) body.remove_prefix(1);
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.remove_suffix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Only a body that is entirely one integer passes, apart from surrounding white space.
    if (body.empty() || error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    // The range also keeps value * 1000 inside 64 bits.
    if (value < kEarliestSeconds || value >= kLatestSecondsExclusive) return std::nullopt;
    return value;
}

void ServerProtectedTime::SynchroniseTime() {
    // One synchronisation runs at a time; a call made meanwhile is dropped, and the running one
    // posts the event.
    if (m_requesting) return;
    m_requesting = true;
    StartRoutine(Synchronise());
}

Engine::Routine ServerProtectedTime::Synchronise() {
    if (!Engine::Net::IsHttps(m_serverUrl)) {
        Engine::Log::Error("Server request error: [0]: the time server must be reached over HTTPS: " + m_serverUrl);
    } else {
        std::string base = m_serverUrl;
        while (!base.empty() && base.back() == '/') base.pop_back();
        const std::string url = base + "/time_offset?version=" + EscapeQuery(Engine::Device::Info().Version());
        Engine::Net::HttpRequestOptions options;
        options.caCertFile = m_caCertFile;
        options.timeoutSeconds = m_timeoutSeconds;
        // Only answers that arrive too late use up attempts and are retried. A request error or an
        // unusable body ends the loop at once.
        for (int attempts = 0; attempts < kMaxAttempts;) {
            const int64_t sentAt = SteadyNowMs();
            auto request = Engine::Net::Get(url, options);
            // The lambda may hold `request` by reference because the coroutine frame keeps it
            // alive across the wait.
            co_await Engine::Wait::Until([&request] { return request.IsCompleted(); });
            const Engine::Net::HttpResponse& response = request.Result();
            if (!response.ok) {
                Engine::Log::Errorf("Server request error: [{}]: {}", response.status, response.error);
                break;
            }
            // The answer is paired with the steady time at arrival, so a long round trip would
            // leave the clock behind by up to that delay.
            if (SteadyNowMs() - sentAt > kMaxAnswerMs) {
                ++attempts;
                continue;
            }
            if (auto seconds = ParseServerSeconds(response.body)) {
                m_syncPoint = SyncPoint{*seconds * 1000, SteadyNowMs(), true,
                                        ProtectedTimeHelpers::ToMs(ProtectedTimeHelpers::SystemUtcNow())};
                Engine::Log::Message("Server time sync point has been set up.");
                Engine::KeyValueStore::Default().Flush();
            } else {
                Engine::Log::Warning("Server time answer is not a time between 2000 and 2100: '" + response.body + "'");
            }
            break;
        }
    }
    // Cleared before posting, so a handler of the event can start another synchronisation. This
    // point is reached after failures too, including a URL that is not HTTPS.
    m_requesting = false;
    ProtectedTimeHelpers::PostChanged(this);
}

}  // namespace Game
