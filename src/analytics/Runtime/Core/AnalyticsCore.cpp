/*
 * Shared basics of the analytics code: text forms of endpoints and values, an insertion-ordered
 * dictionary, and logging with a common prefix. The dictionary reports repeated keys through
 * AnalyticsDebug.
 */
#include <fmt/format.h>

#include <cctype>
#include <string>

#include "Engine/Log.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"
#include "analytics/Runtime/Core/AnalyticsDictionary.h"
#include "analytics/Runtime/Core/ETrackingEndpoint.h"

namespace Parvenox::Analytics {

const char* EndpointName(ETrackingEndpoint endPoint) {
    switch (endPoint) {
        case ETrackingEndpoint::AMPLITUDE: return "AMPLITUDE";
        case ETrackingEndpoint::FIREBASE: return "FIREBASE";
        case ETrackingEndpoint::ADJUST: return "ADJUST";
    }
    // Holds the number of a value outside the enum so a pointer can be returned. The text lasts
    // until the next such call on the same thread.
    static thread_local std::string other;
    other = std::to_string(static_cast<int>(endPoint));
    return other.c_str();
}

// Empty text counts as blank.
bool IsBlank(std::string_view text) {
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

// An unset value becomes empty text, the same as an empty string; callers that must tell them
// apart test beforehand.
std::string ToText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // Gives the shortest text that reads back as the same number: 0.1 stays "0.1", where
        // std::to_string would give "0.100000".
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

// Keys stay unique by a linear search, which suits small dictionaries. A repeated key keeps its
// original position and takes the new value.
void AnalyticsDictionary::Add(std::string_view key, AnalyticsValue value) {
    for (auto& entry : m_entries)
        if (entry.first == key) {
            AnalyticsDebug::LogWarning(fmt::format("Key '{}' was added again; the later value is kept", key));
            entry.second = std::move(value);
            return;
        }
    m_entries.emplace_back(std::string(key), std::move(value));
}

// Null when the key is absent. Use the pointer before the next Add, which may move the entries.
const AnalyticsValue* AnalyticsDictionary::Find(std::string_view key) const {
    for (const auto& entry : m_entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void AnalyticsDebug::Log(std::string_view message) { Engine::Log::Message(std::string(kPrefix) + std::string(message)); }
void AnalyticsDebug::LogWarning(std::string_view message) {
    Engine::Log::Warning(std::string(kPrefix) + std::string(message));
}
void AnalyticsDebug::LogError(std::string_view message) { Engine::Log::Error(std::string(kPrefix) + std::string(message)); }
// Passed on as it is, without the prefix the other methods add.
void AnalyticsDebug::LogException(std::exception_ptr error) { Engine::Log::Exception(error); }

}  // namespace Parvenox::Analytics
