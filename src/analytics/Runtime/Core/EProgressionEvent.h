#pragma once
#include <optional>
#include <string_view>

namespace Parvenox::Analytics {

enum class EProgressionEvent { D3PROGRESSION_TOP_5 = 3005, D3PROGRESSION_TOP_20 = 3020, D3PROGRESSION_TOP_50 = 3050 };

const char* ProgressionEventName(EProgressionEvent progressionEvent);
// The member of exactly that name ("D3PROGRESSION_TOP_5"); nothing for any other text.
std::optional<EProgressionEvent> ParseProgressionEvent(std::string_view text);

}  // namespace Parvenox::Analytics
