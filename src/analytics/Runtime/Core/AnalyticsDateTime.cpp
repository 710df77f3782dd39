/*
 * Converts Unix milliseconds to packed ticks, calendar fields and text, all in UTC and without
 * time zones. The formatters build on ToCivil, and days are split by FloorDiv so that times before
 * 1970 work too.
 */
#include "analytics/Runtime/Core/AnalyticsDateTime.h"

#include <chrono>

#include <fmt/format.h>

#include "Engine/Clock.h"

namespace Parvenox::Analytics {
namespace DateTimeUtils {
namespace {
constexpr int64_t kEpochTicks = 621355968000000000LL;  // 1970-01-01 in ticks since 0001-01-01
constexpr int64_t kTicksPerMs = 10000;
// A flag in bit 62, above the tick count; the mask below keeps bits 0 to 61.
constexpr int64_t kUtcKind = int64_t{1} << 62;
constexpr int64_t kTicksMask = kUtcKind - 1;
constexpr int64_t kMsPerDay = 86400000;

// Rounds down where plain division rounds toward zero: -1 ms belongs to day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t ToPacked(int64_t unixMs) { return (unixMs * kTicksPerMs + kEpochTicks) | kUtcKind; }

// Strips the flag first, then drops ticks below a whole millisecond.
int64_t FromPacked(int64_t packed) { return ((packed & kTicksMask) - kEpochTicks) / kTicksPerMs; }

CivilDate ToCivil(int64_t unixMs) {
    using namespace std::chrono;
    const sys_days day{days{FloorDiv(unixMs, kMsPerDay)}};
    const year_month_day ymd{day};
    const sys_days jan1{ymd.year() / January / 1};
    CivilDate out{};
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.dayOfYear = static_cast<int>((day - jan1).count()) + 1;
    out.isoWeekday = static_cast<int>(weekday{day}.iso_encoding());
    const int jan1Offset = static_cast<int>(weekday{jan1}.iso_encoding()) - 1;  // days since Monday
    // Weeks start on Monday and week 1 is the one holding January 1, unlike ISO weeks. In 2023
    // January 1 is a Sunday, offset 6: day 1 gives 6 / 7 + 1 = 1, day 2 gives 7 / 7 + 1 = 2.
    out.weekOfYear = (out.dayOfYear - 1 + jan1Offset) / 7 + 1;
    return out;
}

std::string FormatDay(int64_t unixMs) {
    const CivilDate d = ToCivil(unixMs);
    return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

std::string FormatDateTime(int64_t unixMs) {
    // Stays within 0 to 86399999 even before 1970: -1000 gives 86399000, shown as 23:59:59 on
    // 1969-12-31.
    const int64_t inDay = unixMs - FloorDiv(unixMs, kMsPerDay) * kMsPerDay;
    return fmt::format("{} {:02}:{:02}:{:02}", FormatDay(unixMs), inDay / 3600000, inDay / 60000 % 60, inDay / 1000 % 60);
}

}  // namespace DateTimeUtils

const UtcNowProvider UtcNowProvider::instance;

int64_t UtcNowProvider::time() const { return Engine::Utc::NowMs(); }

}  // namespace Parvenox::Analytics
