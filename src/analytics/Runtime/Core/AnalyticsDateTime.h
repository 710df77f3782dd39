#pragma once
#include <cstdint>
#include <string>

namespace Parvenox::Analytics {

// UTC dates as milliseconds since 1970-01-01, and the stored 64-bit form: 100-nanosecond
// ticks since 0001-01-01 with the UTC kind in the two top bits.
namespace DateTimeUtils {

int64_t ToPacked(int64_t unixMs);
int64_t FromPacked(int64_t packed);

struct CivilDate {
    int year;
    int month;       // 1..12
    int day;         // 1..31
    int dayOfYear;   // 1..366
    int isoWeekday;  // Monday 1 ... Sunday 7
    // Weeks begin on Monday; week 1 holds 1 January.
    int weekOfYear;
};
CivilDate ToCivil(int64_t unixMs);
// "yyyy-MM-dd".
std::string FormatDay(int64_t unixMs);
// "yyyy-MM-dd HH:mm:ss" (log lines).
std::string FormatDateTime(int64_t unixMs);

}  // namespace DateTimeUtils

// The current time, for session bookkeeping.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual int64_t time() const = 0;  // UTC ms
};

// The current UTC time (Engine::Utc).
class UtcNowProvider final : public ITimeProvider {
public:
    static const UtcNowProvider instance;
    int64_t time() const override;
};

class CustomTimeProvider final : public ITimeProvider {
public:
    explicit CustomTimeProvider(int64_t timeMs) : m_time(timeMs) {}
    int64_t time() const override { return m_time; }
    void SetTime(int64_t timeMs) { m_time = timeMs; }

private:
    int64_t m_time;
};

}  // namespace Parvenox::Analytics
