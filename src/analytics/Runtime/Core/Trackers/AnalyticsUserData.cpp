#include "analytics/Runtime/Core/Trackers/AnalyticsUserData.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Device.h"
#include "analytics/Runtime/Core/AnalyticsDateTime.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"

namespace Parvenox::Analytics {
const char* AnalyticsUserData::DeviceTypeFor(int width, int height, float dpi) {
    if (!(dpi > 0.0f)) return "phone";
    const double w = width / static_cast<double>(dpi), h = height / static_cast<double>(dpi);
    return std::sqrt(w * w + h * h) > kTabletDiagonalInches ? "tab" : "phone";
}

void AnalyticsUserData::InitializeUserData() {
    Engine::IDeviceInfo& device = Engine::Device::Info();
    const int64_t now = UtcNowProvider::instance.time();
    const DateTimeUtils::CivilDate date = DateTimeUtils::ToCivil(now);
    lastSessionDateTime = DateTimeUtils::ToPacked(now);
    appName = device.ProductName();
    cohortDateTime = DateTimeUtils::ToPacked(now);
    cohortDay = DateTimeUtils::FormatDay(now);
    cohortDayNumber = date.dayOfYear;
    cohortYearNumber = date.year;
    cohortWeekday = date.isoWeekday;
    cohortWeekNumber = date.weekOfYear;
    startVersion = device.Version();
    deviceId = device.DeviceUniqueIdentifier();
    deviceType = DeviceTypeFor(device.ScreenWidth(), device.ScreenHeight(), device.Dpi());
    appVersion = device.Version();
    installParamChanged = "";
    isNewUser = true;
    activeDaysAfterInstall = 0;
    timeSpentInGame = 0;
}

bool AnalyticsUserData::IsValid() {
    auto fail = [](const std::string& message) {
        AnalyticsDebug::LogError(message);
        return false;
    };
    if (IsBlank(appName)) return fail("appName is invalid");
    if (IsBlank(deviceId)) return fail("deviceId is invalid");
    if (IsBlank(cohortDay)) return fail("cohortDay is invalid");
    if (IsBlank(startVersion)) return fail("startVersion is invalid");
    if (cohortDayNumber <= 0) return fail("cohortDayNumber is invalid");
    if (cohortYearNumber <= 0) return fail("cohortYearNumber is invalid");
    if (IsBlank(appVersion)) return fail("appVersion is invalid");
    if (IsBlank(deviceType)) return fail("deviceType is invalid");
    if (sessionCount < 0) return fail("session is invalid :: " + std::to_string(sessionCount));
    if (timeSpentInGame < 0) return fail("timeSpentInGame is invalid :: " + std::to_string(timeSpentInGame));
    return true;
}

void AnalyticsUserData::Populate(AnalyticsDictionary& d) {
    using K = UserData_AnalyticsModule;
    d.Add(K::APP_NAME, appName);
    d.Add(K::DEVICE_ID, deviceId);
    d.Add(K::IDFA_GAID, idfa_gaid);
    d.Add(K::COHORT_DAY, cohortDay);
    d.Add(K::COHORT_DAY_NUMBER, cohortDayNumber);
    d.Add(K::COHORT_YEAR_NUMBER, cohortYearNumber);
    d.Add(K::COHORT_WEEKDAY, cohortWeekday);
    d.Add(K::COHORT_WEEK_NUMBER, cohortWeekNumber);
    d.Add(K::START_VERSION, startVersion);
    d.Add(K::DEVICE_TYPE, deviceType);
    d.Add(K::APP_VERSION, appVersion);
    d.Add(K::SESSION_COUNT, sessionCount);
    d.Add(K::DAYS_AFTER_INSTALL, daysAfterInstall);
    d.Add(K::ACTIVE_DAYS_AFTER_INSTALL, activeDaysAfterInstall);
    d.Add(K::TIME_SPENT_IN_GAME, timeSpentInGame);
    if (installParamChanged) d.Add(K::INSTALL_PARAMETERS_UPDATED, *installParamChanged);
    else d.Add(K::INSTALL_PARAMETERS_UPDATED, std::monostate{});
    d.Add(K::ANALYTICS_MODULE_VERSION, kModuleVersion);
}

std::string AnalyticsUserData::ToString() const {
    return fmt::format("[UserData] lastLoginDateTime:{}\n", DateTimeUtils::FormatDateTime(DateTimeUtils::FromPacked(lastSessionDateTime))) +
           fmt::format("appName:{} | deviceId:{} | cohortDay:{} | cohortDayNumber:{} | cohortYearNumber:{} | startVersion:{}\n",
                       appName, deviceId, cohortDay, cohortDayNumber, cohortYearNumber, startVersion) +
           fmt::format("appVersion:{} | deviceType:{} | session:{} | daysAfterInstall:{} | timeSpentInGame:{}\n\n",
                       appVersion, deviceType, sessionCount, daysAfterInstall, timeSpentInGame) +
           ToJson();
}

}  // namespace Parvenox::Analytics
