#pragma once
#include <typeindex>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace Engine {

// Objects keep their members in declaration order.
using JsonValue = nlohmann::ordered_json;

// A custom codec for one type; the JSON codec asks its converters first for every value.
class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;
    virtual std::type_index Type() const = 0;
    // `valueOrNull` points to a value of Type(), or is null for an empty pointer inside an array.
    virtual void Write(JsonValue& out, const void* valueOrNull) const = 0;
    // `target` points to a value of Type(); `hasExistingValue` is false when it was just made for this read.
    virtual void Read(const JsonValue& token, void* target, bool hasExistingValue) const = 0;
};

// Typed base: implement WriteJson and ReadJson.
template <class T>
class JsonConverter : public IJsonConverter {
public:
    std::type_index Type() const final { return typeid(T); }

    void Write(JsonValue& out, const void* valueOrNull) const final {
        WriteJson(out, static_cast<const T*>(valueOrNull));
    }

    void Read(const JsonValue& token, void* target, bool hasExistingValue) const final {
        T* typed = static_cast<T*>(target);
        *typed = ReadJson(token, hasExistingValue ? typed : nullptr);
    }

protected:
    virtual void WriteJson(JsonValue& out, const T* valueOrNull) const = 0;
    virtual T ReadJson(const JsonValue& token, const T* existingValueOrNull) const = 0;
};

}  // namespace Engine
