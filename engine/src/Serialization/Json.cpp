/*
 * Holds the non-template parts of JSON reading and writing: converter lookup, error paths, vector
 * components, and the text parser and writer. Readers extend context.path as they descend, so Fail
 * can name the exact field. Parse checks nesting before it builds anything, and turns the
 * library's exceptions into JsonError so callers have one type to catch.
 */
#include "Engine/Serialization/Json.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Engine {

const IJsonConverter* JsonSettings::FindConverter(std::type_index type) const {
    for (const auto& converter : converters)
        if (converter && converter->Type() == type) return converter.get();
    return nullptr;
}

namespace JsonDetail {

void Fail(const std::string& path, std::string_view problem) {
    if (path.empty()) throw JsonError(std::string(problem));
    throw JsonError("field '" + path + "': " + std::string(problem));
}

// Goes through the shortest decimal text of the float, so 0.1f becomes the double 0.1 and is
// written as 0.1; a plain cast would give 0.10000000149011612.
double FloatToDouble(float value) {
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = value;
    auto read = std::from_chars(buffer, written.ptr, shortest);
    return read.ec == std::errc() ? shortest : static_cast<double>(value);
}

const char* const* ComponentNames(int) {
    static const char* const names[] = {"x", "y", "z", "w"};
    return names;
}

void ObjectReader::RejectUnknown() {
    for (auto it = m_object.begin(); it != m_object.end(); ++it) {
        // "$type" names the kind of a polymorphic entry; its reader has already used it.
        if (it.key() == "$type" || std::find(m_seen.begin(), m_seen.end(), it.key()) != m_seen.end()) continue;
        // The path names the full position: key q inside spawn.pos is reported as spawn.pos.q.
        Fail(m_context.path.empty() ? it.key() : m_context.path + "." + it.key(), "unknown field");
    }
}

void ReadComponents(const JsonValue& in, float* components, const char* const* names, int count,
                    ReadContext& context) {
    if (!in.is_object()) Fail(context.path, "expected an object");
    const size_t mark = context.path.size();
    for (int i = 0; i < count; ++i) {
        auto it = in.find(names[i]);
        // A missing component keeps the value already in components: {"y":2} read over (1, 1, 1)
        // gives (1, 2, 1).
        if (it == in.end()) continue;
        if (!context.path.empty()) context.path += '.';
        context.path += names[i];
        ReadValue(*it, components[i], context);
        // Cuts the path back to its length on entry, or the next component would be reported as
        // pos.x.y.
        context.path.resize(mark);
    }
}

}  // namespace JsonDetail

namespace {

// The parser would build any depth, but the readers, the writer and copies recurse.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings don't count: {"a":"[["} has depth 1. Skipping the character
        // after a backslash keeps an escaped quote from ending the string early.
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Json::kMaxNestingDepth)
                throw JsonError("unreadable JSON: nesting deeper than " + std::to_string(Json::kMaxNestingDepth) +
                                " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

namespace Json {

JsonValue Parse(std::string_view text) {
    CheckNesting(text);
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string("unreadable JSON: ") + e.what());
    }
}

std::string Dump(const JsonValue& json) {
    // Writes one line without indentation. The replace handler puts U+FFFD in place of invalid
    // UTF-8, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Json
}  // namespace Engine
