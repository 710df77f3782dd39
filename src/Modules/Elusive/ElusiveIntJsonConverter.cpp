/*
 * Writes the revealed value and reads in two steps: the token becomes text, then the text is
 * parsed as an int. The number 12 and the string "12" therefore read alike, and failure at either
 * step leads to the same fallback.
 */
#include "Modules/Elusive/ElusiveIntJsonConverter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {
namespace {

// Decimal 32-bit integer, optional sign, surrounding white space allowed.
std::optional<int> ParseInt(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so a plus is cut here. "+-5" keeps its plus and fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12a" stops early and "3000000000" overflows an int, so both
    // give nullopt.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The token's value as text, as a reader would show it: numbers in decimal, strings as they are.
std::optional<std::string> TokenText(const Engine::JsonValue& token) {
    if (token.is_string()) return token.get<std::string>();
    if (token.is_number_unsigned()) return std::to_string(token.get<std::uint64_t>());
    if (token.is_number_integer()) return std::to_string(token.get<std::int64_t>());
    if (token.is_number_float()) {
        const double d = token.get<double>();
        // 5.0 becomes "5", while 5.5 gives no text. The bound keeps the cast within 64 bits.
        if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<std::int64_t>(d));
    }
    return std::nullopt;
}

}  // namespace

void ElusiveIntJsonConverter::WriteJson(Engine::JsonValue& out, const ElusiveInt* value) const {
    out = value ? value->Get() : 0;
}

ElusiveInt ElusiveIntJsonConverter::ReadJson(const Engine::JsonValue& token, const ElusiveInt* existingValue) const {
    if (auto text = TokenText(token))
        if (auto parsed = ParseInt(*text)) return ElusiveInt(*parsed);
    return existingValue ? *existingValue : ElusiveInt(0);
}

}  // namespace Game
