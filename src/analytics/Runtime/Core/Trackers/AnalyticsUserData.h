#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "analytics/Runtime/Core/AUserData.h"

namespace Parvenox::Analytics {

// The user-data keys the module adds to every event.
struct UserData_AnalyticsModule {
    static constexpr const char* APP_NAME = "app";
    static constexpr const char* DEVICE_ID = "uuid";
    static constexpr const char* IDFA_GAID = "idfa_gaid";
    static constexpr const char* COHORT_DAY = "cohort_day";
    static constexpr const char* COHORT_DAY_NUMBER = "cohort_day_number";
    static constexpr const char* COHORT_YEAR_NUMBER = "cohort_year_number";
    static constexpr const char* COHORT_WEEKDAY = "cohort_weekday";
    static constexpr const char* COHORT_WEEK_NUMBER = "cohort_week_number";
    static constexpr const char* START_VERSION = "start_version";
    static constexpr const char* DEVICE_TYPE = "device_type";
    static constexpr const char* APP_VERSION = "app_version";
    static constexpr const char* SESSION_COUNT = "session";
    static constexpr const char* DAYS_AFTER_INSTALL = "days_after_install";
    static constexpr const char* ACTIVE_DAYS_AFTER_INSTALL = "active_days_after_install";
    static constexpr const char* TIME_SPENT_IN_GAME = "time_spent_in_game";
    static constexpr const char* INSTALL_PARAMETERS_UPDATED = "install_parameters_updated";
    static constexpr const char* ANALYTICS_MODULE_VERSION = "analytics_module_version";
};

// The module tracker's record ("AnalyticsModule_User_Data"). Dates are the packed 64-bit form.
class AnalyticsUserData final : public UserDataOf<AnalyticsUserData> {
public:
    static constexpr const char* kModuleVersion = "2.7.7";
    // Screens whose diagonal is above this many inches are tablets.
    static constexpr double kTabletDiagonalInches = 7.0;

    std::string appName;
    std::string deviceId;
    std::string deviceType;
    std::string idfa_gaid;
    int64_t cohortDateTime = 0;
    std::string cohortDay;
    int cohortDayNumber = 0;
    int cohortYearNumber = 0;
    int cohortWeekday = 0;
    int cohortWeekNumber = 0;
    std::string startVersion;
    std::string appVersion;
    int sessionCount = 0;
    int sessionDuringDayCount = 0;
    int daysAfterInstall = 0;
    int activeDaysAfterInstall = 0;
    int timeSpentInGame = 0;
    std::optional<std::string> installParamChanged;
    bool isNewUser = false;
    int64_t lastSessionDateTime = 0;
    int64_t pauseSessionDateTime = 0;
    bool hasOpenSession = false;
    int64_t lastSeen = 0;
    bool hasPausedTime = false;

    void InitializeUserData() override;
    bool IsValid() override;
    void Populate(AnalyticsDictionary& dictionary) override;
    std::string ToString() const override;

    // "phone" or "tab" for a screen of that many pixels at that dpi (dpi <= 0: phone).
    static const char* DeviceTypeFor(int width, int height, float dpi);

    template <class V> void VisitFields(V& v) {
        AUserData::VisitFields(v);
        v.Field("appName", appName);
        v.Field("deviceId", deviceId);
        v.Field("deviceType", deviceType);
        v.Field("idfa_gaid", idfa_gaid);
        v.Field("cohortDateTime", cohortDateTime);
        v.Field("cohortDay", cohortDay);
        v.Field("cohortDayNumber", cohortDayNumber);
        v.Field("cohortYearNumber", cohortYearNumber);
        v.Field("cohortWeekday", cohortWeekday);
        v.Field("cohortWeekNumber", cohortWeekNumber);
        v.Field("startVersion", startVersion);
        v.Field("appVersion", appVersion);
        v.Field("sessionCount", sessionCount);
        v.Field("sessionDuringDayCount", sessionDuringDayCount);
        v.Field("daysAfterInstall", daysAfterInstall);
        v.Field("activeDaysAfterInstall", activeDaysAfterInstall);
        v.Field("timeSpentInGame", timeSpentInGame);
        v.Field("installParamChanged", installParamChanged);
        v.Field("isNewUser", isNewUser);
        v.Field("lastSessionDateTime", lastSessionDateTime);
        v.Field("pauseSessionDateTime", pauseSessionDateTime);
        v.Field("hasOpenSession", hasOpenSession);
        v.Field("lastSeen", lastSeen);
        v.Field("hasPausedTime", hasPausedTime);
    }
};

}  // namespace Parvenox::Analytics
