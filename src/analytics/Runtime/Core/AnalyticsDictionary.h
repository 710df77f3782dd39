#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Parvenox::Analytics {

// One value of event or user data; std::monostate is a missing value.
using AnalyticsValue = std::variant<std::monostate, bool, int, int64_t, double, std::string>;

// The value's default text form: "True"/"False", numbers as decimal text (shortest round trip),
// strings as they are; a missing value gives "".
std::string ToText(const AnalyticsValue& value);
inline bool IsMissing(const AnalyticsValue& value) { return std::holds_alternative<std::monostate>(value); }

// Empty or white space only.
bool IsBlank(std::string_view text);

// Text keys to values, kept in the order they were added. Cleared and refilled for every
// event, so a warm dictionary doesn't allocate for its entries.
class AnalyticsDictionary {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsDictionary() = default;
    explicit AnalyticsDictionary(size_t capacity) { m_entries.reserve(capacity); }

    // Adds the entry; a key that is already there keeps its place, takes the new value and
    // logs a warning (two contributors gave the same key).
    void Add(std::string_view key, AnalyticsValue value);
    void Clear() { m_entries.clear(); }
    void Reserve(size_t capacity) { m_entries.reserve(capacity); }
    size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    // Null when absent.
    const AnalyticsValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    const Entry& operator[](size_t i) const { return m_entries[i]; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace Parvenox::Analytics
