#pragma once
#include <string_view>

namespace Parvenox::Analytics {

// The text that stands for a missing value in stored events.
inline constexpr std::string_view STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

}  // namespace Parvenox::Analytics
