/*
 * Runs the analytics module from start-up to quit against recorded vendor calls, checking its
 * queue and its session handling. Launch events wait in a stored queue until the start-up wait is
 * over and then leave frame by frame; later events go straight to the vendors. Time moves in two
 * ways: Frame() drives the start-up wait and the sending, while utc->AdvanceMs() moves the clock
 * behind session lengths and pause limits. Several tests clear the recorded events once started,
 * so that their checks see only what follows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "analytics/Runtime/Core/AnalyticsModule.h"
#include "analytics/Runtime/Core/Trackers/AnalyticsModuleTracker.h"
#include "support/AnalyticsRun.h"

using namespace Parvenox::Analytics;
using TestSupport::AnalyticsRun;

namespace {

std::string Text(const AnalyticsDictionary& d, const char* key) {
    const AnalyticsValue* v = d.Find(key);
    return v ? ToText(*v) : "<absent>";
}

using AnalyticsPipeline = AnalyticsRun;

TEST_F(AnalyticsPipeline, FreshInstallEventsAreStoredSurviveARestartAndLeaveOnePerFrameAfterTheWait) {
    // First run: the launch events wait in the stored queue for the attribution; the process
    // ends before the 10 s wait is over.
    Engine::Task<bool> started = Parvenox::Analytics::AnalyticsModule::Initialize();
    // Five frames are enough to create the module but far fewer than the wait needs, so the
    // instance exists while the start task is unfinished.
    Frames(5);
    EXPECT_FALSE(started.IsCompleted());
    ASSERT_TRUE(AnalyticsModule::isInitialized());
    EXPECT_EQ(AnalyticsModule::instance()->PendingEventCount(), 2);
    EXPECT_TRUE(vendors->events.empty());
    const std::string stored = Engine::KeyValueStore::Default().GetString("Analytics_Events_To_Track");
    // rfind limited to position 0 tests for a prefix: the first launch event has to open the
    // stored text.
    EXPECT_EQ(stored.rfind(R"({"m_data":[{"eventName":"LAUNCH_FIRST_TIME","m_eventDataKeys":[],"m_eventDataValues":[],"m_userDataKeys":["app",)", 0), 0u)
        << stored;
    EXPECT_NE(stored.find(R"({"eventName":"LAUNCH_SESSION_STARTED","m_eventDataKeys":["session_during_day"],"m_eventDataValues":["1"],)"),
              std::string::npos)
        << stored;
    // The closing bracket in the pattern pins the two consent keys to the end of a key list.
    EXPECT_NE(stored.find(R"("ads_personalized","isLAT"])"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("endPoint":0})"), std::string::npos);

    // Second run: the stored events come back, the session left open is ended, and after the
    // wait everything leaves in order, one event per frame.
    Restart();
    // This minute between the runs must not count towards the first session, whose length is
    // checked below as 0.
    utc->AdvanceMs(60 * 1000);
    started = Parvenox::Analytics::AnalyticsModule::Initialize();
    Frame();
    ASSERT_TRUE(AnalyticsModule::isInitialized());
    // Two events come back from the store; completing the old session and starting a new one add
    // two more.
    EXPECT_EQ(AnalyticsModule::instance()->PendingEventCount(), 4);
    int frames = 0;
    // The cap ends the loop if start-up never completes, so the test fails instead of hanging.
    while (!started.IsCompleted() && frames < 200) {
        Frame();
        ++frames;
        // The 10 s wait takes about 100 frames of 0.1 s, so an event seen in the first 95 while
        // the start is unfinished has left too early.
        EXPECT_TRUE(vendors->events.empty() || started.IsCompleted() || frames > 95);
    }
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(started.Result());
    for (int i = 0; i < 4; ++i) {
        // On pass i at most i + 1 events may be out, which allows for one sent in the frame that
        // ended the wait and still rules out a burst.
        EXPECT_LE(vendors->events.size(), static_cast<size_t>(i + 1));
        Frame();
    }
    EXPECT_EQ(vendors->Names(), (std::vector<std::string>{"AMPLITUDE LAUNCH_FIRST_TIME", "AMPLITUDE LAUNCH_SESSION_STARTED",
                                                           "AMPLITUDE LAUNCH_SESSION_COMPLETED",
                                                           "AMPLITUDE LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(AnalyticsModule::instance()->PendingEventCount(), 0);
    // Queued events reach the vendor with text values; the consent tracker's user data is there.
    const TestSupport::VendorEvent& second = vendors->events[3];
    EXPECT_EQ(Text(second.eventData, "session_during_day"), "2");
    EXPECT_TRUE(std::holds_alternative<std::string>(*second.eventData.Find("session_during_day")));
    EXPECT_EQ(Text(second.userData, "session"), "2");
    EXPECT_EQ(Text(second.userData, "ads_personalized"), "True");
    EXPECT_EQ(Text(second.userData, "isLAT"), "True");
    EXPECT_EQ(Text(second.userData, "uuid"), "device-1");
    EXPECT_EQ(Text(second.userData, "idfa_gaid"), adId->id);
    // The session left open by the first run ends at its last event, its own start event.
    EXPECT_EQ(Text(vendors->events[2].eventData, "session_time"), "0");

    // From now on events leave at once, with their own value types.
    vendors->events.clear();
    AnalyticsModule::instance()->analyticsTracker()->OnInstallParametersReceived();
    EXPECT_EQ(vendors->Names(),
              (std::vector<std::string>{"AMPLITUDE INSTALL_PARAMETERS_RECEIVED", "ADJUST INSTALL_PARAMETERS_RECEIVED"}));
}

TEST_F(AnalyticsPipeline, APausePastTheLimitCompletesTheSessionAndStartsAnother) {
    ASSERT_TRUE(Start(300).IsCompleted());
    Frames(3);
    vendors->events.clear();

    AnalyticsModule* hub = AnalyticsModule::instance();
    World().SetApplicationPaused(true);
    // 299 s here and 301 s further down lie on either side of the pause limit.
    utc->AdvanceMs(299 * 1000);
    World().SetApplicationPaused(false);
    Frames(2);
    EXPECT_TRUE(vendors->events.empty()) << "a pause of 299 s keeps the session";

    World().SetApplicationPaused(true);
    // The expected end of the session is the start of this pause, not the resume. The earlier 299
    // s do count, because that pause left the session open.
    const int64_t pausedAt = utc->NowMs();
    utc->AdvanceMs(301 * 1000);
    World().SetApplicationPaused(false);
    Frames(2);
    ASSERT_EQ(vendors->Names(),
              (std::vector<std::string>{"AMPLITUDE LAUNCH_SESSION_COMPLETED", "AMPLITUDE LAUNCH_SESSION_STARTED"}));
    const double sessionTime = std::get<double>(*vendors->events[0].eventData.Find("session_time"));
    EXPECT_DOUBLE_EQ(sessionTime, static_cast<double>(pausedAt - kStartMs) / 1000.0);
    EXPECT_EQ(Text(vendors->events[1].eventData, "session_during_day"), "2");
    EXPECT_EQ(hub->analyticsTracker()->userData().sessionCount, 2);
    EXPECT_GE(vendors->uploads, 2);
}

TEST_F(AnalyticsPipeline, ControlledInterruptionsNeitherPauseNorResume) {
    ASSERT_TRUE(Start(300).IsCompleted());
    Frames(3);
    vendors->events.clear();
    AnalyticsModuleTracker* tracker = AnalyticsModule::instance()->analyticsTracker();
    // The token stays active through both the pause and the resume; 900 s would otherwise be far
    // past the limit and start a new session.
    tracker->interruptionToken.isActive = true;
    World().SetApplicationPaused(true);
    utc->AdvanceMs(900 * 1000);
    World().SetApplicationPaused(false);
    Frames(2);
    tracker->interruptionToken.isActive = false;
    EXPECT_TRUE(vendors->events.empty());
    EXPECT_FALSE(tracker->userData().hasPausedTime);
}

TEST_F(AnalyticsPipeline, QuitCompletesTheOpenSessionOnce) {
    ASSERT_TRUE(Start(300).IsCompleted());
    Frames(3);
    vendors->events.clear();
    World().Quit();
    EXPECT_EQ(vendors->Names(), (std::vector<std::string>{"AMPLITUDE LAUNCH_SESSION_COMPLETED"}));
    // The list is not cleared after the quit, so a size of 1 means this second notice added
    // nothing.
    AnalyticsModule::instance()->analyticsTracker()->OnApplicationQuit();
    EXPECT_EQ(vendors->events.size(), 1u) << "no session is open any more";
}

TEST_F(AnalyticsPipeline, ASecondCallWhileOneRunsJoinsItAndALaterOneOnlyLogs) {
    Engine::Task<bool> first = Parvenox::Analytics::AnalyticsModule::Initialize();
    Engine::Task<bool> second = Parvenox::Analytics::AnalyticsModule::Initialize();
    AnalyticsModule* hub = AnalyticsModule::instance();
    for (int i = 0; i < 200 && !first.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(first.IsCompleted());
    // One more frame lets the joined call notice that the first has finished.
    Frame();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(AnalyticsModule::instance(), hub);
    // Opened only now, so the single error counted belongs to the third call.
    Engine::LogCapture log;
    Engine::Task<bool> third = Parvenox::Analytics::AnalyticsModule::Initialize();
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_EQ(log.Count("Analytics Module was already initialized!", Engine::LogLevel::Error), 1);
}

TEST_F(AnalyticsPipeline, EventsBeforeASessionAreHeldAndFollowTheNextEvent) {
    ASSERT_TRUE(Start(300).IsCompleted());
    Frames(3);
    AnalyticsModule* hub = AnalyticsModule::instance();
    AnalyticsModuleTracker* tracker = hub->analyticsTracker();
    // Ending the session by hand leaves the module running with no open session, the state in
    // which events are held.
    tracker->EndSession(CustomTimeProvider(utc->NowMs()));
    vendors->events.clear();
    hub->OnEvenTracked("HELD", nullptr, ETrackingEndpoint::AMPLITUDE);
    EXPECT_TRUE(vendors->events.empty());
    // Setting the flag directly opens a session without a start event, so only the two test events
    // reach the list.
    tracker->userData().hasOpenSession = true;
    hub->OnEvenTracked("CURRENT", nullptr, ETrackingEndpoint::AMPLITUDE);
    // The event that finds the session open goes out first and the held one after it, so sending
    // order differs from tracking order.
    EXPECT_EQ(vendors->Names(), (std::vector<std::string>{"AMPLITUDE CURRENT", "AMPLITUDE HELD"}));
}

TEST_F(AnalyticsPipeline, ATrackerListWithoutTheModuleTrackerFailsAndEventsAreRefused) {
    Engine::Assets::SetRoot(m_world->DataDir());
    // A copy of the shipped resources whose settings list no module tracker.
    const std::string resources = m_world->DataDir() + "/resources/Analytics";
    std::filesystem::create_directories(resources);
    std::ofstream(resources + "/Settings.asset.json")
        << R"({"$type": "Parvenox.Analytics.AnalyticsModuleSettings", "trackers": []})";
    Engine::LogCapture log;
    Engine::Task<bool> started = Start();
    // The asset root is shared by the process. It is put back before the first ASSERT, which could
    // leave the test early and keep the replaced root for later tests.
    Engine::Assets::SetRoot(BW_ASSETS_DIR);
    ASSERT_TRUE(started.IsCompleted());
    // The start task completes with false instead of waiting on, and the missing tracker is named
    // in the log.
    EXPECT_FALSE(started.Result());
    EXPECT_FALSE(AnalyticsModule::isInitialized());
    EXPECT_TRUE(log.Contains("AnalyticsModuleTracker"));
    // Routing after the failed set-up is safe.
    AnalyticsModule::instance()->OnEvenTracked("X", nullptr, ETrackingEndpoint::AMPLITUDE);
    World().SetApplicationPaused(true);
    World().SetApplicationPaused(false);
    Frames(2);
    EXPECT_TRUE(vendors->events.empty());
}

}  // namespace
