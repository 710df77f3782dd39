/*
 * Checks analytics records, from calendar arithmetic up to the text kept in the key-value store.
 * The session tests drive one AnalyticsModuleTracker over a clock moved by hand: start, pause,
 * resume and end calls produce events, a static hook copies them into a list, and the tests
 * compare that list with the tracker's user data. The queue tests build entries, save them as JSON
 * and load them back. Clock, store and hook outlive a single call, so the order of steps within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "analytics/Runtime/Core/AnalyticsDateTime.h"
#include "analytics/Runtime/Core/TrackEventCacheData.h"
#include "analytics/Runtime/Core/Trackers/AnalyticsModuleTracker.h"
#include "analytics/Runtime/Core/Trackers/AnalyticsUserData.h"
#include "analytics/Runtime/Core/UserDataLoader.h"
#include "support/AnalyticsRun.h"

using namespace Parvenox::Analytics;

namespace {

constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;
// 2023-01-01 00:00 UTC, a Sunday.
constexpr int64_t kJan1st2023 = 1672531200000;

TEST(AnalyticsDates, CalendarFieldsOfADate) {
    // The expected weeks start on Monday, and week 1 is the one holding January 1, however short.
    // In 2023 that is a Sunday, so January 2 already opens week 2. In 2000 week 2 opens on January
    // 3; day 60 lies 57 days later, which is 8 whole weeks, giving week 10. ISO 8601 numbering
    // would differ.
    struct Case {
        int64_t ms;
        const char* day;
        int dayOfYear, weekday, week;
    } cases[] = {
        {kJan1st2023, "2023-01-01", 1, 7, 1},
        {kJan1st2023 + kDay, "2023-01-02", 2, 1, 2},
        {kJan1st2023 + 364 * kDay, "2023-12-31", 365, 7, 53},
        {1735603200000, "2024-12-31", 366, 2, 53},  // leap year
        {951782400000, "2000-02-29", 60, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The added five hours must not change the civil fields, which depend on the day alone.
        const auto date = DateTimeUtils::ToCivil(c.ms + 5 * kHour);
        EXPECT_EQ(DateTimeUtils::FormatDay(c.ms), c.day);
        EXPECT_EQ(date.dayOfYear, c.dayOfYear);
        EXPECT_EQ(date.isoWeekday, c.weekday);
        EXPECT_EQ(date.weekOfYear, c.week);
    }
}

TEST(AnalyticsDates, PackedDatesCountTicksSinceYearOneWithTheUtcKind) {
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01; UTC sets the top-but-one bit.
    EXPECT_EQ(DateTimeUtils::ToPacked(0), static_cast<int64_t>(0x4000000000000000ULL | 621355968000000000ULL));
    // A tick is 100 ns, so the 123 ms are 1230000 ticks and survive the round trip; the kind bit
    // has to be dropped on the way back.
    EXPECT_EQ(DateTimeUtils::FromPacked(DateTimeUtils::ToPacked(kJan1st2023 + 123)), kJan1st2023 + 123);
    EXPECT_EQ(DateTimeUtils::FormatDateTime(kJan1st2023 + 13 * kHour + 61000), "2023-01-01 13:01:01");
}

TEST(AnalyticsDates, DeviceTypeFromTheScreenDiagonal) {
    EXPECT_STREQ(AnalyticsUserData::DeviceTypeFor(1080, 1920, 420), "phone");  // 5.2 in
    EXPECT_STREQ(AnalyticsUserData::DeviceTypeFor(1600, 2560, 320), "tab");    // 9.4 in
    // Without a positive density no diagonal in inches can be computed, so the screen that was a
    // tablet above falls back to phone.
    EXPECT_STREQ(AnalyticsUserData::DeviceTypeFor(1600, 2560, 0), "phone");
    EXPECT_STREQ(AnalyticsUserData::DeviceTypeFor(1600, 2560, -3), "phone");
}

// Session rules over a manual UTC clock, with the hooks recording instead of a hub.
class AnalyticsSessions : public TestSupport::AnalyticsRun {
protected:
    // The clock starts at 10:00, so adding an hour stays on the same day. The hook copies the
    // event data, and a null pointer becomes an empty dictionary.
    AnalyticsSessions() {
        utc->Set(kJan1st2023 + 10 * kHour);
        AScriptableTracker::onEventTracked = [this](const std::string& name, const AnalyticsDictionary* data,
                                                    ETrackingEndpoint endPoint) {
            sent.push_back({EndpointName(endPoint), name, data ? *data : AnalyticsDictionary(), {}});
        };
    }
    // The hook is static and captures this fixture, so it is cleared here, before the members it
    // writes to are destroyed.
    ~AnalyticsSessions() override { AScriptableTracker::onEventTracked = nullptr; }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : sent) out.push_back(e.name);
        return out;
    }
    // The index is checked by at(), but the result of Find is dereferenced at once, so a test must
    // ask for a key that the event has.
    const AnalyticsValue& Value(size_t event, const char* key) const { return *sent.at(event).eventData.Find(key); }

    AnalyticsModuleTracker tracker;
    std::vector<TestSupport::VendorEvent> sent;
};

TEST_F(AnalyticsSessions, TheFirstStartSendsFirstLaunchThenSessionStarted) {
    tracker.StartSession();
    EXPECT_EQ(Names(), (std::vector<std::string>{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(std::get<int>(Value(1, "session_during_day")), 1);
    const AnalyticsUserData& data = tracker.userData();
    EXPECT_EQ(data.sessionCount, 1);
    EXPECT_EQ(data.activeDaysAfterInstall, 0);
    EXPECT_FALSE(data.isNewUser);
    EXPECT_TRUE(data.hasOpenSession);
    EXPECT_EQ(data.deviceType, "phone");
}

TEST_F(AnalyticsSessions, SessionsOfOneDayAreCountedAndANewDayIsAnActiveDay) {
    tracker.StartSession();
    utc->AdvanceMs(kHour);
    // The first session is still open, so this start completes it first. The list then reads first
    // launch, started, completed, started, which makes the second start event 3.
    tracker.StartSession();
    EXPECT_EQ(std::get<int>(Value(3, "session_during_day")), 2);
    EXPECT_EQ(tracker.userData().activeDaysAfterInstall, 0);
    // It is now 11:00 on January 2: the per-day counter begins again at 1 and the day counts as
    // active, while sessionCount runs on to 3.
    utc->AdvanceMs(kDay);
    sent.clear();
    tracker.StartSession();
    EXPECT_EQ(Names(), (std::vector<std::string>{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(std::get<int>(Value(1, "session_during_day")), 1);
    EXPECT_EQ(tracker.userData().activeDaysAfterInstall, 1);
    EXPECT_EQ(tracker.userData().sessionCount, 3);
}

TEST_F(AnalyticsSessions, DaysAfterInstallAreWholeDays) {
    tracker.StartSession();
    // Install was at 10:00, so this start at 09:59 on January 2 is on a new calendar day but still
    // 0 whole days later. The minute added next completes 24 hours and gives 1.
    utc->AdvanceMs(23 * kHour + 59 * 60 * 1000);
    tracker.StartSession();
    EXPECT_EQ(tracker.daysAfterInstall(), 0);
    utc->AdvanceMs(60 * 1000);
    tracker.StartSession();
    EXPECT_EQ(tracker.daysAfterInstall(), 1);
}

TEST_F(AnalyticsSessions, ASessionEndsAtTheLaterOfPauseAndLastEventAndNeverBeforeItsStart) {
    tracker.StartSession();
    const int64_t start = utc->NowMs();
    utc->AdvanceMs(20000);
    tracker.PauseSession();
    utc->AdvanceMs(10000);
    tracker.OnBeforeTrackEvent("LATER_EVENT");  // after the pause
    // Measured from the start, the pause is at 20 s, the later event at 30 s and the resume at 430
    // s. The gap is long enough for the resume to close the old session, with a time of 430 - 400
    // = 30 s.
    utc->AdvanceMs(400 * 1000);
    sent.clear();
    tracker.ResumeSession();
    ASSERT_EQ(Names(), (std::vector<std::string>{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));
    EXPECT_DOUBLE_EQ(std::get<double>(Value(0, "session_time")), static_cast<double>(utc->NowMs() - 400 * 1000 - start) / 1000.0);

    // A pause recorded before the session's start (a clock set back) gives no negative time.
    utc->AdvanceMs(-2 * kHour);
    sent.clear();
    // This ends the session that the resume opened, two hours before its own start; the length is
    // held at 0 instead of -7200 s.
    tracker.EndSession(CustomTimeProvider(utc->NowMs()));
    EXPECT_DOUBLE_EQ(std::get<double>(Value(0, "session_time")), 0.0);
}

TEST_F(AnalyticsSessions, AnEventBeforeTheSessionIsReportedAndTimeInGameCountsWholeSeconds) {
    Engine::LogCapture log;
    tracker.OnBeforeTrackEvent("EARLY");
    EXPECT_EQ(log.Count("The event 'EARLY' happened BEFORE Session Start!", Engine::LogLevel::Error), 1);
    tracker.StartSession();
    // 0.6 + 0.6 = 1.2 s counts as 1, so the fraction has to be carried between calls. Truncating
    // each step would give 0, and rounding each would give 2.
    tracker.UpdateTimeSpentInGame(0.6f);
    tracker.UpdateTimeSpentInGame(0.6f);
    EXPECT_EQ(tracker.userData().timeSpentInGame, 1);
}

TEST_F(AnalyticsSessions, TheStoredRecordKeepsItsMembersInOrder) {
    tracker.StartSession();
    const std::string json = Engine::KeyValueStore::Default().GetString("AnalyticsModule_User_Data");
    const char* members[] = {"playerPrefsKey", "appName", "deviceId", "deviceType", "idfa_gaid", "cohortDateTime",
                             "cohortDay", "cohortDayNumber", "cohortYearNumber", "cohortWeekday", "cohortWeekNumber",
                             "startVersion", "appVersion", "sessionCount", "sessionDuringDayCount", "daysAfterInstall",
                             "activeDaysAfterInstall", "timeSpentInGame", "installParamChanged", "isNewUser",
                             "lastSessionDateTime", "pauseSessionDateTime", "hasOpenSession", "lastSeen",
                             "hasPausedTime"};
    size_t at = 0;
    // Each search starts where the previous member was found, so a member written too early is
    // missed and the test stops. The quotes and colon keep cohortDay from matching
    // cohortDayNumber.
    for (const char* member : members) {
        const size_t found = json.find(std::string("\"") + member + "\":", at);
        ASSERT_NE(found, std::string::npos) << member << " in " << json;
        at = found;
    }
    EXPECT_NE(json.find(R"("cohortDay":"2023-01-01")"), std::string::npos);
    EXPECT_NE(json.find(R"("cohortWeekday":7,"cohortWeekNumber":1)"), std::string::npos);
}

TEST_F(AnalyticsSessions, BadStoredUserDataIsReplacedByANewUser) {
    auto& store = Engine::KeyValueStore::Default();
    Engine::LogCapture log;
    // This text does not parse, while the one stored further down is a well-formed object without
    // a deviceId. Both lead to a new user, and the logged errors tell them apart.
    store.SetString("AnalyticsModule_User_Data", "{not json");
    EXPECT_TRUE(UserDataLoader::Load<AnalyticsUserData>("AnalyticsModule_User_Data")->isNewUser);
    EXPECT_EQ(log.Count("Old user, but serialization failed!", Engine::LogLevel::Error), 1);
    store.SetString("AnalyticsModule_User_Data", R"({"playerPrefsKey":"AnalyticsModule_User_Data","appName":"x"})");
    EXPECT_TRUE(UserDataLoader::Load<AnalyticsUserData>("AnalyticsModule_User_Data")->isNewUser);
    EXPECT_EQ(log.Count("deviceId is invalid", Engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("Old user, but data is not valid!", Engine::LogLevel::Error), 1);
}

// The stored queue.

class AnalyticsQueue : public TestSupport::AnalyticsRun {};

TEST_F(AnalyticsQueue, EntriesAreStoredFlatAndComeBackAsText) {
    // Keys and values are written as parallel lists of strings, so a value's type is lost, and an
    // absent value becomes a marker text. A null dictionary gives two empty lists. The endpoint is
    // stored as its enum number, so renumbering the enum would change the meaning of saved queues.
    TrackEventCacheDataQueue queue;
    AnalyticsDictionary eventData, userData;
    eventData.Add("count", 5);
    eventData.Add("none", std::monostate{});
    userData.Add("flag", true);
    queue.Enqueue("A", &eventData, &userData, ETrackingEndpoint::ADJUST);
    queue.Enqueue("B", nullptr, nullptr, ETrackingEndpoint::AMPLITUDE);
    EXPECT_EQ(queue.ToJson(),
              R"({"m_data":[{"eventName":"A","m_eventDataKeys":["count","none"],"m_eventDataValues":["5","__ANALYTICS_MODULE_NULL_VALUE"],)"
              R"("m_userDataKeys":["flag"],"m_userDataValues":["True"],"endPoint":3},)"
              R"({"eventName":"B","m_eventDataKeys":[],"m_eventDataValues":[],"m_userDataKeys":[],"m_userDataValues":[],"endPoint":0}]})");
    queue.Save();
    m_world->ReopenStore();
    auto loaded = TrackEventCacheDataQueue::Load();
    ASSERT_EQ(loaded->Count(), 2);
    // The queue may fill this entry again on a later Enqueue, so what is needed from it is read
    // before the next one comes in.
    TrackEventCacheData& first = loaded->Dequeue();
    AnalyticsDictionary back;
    ASSERT_TRUE(first.GetEventData(back));
    EXPECT_EQ(std::get<std::string>(*back.Find("count")), "5");
    EXPECT_TRUE(IsMissing(*back.Find("none")));
    EXPECT_EQ(first.endPoint, ETrackingEndpoint::ADJUST);
    // The entry that left is reused by the next one that comes in.
    TrackEventCacheData* recycled = &first;
    loaded->Enqueue("C", nullptr, nullptr, ETrackingEndpoint::FIREBASE);
    loaded->Dequeue();  // B
    TrackEventCacheData& third = loaded->Dequeue();
    EXPECT_EQ(&third, recycled);
    EXPECT_EQ(third.eventName, "C");
}

TEST_F(AnalyticsQueue, EarlierListNamesAreReadAndCorruptTextGivesAnEmptyQueue) {
    auto& store = Engine::KeyValueStore::Default();
    store.SetString("Analytics_Events_To_Track",
                    R"({"m_data":[{"eventName":"OLD","eventDataKeys":["k"],"eventDataValues":["v"],"userDataKeys":["u"],"userDataValues":["w"],"endPoint":2}]})");
    auto queue = TrackEventCacheDataQueue::Load();
    ASSERT_EQ(queue->Count(), 1);
    TrackEventCacheData& entry = queue->Dequeue();
    EXPECT_EQ(entry.m_eventDataKeys, std::vector<std::string>{"k"});
    EXPECT_EQ(entry.m_userDataValues, std::vector<std::string>{"w"});
    EXPECT_EQ(entry.endPoint, ETrackingEndpoint::FIREBASE);

    Engine::LogCapture log;
    // The texts fail at different depths: broken syntax, an array at the top, a number in place of
    // the list, and a number as event name. One error for each gives the count of 4.
    for (const char* bad : {"{oops", "[1,2]", R"({"m_data":5})", R"({"m_data":[{"eventName":3}]})"}) {
        SCOPED_TRACE(bad);
        store.SetString("Analytics_Events_To_Track", bad);
        EXPECT_EQ(TrackEventCacheDataQueue::Load()->Count(), 0);
    }
    EXPECT_EQ(log.Count("Saved data is corrupted, creating new Queue", Engine::LogLevel::Error), 4);
}

TEST_F(AnalyticsQueue, AnEntryWithUnequalListsCannotBeRebuilt) {
    TrackEventCacheData entry;
    // Two keys and one value cannot be paired. The two pairs of lists are judged separately, so
    // the empty user lists still succeed.
    entry.m_eventDataKeys = {"a", "b"};
    entry.m_eventDataValues = {"1"};
    AnalyticsDictionary out;
    EXPECT_FALSE(entry.GetEventData(out));
    EXPECT_TRUE(entry.GetUserData(out));
}

}  // namespace

namespace {

TEST(AnalyticsDictionaryKeys, AKeyGivenTwiceKeepsItsPlaceTakesTheLaterValueAndWarns) {
    Engine::LogCapture log;
    AnalyticsDictionary d;
    d.Add("isLAT", true);
    d.Add("session", 3);
    d.Add("isLAT", false);
    ASSERT_EQ(d.Count(), 2u);
    EXPECT_EQ(d[0].first, "isLAT");
    EXPECT_FALSE(std::get<bool>(d[0].second));
    EXPECT_EQ(log.Count("isLAT", Engine::LogLevel::Warning), 1);
    // Text literals are text, not booleans.
    d.Add("name", "personalized_ads");
    // A character pointer converts to bool by a built-in conversion, which overload resolution
    // prefers to the user-defined one to std::string, so a plain bool overload of Add would catch
    // literals.
    EXPECT_TRUE(std::holds_alternative<std::string>(*d.Find("name")));
}

}  // namespace
