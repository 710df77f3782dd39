/*
 * Converts, compares and stores times for the protected clocks, and announces clock changes on the
 * event bus. Dates go through the text-based long functions, so they share the same parsing and
 * fallback rules.
 */
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"

#include <charconv>
#include <cstdlib>

#include "Engine/Clock.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ProtectedTime/NotProtectedTime.h"
#include "Modules/ProtectedTime/OnProtectedTimeChanged.h"

namespace Game {

DateTime ProtectedTimeHelpers::SystemUtcNow() { return ToDateTime(Engine::Utc::NowMs()); }

void ProtectedTimeHelpers::Disable() {
    auto* clock = SetNewProtectedTime<NotProtectedTime>("NotProtectedTime");
    PostChanged(clock);
}

void ProtectedTimeHelpers::PostChanged(ProtectedTime* clock) {
    if (auto* bus = Services::Get<IEventBus>()) bus->Post(OnProtectedTimeChanged{clock});
}

int64_t ProtectedTimeExtensions::TimeSkipMs(const ProtectedTime& clock) {
    // Positive when the system clock is ahead: system 15000 and clock 3000 give 12000, which is 12
    // seconds and counts as a detected skip.
    return ProtectedTimeHelpers::ToMs(ProtectedTimeHelpers::SystemUtcNow()) - ProtectedTimeHelpers::ToMs(clock.UtcNow());
}

double ProtectedTimeExtensions::TimeSkipSeconds(const ProtectedTime& clock) {
    return std::abs(static_cast<double>(TimeSkipMs(clock)) / 1000.0);
}

void KeyValueDates::SetLong(const std::string& name, int64_t value) {
    Engine::KeyValueStore::Default().SetString(name, std::to_string(value));
}

int64_t KeyValueDates::GetLong(const std::string& name, int64_t defaultValue) {
    const std::string text = Engine::KeyValueStore::Default().GetString(name, "");
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit in 64 bits; "12x" gives the default.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

void KeyValueDates::SetDate(const std::string& name, DateTime date) {
    SetLong(name, ProtectedTimeHelpers::ToMs(date) / 1000);
}

DateTime KeyValueDates::GetDate(const std::string& name, DateTime defaultValue) {
    const int64_t seconds = GetLong(name, -1);
    // -1 stands for a missing value, so dates stored as negative seconds also read as the default.
    // The upper bound keeps the multiplication by 1000 from overflowing.
    if (seconds < 0 || seconds > INT64_MAX / 1000) return defaultValue;
    return ProtectedTimeHelpers::ToDateTime(seconds * 1000);
}

}  // namespace Game
