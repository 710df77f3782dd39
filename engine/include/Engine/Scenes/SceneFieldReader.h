#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Scenes/BoundEvent.h"
#include "Engine/Scenes/SceneDataError.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/TypeName.h"

namespace Engine {

class Component;
class ComponentRegistry;
class SceneObject;

// Where the loader is while it reads one file: names for errors and the file's ids.
class SceneReadContext {
public:
    SceneReadContext(std::string file, const ComponentRegistry& registry) : m_file(std::move(file)), m_registry(registry) {}

    const std::string& File() const { return m_file; }
    const ComponentRegistry& Registry() const { return m_registry; }

    std::string object;     // name of the object being read
    std::string component;  // type of the component being read, or empty
    std::string path;       // field path inside the component ("speed", "targets[2]")

    [[noreturn]] void Fail(std::string_view problem) const;
    // Same, for a problem the JSON codec reported (its text may name a deeper field).
    [[noreturn]] void FailFromJson(const JsonError& error) const;

    // ---- the file's ids
    void AddObject(const std::string& id, SceneObject* object);
    void AddComponent(const std::string& id, Component* component);
    SceneObject* FindObject(std::string_view id) const;
    Component* FindComponent(std::string_view id) const;

    // Resolves {"$ref": id} or {"$ref": id, "component": "Type.Name"} to an object that `accepts` takes.
    // A plain object id answers the object itself when `wantComponent` is false, else its first
    // component that `accepts` takes.
    Object* ResolveReference(const JsonValue& json, bool wantComponent, bool (*accepts)(const Object*),
                             std::string_view wantedType) const;
    std::string ReadAssetPath(const JsonValue& json) const;
    void ReadTemplate(const JsonValue& json, TemplateRef& value) const;
    void ReadBoundEvent(const JsonValue& json, BoundEvent& value);

private:
    std::string m_file;
    const ComponentRegistry& m_registry;
    std::unordered_map<std::string, SceneObject*> m_objects;
    std::unordered_map<std::string, Component*> m_components;
};

namespace SceneDetail {

template <class T> struct IsHandle : std::false_type {};
template <class T> struct IsHandle<Handle<T>> : std::true_type {};
template <class T> struct HandleElement {};
template <class T> struct HandleElement<Handle<T>> { using type = T; };
template <class T> struct IsAssetPointer : std::false_type {};
template <class T> struct IsAssetPointer<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};

template <class U>
bool Accepts(const Object* object) {
    return dynamic_cast<const U*>(object) != nullptr;
}

template <class U>
constexpr std::string_view WantedName() {
    if constexpr (HasTypeName<U>) return U::kTypeName;
    else return "the field's type";
}

template <class T>
void ReadSceneValue(const JsonValue& in, T& value, SceneReadContext& context);

// RAII push of one path segment.
class PathScope {
public:
    PathScope(SceneReadContext& context, std::string_view name) : m_context(context), m_mark(context.path.size()) {
        if (!context.path.empty()) context.path += '.';
        context.path += name;
    }
    PathScope(SceneReadContext& context, size_t index) : m_context(context), m_mark(context.path.size()) {
        context.path += '[' + std::to_string(index) + ']';
    }
    ~PathScope() { m_context.path.resize(m_mark); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    SceneReadContext& m_context;
    size_t m_mark;
};

}  // namespace SceneDetail

// The field visitor of the scene loader: the JSON codec's values plus references by id,
// assets, templates and bound events. Members the type doesn't list are errors.
class SceneFieldReader {
public:
    SceneFieldReader(SceneReadContext& context, const JsonValue& object,
                     const std::vector<std::string>* required = nullptr)
        : m_context(context), m_object(object), m_required(required) {}

    template <class X>
    void Field(std::string_view name, X& value) {
        m_seen.push_back(name);
        auto it = m_object.find(std::string(name));
        if (it == m_object.end()) {
            if (IsRequired(name)) {
                SceneDetail::PathScope scope(m_context, name);
                m_context.Fail("missing required field");
            }
            return;  // absent: keeps its default
        }
        SceneDetail::PathScope scope(m_context, name);
        SceneDetail::ReadSceneValue(*it, value, m_context);
    }

    // Fails on members no Field call named, and on required fields the type never listed.
    void Finish();

private:
    bool IsRequired(std::string_view name) const;

    SceneReadContext& m_context;
    const JsonValue& m_object;
    const std::vector<std::string>* m_required;
    std::vector<std::string_view> m_seen;
};

namespace SceneDetail {

template <class T>
void ReadWithCodec(const JsonValue& in, T& value, SceneReadContext& context) {
    JsonDetail::ReadContext json{Assets::Settings(), context.path};
    try {
        JsonDetail::ReadValue(in, value, json);
    } catch (const JsonError& e) {
        context.FailFromJson(e);
    }
}

template <class T>
void ReadSceneValue(const JsonValue& in, T& value, SceneReadContext& context) {
    if constexpr (IsHandle<T>::value) {
        using U = typename HandleElement<T>::type;
        static_assert(std::is_base_of_v<Component, U> || std::is_base_of_v<U, SceneObject>,
                      "scene references point to scene objects or components");
        if (in.is_null()) {
            value.Reset();
            return;
        }
        Object* target = context.ResolveReference(in, std::is_base_of_v<Component, U>, &Accepts<U>, WantedName<U>());
        value = Handle<U>(SharedFrom(dynamic_cast<U*>(target)));
    } else if constexpr (IsAssetPointer<T>::value) {
        using U = typename T::element_type;
        if (in.is_null()) {
            value.reset();
            return;
        }
        const std::string path = context.ReadAssetPath(in);
        auto asset = Assets::Load<U>(path);
        if (!asset)
            context.Fail("asset '" + path + "' is missing or is not a " + std::string(WantedName<U>()));
        value = std::move(asset);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        context.ReadTemplate(in, value);
    } else if constexpr (std::is_same_v<T, BoundEvent>) {
        context.ReadBoundEvent(in, value);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        value = in;  // kept as it stands, read later by its user
    } else {
        if (!Assets::Settings().FindConverter(typeid(T))) {
            if constexpr (JsonDetail::IsVector<T>::value) {
                if (in.is_null()) {
                    value.clear();
                    return;
                }
                if (!in.is_array()) context.Fail("expected an array");
                T items;
                items.reserve(in.size());
                for (size_t i = 0; i < in.size(); ++i) {
                    PathScope scope(context, i);
                    typename T::value_type item{};
                    ReadSceneValue(in[i], item, context);
                    items.push_back(std::move(item));
                }
                value = std::move(items);
                return;
            } else if constexpr (Visitable<T>) {
                if (!in.is_object()) context.Fail("expected an object");
                SceneFieldReader reader(context, in);
                value.VisitFields(reader);
                reader.Finish();
                return;
            }
        }
        ReadWithCodec(in, value, context);
    }
}

}  // namespace SceneDetail
}  // namespace Engine
