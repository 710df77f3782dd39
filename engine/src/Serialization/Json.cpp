#include "Engine/Serialization/Json.h"

#include <charconv>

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

void ReadComponents(const JsonValue& in, float* components, const char* const* names, int count,
                    ReadContext& context) {
    if (!in.is_object()) Fail(context.path, "expected an object");
    const size_t mark = context.path.size();
    for (int i = 0; i < count; ++i) {
        auto it = in.find(names[i]);
        if (it == in.end()) continue;
        if (!context.path.empty()) context.path += '.';
        context.path += names[i];
        ReadValue(*it, components[i], context);
        context.path.resize(mark);
    }
}

}  // namespace JsonDetail

namespace Json {

JsonValue Parse(std::string_view text) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string("unreadable JSON: ") + e.what());
    }
}

std::string Dump(const JsonValue& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Json
}  // namespace Engine
