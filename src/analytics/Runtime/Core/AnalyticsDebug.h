#pragma once
#include <exception>
#include <string_view>

namespace Parvenox::Analytics {

// The analytics module's log lines, with its coloured prefix.
class AnalyticsDebug {
public:
    static constexpr std::string_view kPrefix = "<color=#00B6FF>[Analytics Module] </color>";
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::exception_ptr error);
};

}  // namespace Parvenox::Analytics
