/*
 * Turns C++ values into JSON and back, asking the converters in the settings at run time and
 * otherwise taking a branch chosen at compile time from the value's type. A type with VisitFields
 * is walked by ObjectWriter or ObjectReader, which hand each field back to WriteValue or
 * ReadValue, so nested data is handled by recursion. While reading, one ReadContext travels down
 * with the settings and the path of the current field, which error messages use. Json::Write and
 * Json::Read wrap this in the step to and from text.
 */
#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Math.h"
#include "Engine/Serialization/FieldVisitor.h"
#include "Engine/Serialization/JsonConverter.h"
#include "Engine/Serialization/TypeName.h"

namespace Engine {

// Unreadable JSON text, or a value of the wrong kind for its field (the message names the field).
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonSettings {
    // Leave out members equal to their type's default (0, false, enum 0).
    // Empty optionals and pointers are always left out.
    bool skipDefaults = true;
    // Reading: a member of an object that its type doesn't list is an error (else it is ignored).
    bool rejectUnknownFields = false;
    std::vector<std::shared_ptr<IJsonConverter>> converters;

    // Null means there is no converter, and the caller goes on to the built-in branches. Callers
    // ask with the static type, so a converter for std::shared_ptr<T> is a separate entry from one
    // for T.
    const IJsonConverter* FindConverter(std::type_index type) const;
};

namespace JsonDetail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsGlmVec : std::false_type {};
template <glm::length_t L, class F, glm::qualifier Q> struct IsGlmVec<glm::vec<L, F, Q>> : std::true_type {};

// std::integral also accepts bool, which is left out because it is read as true or false and not
// as a number.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

[[noreturn]] void Fail(const std::string& path, std::string_view problem);
double FloatToDouble(float value);  // the double of the float's shortest text (0.1f -> 0.1)
const char* const* ComponentNames(int count);  // "x", "y", "z", "w"

struct ReadContext {
    const JsonSettings& settings;
    // Grows on the way into a field or element and is cut back on the way out, for example
    // "towers[2].name".
    std::string path;
};

// Member rule: false when the member is left out of the text.
template <class T>
bool ShouldWriteMember(const T& value, const JsonSettings& settings) {
    // Pointers and optionals are decided before converters are asked, so an empty one is left out
    // even when a converter for its type could write null.
    if constexpr (IsSharedPtr<T>::value) {
        return value != nullptr;
    } else if constexpr (IsOptional<T>::value) {
        return value.has_value();
    } else {
        // A value with a converter is written even when it equals its default, since the converter
        // decides its JSON form.
        if (settings.FindConverter(typeid(T))) return true;
        // With skipDefaults, an int of 0 is left out, but an empty string or vector is still
        // written, because the default test covers just bool, arithmetic and enum types.
        if constexpr (std::same_as<T, bool>) return !settings.skipDefaults || value;
        else if constexpr (std::is_arithmetic_v<T>) return !settings.skipDefaults || value != T{};
        else if constexpr (std::is_enum_v<T>) return !settings.skipDefaults || value != T{};
        else return true;
    }
}

template <class T>
void WriteValue(JsonValue& out, const T& value, const JsonSettings& settings);

template <class T>
void ReadValue(const JsonValue& in, T& value, ReadContext& context);

class ObjectWriter {
public:
    ObjectWriter(JsonValue& object, const JsonSettings& settings) : m_object(object), m_settings(settings) {}

    template <class X>
    void Field(std::string_view name, const X& value) {
        if (!ShouldWriteMember(value, m_settings)) return;
        JsonValue member;
        WriteValue(member, value, m_settings);
        m_object[std::string(name)] = std::move(member);
    }

private:
    JsonValue& m_object;
    const JsonSettings& m_settings;
};

class ObjectReader {
public:
    ObjectReader(const JsonValue& object, ReadContext& context) : m_object(object), m_context(context) {}

    template <class X>
    void Field(std::string_view name, X& value) {
        if (m_context.settings.rejectUnknownFields) m_seen.push_back(name);
        auto it = m_object.find(std::string(name));
        if (it == m_object.end()) return;  // absent: keeps its value
        // With the path "level" and the name "speed", the value is read under "level.speed" and
        // the path is then cut back to its old 5 characters, ready for the next field.
        const size_t mark = m_context.path.size();
        if (!m_context.path.empty()) m_context.path += '.';
        m_context.path += name;
        ReadValue(*it, value, m_context);
        m_context.path.resize(mark);
    }

    // Fails on a member no Field call named (other than "$type").
    void RejectUnknown();

private:
    const JsonValue& m_object;
    ReadContext& m_context;
    // These are views and not copies, so a name passed to Field must stay alive until
    // RejectUnknown has run, as a string literal does.
    std::vector<std::string_view> m_seen;
};

template <class T>
void WriteValue(JsonValue& out, const T& value, const JsonSettings& settings) {
    if (const IJsonConverter* converter = settings.FindConverter(typeid(T))) {
        converter->Write(out, &value);
    } else if constexpr (std::same_as<T, bool> || Integer<T> || std::same_as<T, double> ||
                         std::same_as<T, std::string>) {
        out = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Plain widening would turn 0.1f into about 0.10000000149 and put those extra digits in
        // the text.
        out = FloatToDouble(static_cast<float>(value));
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored as numbers, so renumbering the enumerators changes the meaning of data
        // already written.
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsVector<T>::value) {
        out = JsonValue::array();
        for (const auto& element : value) {
            JsonValue item;
            // Elements bypass ShouldWriteMember, so {0, 5} becomes [0, 5] and positions are kept.
            // The explicit element type still selects bool where iterating a vector<bool> yields a
            // proxy.
            WriteValue<typename T::value_type>(item, element, settings);
            out.push_back(std::move(item));
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value) WriteValue(out, *value, settings);
        else out = nullptr;
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        // The pointee is written as its static type Element; the dynamic type of the object plays
        // no part in choosing the converter or the branch.
        if (value) WriteValue<Element>(out, *value, settings);
        else if (const IJsonConverter* c = settings.FindConverter(typeid(Element))) c->Write(out, nullptr);
        else out = nullptr;
    } else if constexpr (IsGlmVec<T>::value || std::same_as<T, Quaternion>) {
        constexpr int count = static_cast<int>(T::length());
        const char* const* names = ComponentNames(count);
        out = JsonValue::object();
        // Components also bypass ShouldWriteMember, so a zero vector keeps all its members.
        for (int i = 0; i < count; ++i) WriteValue(out[names[i]], value[i], settings);
    } else if constexpr (std::same_as<T, Color>) {
        out = JsonValue::object();
        WriteValue(out["r"], value.r, settings);
        WriteValue(out["g"], value.g, settings);
        WriteValue(out["b"], value.b, settings);
        WriteValue(out["a"], value.a, settings);
    } else if constexpr (Visitable<T>) {
        out = JsonValue::object();
        ObjectWriter writer(out, settings);
        // VisitFields is non-const because the same field list serves reading. ObjectWriter::Field
        // takes a const reference, so it changes nothing through this cast.
        const_cast<T&>(value).VisitFields(writer);  // writers only read
    } else {
        // This is a run-time error because a type without a built-in branch can still be served by
        // a converter, and the template must compile for it.
        throw JsonError("no JSON converter for a value of type " + ReadableTypeName(typeid(T)));
    }
}

// Reads the named float members of an object; absent ones keep their value.
void ReadComponents(const JsonValue& in, float* components, const char* const* names, int count,
                    ReadContext& context);

template <class T>
T ReadInteger(const JsonValue& in, const ReadContext& context) {
    using Limits = std::numeric_limits<T>;
    // Must be tested first: is_number_integer is also true for unsigned values, and reading a
    // large one as int64_t would lose its value.
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(v);
    } else if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max()))
                return static_cast<T>(v);
        } else {
            if (v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max()))
                return static_cast<T>(v);
        }
    } else if (in.is_number_float()) {
        const double d = in.get<double>();
        // The bound is one past the maximum, a power of two that a double holds exactly, unlike
        // the 64-bit maximum itself. For a 32-bit int it is 2147483648, with -2147483648 as the
        // lowest accepted value. So 3.0 reads as 3, while 3.5, infinity and NaN go on to the final
        // Fail.
        const double bound = std::ldexp(1.0, Limits::digits);
        const double low = std::is_signed_v<T> ? -bound : 0.0;
        if (std::trunc(d) == d && d >= low && d < bound)
            return static_cast<T>(d);
    } else {
        Fail(context.path, "expected an integer");
    }
    Fail(context.path, "integer out of range");
}

template <class T>
void ReadValue(const JsonValue& in, T& value, ReadContext& context) {
    if (const IJsonConverter* converter = context.settings.FindConverter(typeid(T))) {
        try {
            // The target is passed as an existing value, so the converter can build on what the
            // field already holds.
            converter->Read(in, &value, true);
        } catch (const JsonError& e) {
            Fail(context.path, e.what());  // names the field the converter was reading
        }
    } else if constexpr (std::same_as<T, bool>) {
        if (!in.is_boolean()) Fail(context.path, "expected true or false");
        value = in.get<bool>();
    } else if constexpr (Integer<T>) {
        value = ReadInteger<T>(in, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) Fail(context.path, "expected a number");
        value = static_cast<T>(in.get<double>());
        // Tested after the conversion to T: 1e39 is finite as a double but becomes infinite as an
        // IEEE float.
        if (!std::isfinite(value)) Fail(context.path, "expected a finite number");
    } else if constexpr (std::same_as<T, std::string>) {
        if (in.is_null()) value.clear();
        else if (in.is_string()) value = in.get<std::string>();
        else Fail(context.path, "expected a string");
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in, context));
    } else if constexpr (IsVector<T>::value) {
        if (in.is_null()) {
            value.clear();
            return;
        }
        if (!in.is_array()) Fail(context.path, "expected an array");
        // Elements are gathered apart and moved in at the end, so a bad element leaves the old
        // vector as it was. The array replaces the old contents; each item starts from its default
        // and inherits nothing from the element formerly at that index.
        T items;
        items.reserve(in.size());
        const size_t mark = context.path.size();
        for (size_t i = 0; i < in.size(); ++i) {
            context.path += '[' + std::to_string(i) + ']';
            typename T::value_type item{};
            ReadValue(in[i], item, context);
            items.push_back(std::move(item));
            context.path.resize(mark);
        }
        value = std::move(items);
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        // A value already present is kept and read into, so members absent from the JSON stay as
        // they were. An empty optional starts from a default value.
        if (!value) value.emplace();
        ReadValue(in, *value, context);
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (in.is_null()) {
            value.reset();
            return;
        }
        if constexpr (std::default_initializable<Element> && !std::is_abstract_v<Element>) {
            // An existing object is updated in place, so its other owners see the change.
            if (value) {
                ReadValue(in, *value, context);
            } else {
                // The new object is assigned only after it has been read, so a failure leaves the
                // pointer null. The converter is called directly to pass false, which tells it
                // there is no earlier value to build on.
                auto fresh = std::make_shared<Element>();
                if (const IJsonConverter* c = context.settings.FindConverter(typeid(Element)))
                    c->Read(in, fresh.get(), false);
                else
                    ReadValue(in, *fresh, context);
                value = std::move(fresh);
            }
        } else {
            // An abstract type, or one without a default constructor, can only be read into an
            // object its owner has already made.
            if (!value) Fail(context.path, "can't create a value of this type");
            ReadValue(in, *value, context);
        }
    } else if constexpr (IsGlmVec<T>::value || std::same_as<T, Quaternion>) {
        ReadComponents(in, &value[0], ComponentNames(static_cast<int>(T::length())), static_cast<int>(T::length()),
                       context);
    } else if constexpr (std::same_as<T, Color>) {
        static const char* const names[] = {"r", "g", "b", "a"};
        // Starts from the current channels, so {"a": 0.5} changes alpha alone.
        float channels[] = {value.r, value.g, value.b, value.a};
        ReadComponents(in, channels, names, 4, context);
        value = Color(channels[0], channels[1], channels[2], channels[3]);
    } else if constexpr (Visitable<T>) {
        if (!in.is_object()) Fail(context.path, "expected an object");
        ObjectReader reader(in, context);
        value.VisitFields(reader);
        // Has to follow VisitFields, which fills the list of known names. Each nested object gets
        // its own reader and so its own check.
        if (context.settings.rejectUnknownFields) reader.RejectUnknown();
    } else {
        Fail(context.path, "no JSON converter for this type");
    }
}

}  // namespace JsonDetail

namespace Json {

// The value as a JSON value.
template <class T>
JsonValue ToJson(const T& value, const JsonSettings& settings = {}) {
    JsonValue out;
    JsonDetail::WriteValue(out, value, settings);
    return out;
}

// Reads `json` into `into`; members absent from it keep their value. Throws JsonError.
template <class T>
void FromJson(const JsonValue& json, T& into, const JsonSettings& settings = {}) {
    // The path starts empty, so a top-level field is reported without a leading dot.
    JsonDetail::ReadContext context{settings, {}};
    JsonDetail::ReadValue(json, into, context);
}

// Arrays and objects nested deeper than this are refused, so no reader recurses without bound.
inline constexpr int kMaxNestingDepth = 128;

// Parses JSON text; throws JsonError when it is unreadable or nested deeper than kMaxNestingDepth.
JsonValue Parse(std::string_view text);
// Compact text.
std::string Dump(const JsonValue& json);

template <class T>
std::string Write(const T& value, const JsonSettings& settings = {}) {
    return Dump(ToJson(value, settings));
}

template <class T>
void Read(std::string_view text, T& into, const JsonSettings& settings = {}) {
    // The text is parsed in full before the target is touched, so unreadable text leaves it
    // unchanged. A field that fails later leaves the fields read before it already assigned.
    FromJson(Parse(text), into, settings);
}

}  // namespace Json
}  // namespace Engine
