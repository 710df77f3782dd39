/*
 * Tests the protected clock module against a local HTTPS server, together with clock replacement,
 * time-skip detection and stored dates. The fixture joins three time sources: a steady clock that
 * the server's handler pushes forward, a device clock moved by hand, and the time text that the
 * server returns. Handler and test body run on different threads, so the script is shared under a
 * mutex and the steady clock through an atomic. A test usually scripts the answers, pumps frames
 * until the synchronisation ends, then reads the clock, the number of change events and the log.
 * The services and the device clock are global, so they are cleared afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Device.h"
#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/World.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ProtectedTime/NotProtectedTime.h"
#include "Modules/ProtectedTime/OnProtectedTimeChanged.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Modules/ProtectedTime/ServerProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/HttpsTestServer.h"
#include "support/TestWorld.h"

using namespace Game;

namespace {

// Whole seconds, the unit the server answers in. ToMs readings are in milliseconds, hence the
// factor 1000 in the checks.
constexpr int64_t kJan2024 = 1704067200;

// A steady clock the server thread moves forward to make an answer "slow".
class SharedSteadyClock final : public Engine::IClock {
public:
    // Milliseconds come out as fractional seconds: the initial 5000 reads as 5.0, and a 250 ms
    // answer adds 0.25.
    double Seconds() const override { return static_cast<double>(ms.load()) / 1000.0; }
    std::atomic<int64_t> ms{5000};
};

// The server's script: one (body, delay in steady ms) per request; the last one repeats.
struct Script {
    // Guards the three members below, which the server thread and the test thread both use.
    std::mutex mutex;
    std::vector<std::pair<std::string, int64_t>> answers;
    std::vector<std::string> queries;
    // Counts the requests served and also selects the answer for the next one.
    int requests = 0;
};

class ProtectedTimeServer : public ::testing::Test {
protected:
    // The handler captures this and runs on the server's thread, so it may touch only members that
    // are built before m_server.
    ProtectedTimeServer()
        : m_certificate(TestSupport::TestCertificate::Make(m_world.DataDir(), "server")),
          m_server(m_certificate, "/time_offset", [this](const std::string& query) {
              std::lock_guard lock(m_script.mutex);
              m_script.queries.push_back(query);
              // The index stops at the last entry: with two answers, requests 0, 1 and 2 get
              // entries 0, 1 and 1. The list must hold at least one entry before a request
              // arrives.
              const auto& answer = m_script.answers[std::min<size_t>(m_script.requests, m_script.answers.size() - 1)];
              ++m_script.requests;
              // The delay is added before the reply goes out, so the client measures it as request
              // time although nobody really waits.
              m_steady->ms += answer.second;
              return answer.first;
          }) {
        Services::Set<IEventBus>(std::make_shared<DefaultEventBus>(true));
        m_subscription = Services::Get<IEventBus>()->Subscribe<OnProtectedTimeChanged>(
            [this](const OnProtectedTimeChanged& e) {
                ++m_changes;
                m_lastClock = e.protectedTime;
            });
        Engine::Utc::SetClock(m_utc);
        m_clock = ProtectedTimeHelpers::SetNewProtectedTime<ServerProtectedTime>("ServerProtectedTime");
        m_clock->SetSteadyClock(m_steady);
        m_clock->SetServer(m_server.BaseUrl(), m_certificate.certFile);
    }
    ~ProtectedTimeServer() override {
        // The callback writes to this fixture, so the subscription ends before the services are
        // cleared and the members are destroyed.
        m_subscription.reset();
        Services::Set<ProtectedTime>(nullptr);
        Services::Set<IEventBus>(nullptr);
        Engine::Utc::SetClock(nullptr);
    }

    void Answers(std::vector<std::pair<std::string, int64_t>> answers) {
        std::lock_guard lock(m_script.mutex);
        m_script.answers = std::move(answers);
    }
    int Requests() {
        std::lock_guard lock(m_script.mutex);
        return m_script.requests;
    }

    // Runs frames (with real pauses for the worker thread) until the synchronisation ends.
    void Synchronise() {
        m_clock->SynchroniseTime();
        // The deadline comes from the real steady clock. The fake one moves only when a request is
        // answered or a test changes it, so it could not end a stuck loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_clock->isRequesting() && std::chrono::steady_clock::now() < deadline) {
            m_world.World().RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only this helper; the calling test still goes on to its own
        // checks after a timeout.
        ASSERT_FALSE(m_clock->isRequesting());
    }

    // Declaration order matters: the certificate is made in the world's data directory, and the
    // server's handler uses the script and the steady clock. Destruction in reverse order removes
    // the server before them.
    TestSupport::TestWorld m_world;
    Script m_script;
    std::shared_ptr<SharedSteadyClock> m_steady = std::make_shared<SharedSteadyClock>();
    // About three years ahead of kJan2024, so a reading taken from the device clock cannot pass
    // for the server's time.
    std::shared_ptr<Engine::ManualUtcClock> m_utc = std::make_shared<Engine::ManualUtcClock>(1800000000000);
    TestSupport::TestCertificate m_certificate;
    TestSupport::HttpsTestServer m_server;
    std::shared_ptr<ISubscription> m_subscription;
    ServerProtectedTime* m_clock = nullptr;
    int m_changes = 0;
    ProtectedTime* m_lastClock = nullptr;
};

TEST_F(ProtectedTimeServer, SynchronisesWithTheServerAndIgnoresTheDeviceClock) {
    Answers({{std::to_string(kJan2024), 250}});
    Engine::LogCapture log;
    Synchronise();
    EXPECT_TRUE(m_clock->isProtected());
    EXPECT_TRUE(m_clock->IsReliable());
    EXPECT_EQ(m_changes, 1);
    EXPECT_EQ(m_lastClock, m_clock);
    EXPECT_TRUE(log.Contains("Server time sync point has been set up."));
    {
        std::lock_guard lock(m_script.mutex);
        ASSERT_EQ(m_script.queries.size(), 1u);
        EXPECT_EQ(m_script.queries[0], std::string("version=") + Engine::Device::Info().Version());
    }
    // Exactly the server's value: the 250 ms spent waiting are not added, so counting starts at
    // the steady reading after the answer.
    EXPECT_EQ(ProtectedTimeHelpers::ToMs(m_clock->UtcNow()), kJan2024 * 1000);

    // Steady time moves the protected clock; moving the device clock an hour ahead doesn't,
    // and makes the clock unreliable.
    m_steady->ms += 1500;
    // Both clocks have now advanced by 1500 ms. Equal progress keeps the clock reliable, even
    // though their absolute times lie years apart.
    m_utc->AdvanceMs(1500);
    EXPECT_EQ(ProtectedTimeHelpers::ToMs(m_clock->UtcNow()), kJan2024 * 1000 + 1500);
    EXPECT_TRUE(m_clock->IsReliable());
    m_utc->AdvanceMs(3600 * 1000);
    EXPECT_EQ(ProtectedTimeHelpers::ToMs(m_clock->UtcNow()), kJan2024 * 1000 + 1500);
    EXPECT_FALSE(m_clock->IsReliable());
}

TEST_F(ProtectedTimeServer, SlowAnswersAreRetriedTenTimesAtMost) {
    // One millisecond over the limit. As the only entry it repeats, so every attempt is too slow
    // and the tenth ends the synchronisation.
    Answers({{std::to_string(kJan2024), 10001}});
    Synchronise();
    EXPECT_EQ(Requests(), 10);
    EXPECT_FALSE(m_clock->isProtected());
    // The event is raised once per synchronisation, not per attempt, and also when it fails.
    EXPECT_EQ(m_changes, 1);
}

TEST_F(ProtectedTimeServer, AnAnswerAtExactlyTheLimitIsAcceptedAfterASlowOne) {
    // The first answer is discarded for taking 10001 ms; the second takes 10000 ms and passes, so
    // the limit is inclusive.
    Answers({{"1", 10001}, {std::to_string(kJan2024), 10000}});
    Synchronise();
    EXPECT_EQ(Requests(), 2);
    EXPECT_TRUE(m_clock->isProtected());
    EXPECT_EQ(ProtectedTimeHelpers::ToMs(m_clock->UtcNow()), kJan2024 * 1000);
}

TEST_F(ProtectedTimeServer, AnswersThatAreNotATimeLeaveTheClockUnsynchronised) {
    // Text that isn't wholly a number fails, and so do numbers out of range: 4102444800 and
    // 946684799 are refused while kJan2024, which lies between them, is accepted. The 19-digit
    // value is the largest int64_t and would overflow when turned into milliseconds.
    const char* bodies[] = {"0", "-5", "12abc", "9223372036854775807", "4102444800", "", "946684799"};
    int expectedChanges = 0;
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        Answers({{body, 10}});
        Synchronise();
        ++expectedChanges;
        EXPECT_FALSE(m_clock->isProtected());
        EXPECT_EQ(m_changes, expectedChanges);
    }
    // Seven bodies cost seven requests: a quick but unusable answer isn't retried, unlike a slow
    // one.
    EXPECT_EQ(Requests(), 7);
}

TEST_F(ProtectedTimeServer, AServerWhoseCertificateDoesNotVerifyIsRefused) {
    // Another self-signed certificate: the client trusts only the first one.
    auto stranger = TestSupport::TestCertificate::Make(m_world.DataDir(), "stranger");
    // The body is a valid time, so only the certificate can cause the refusal.
    TestSupport::HttpsTestServer impostor(stranger, "/time_offset", [](const std::string&) {
        return std::to_string(kJan2024);
    });
    m_clock->SetServer(impostor.BaseUrl(), m_certificate.certFile);
    Engine::LogCapture log;
    Synchronise();
    EXPECT_FALSE(m_clock->isProtected());
    EXPECT_EQ(m_changes, 1);
    EXPECT_EQ(log.Count("Server request error: [0]", Engine::LogLevel::Error), 1);
}

TEST_F(ProtectedTimeServer, PlainHttpIsRefusedWithoutARequest) {
    Answers({{std::to_string(kJan2024), 10}});
    m_clock->SetServer("http://127.0.0.1:" + std::to_string(m_server.Port()));
    Engine::LogCapture log;
    Synchronise();
    EXPECT_EQ(Requests(), 0);
    EXPECT_FALSE(m_clock->isProtected());
    // Refusing the address still ends the synchronisation with a change event, so listeners hear
    // of the outcome.
    EXPECT_EQ(m_changes, 1);
    EXPECT_EQ(log.Count("HTTPS", Engine::LogLevel::Error), 1);
}

TEST(ProtectedTimeClocks, TimeSkipOfATravellingClock) {
    TestSupport::TestWorld world;
    auto utc = std::make_shared<Engine::ManualUtcClock>(1800000000000);
    Engine::Utc::SetClock(utc);
    auto* clock = ProtectedTimeHelpers::SetNewProtectedTime<TimeTravelerTime>("TimeTravelerTime");
    // The manual device clock stands still between the calls, so the offsets are exact: 11 seconds
    // count as a skip, 10 do not.
    clock->SetCurrentTime(ProtectedTimeHelpers::SystemUtcNow() + std::chrono::seconds(11));
    EXPECT_TRUE(ProtectedTimeExtensions::IsTimeSkipDetected(*clock));
    clock->SetCurrentTime(ProtectedTimeHelpers::SystemUtcNow() + std::chrono::seconds(10));
    EXPECT_FALSE(ProtectedTimeExtensions::IsTimeSkipDetected(*clock));

    // Replacing the clock destroys the old one's object; Disable switches to the device clock.
    Services::Set<IEventBus>(std::make_shared<DefaultEventBus>(true));
    int changes = 0;
    auto subscription = Services::Get<IEventBus>()->Subscribe<OnProtectedTimeChanged>(
        [&](const OnProtectedTimeChanged&) { ++changes; });
    // The handle turns false once the object is gone, which the raw pointer could not show.
    Engine::Handle<TimeTravelerTime> old(clock);
    ProtectedTimeHelpers::Disable();
    world.World().RunFrame();
    EXPECT_FALSE(old);
    EXPECT_NE(dynamic_cast<NotProtectedTime*>(Services::Get<ProtectedTime>()), nullptr);
    EXPECT_EQ(changes, 1);
    subscription.reset();
    Services::Set<ProtectedTime>(nullptr);
    Services::Set<IEventBus>(nullptr);
    Engine::Utc::SetClock(nullptr);
}

TEST(ProtectedTimeClocks, SetNewProtectedTimeWithoutACurrentClockDestroysNothing) {
    TestSupport::TestWorld world;
    Services::Set<ProtectedTime>(nullptr);
    // An unrelated object that must survive when there is no previous clock to destroy. The frame
    // below gives a postponed destruction the chance to show.
    auto* bystander = Engine::SceneObject::Create("Bystander");
    ProtectedTimeHelpers::SetNewProtectedTime<NotProtectedTime>("NotProtectedTime");
    world.World().RunFrame();
    EXPECT_TRUE(bystander->IsAlive());
    Services::Set<ProtectedTime>(nullptr);
}

TEST(ProtectedTimeClocks, KeyValueDates) {
    TestSupport::TestWorld world;
    // Larger than 2147483647, so a value cut to 32 bits would not survive the round trip.
    KeyValueDates::SetLong("n", 9000000000LL);
    EXPECT_EQ(KeyValueDates::GetLong("n"), 9000000000LL);
    EXPECT_EQ(KeyValueDates::GetLong("missing", 7), 7);
    // The leading 12 is not salvaged: text that isn't entirely a number yields the caller's
    // default, 3.
    Engine::KeyValueStore::Default().SetString("bad", "12x");
    EXPECT_EQ(KeyValueDates::GetLong("bad", 3), 3);
    // Dates are stored in whole seconds, and the 999 ms are cut off rather than rounded up.
    KeyValueDates::SetDate("d", ProtectedTimeHelpers::ToDateTime(kJan2024 * 1000 + 999));
    EXPECT_EQ(ProtectedTimeHelpers::ToMs(KeyValueDates::GetDate("d")), kJan2024 * 1000);
    // A negative stored value reads back as time zero, not as an earlier date.
    KeyValueDates::SetLong("negative", -1);
    EXPECT_EQ(ProtectedTimeHelpers::ToMs(KeyValueDates::GetDate("negative")), 0);
}

}  // namespace
