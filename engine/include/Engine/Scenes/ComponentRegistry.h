#pragma once
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Scenes/BoundEvent.h"
#include "Engine/Scenes/ReferenceReleaser.h"
#include "Engine/Scenes/SceneFieldReader.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Serialization/FieldCheck.h"
#include "Engine/Serialization/TypeName.h"

namespace Engine {

enum class MethodArgumentKind { None, Bool, Int, Float, String };

// Component types by namespace-qualified name ("Engine.Camera"): a factory and a field reader.
// A component type declares `kTypeName` and `VisitFields` (base first), and may list fields a file
// must give in `static constexpr std::string_view kRequiredFields[]`, and may check the values it read
// in `void CheckFields(FieldCheck&) const` (Engine/Serialization/FieldCheck.h).
// Also: designer-callable methods by name, and configuration asset types by `$type`.
class ComponentRegistry {
public:
    struct TypeInfo {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::shared_ptr<Component>()> create;
        std::function<bool(const Object*)> isInstance;
        std::function<void(Component&, SceneFieldReader&)> readFields;
        // The type's CheckFields, when it has one; throws FieldCheckError.
        std::function<void(const Component&, FieldCheck&)> checkFields;
        std::function<void(Component&)> releaseReferences;
        std::vector<std::string> required;
    };
    struct MethodInfo {
        std::string name;
        MethodArgumentKind argument = MethodArgumentKind::None;
        std::function<bool(const Object*)> accepts;
        std::function<void(Object*, const MethodArgument&)> call;
    };

    // The registry the loader and bound events use by default.
    static ComponentRegistry& Global();

    // Registering a type again is a no-op; another type under a taken name is a logic_error.
    template <class T>
    void Register();

    // A method `target.name()` or `target.name(arg)` callable from bound events.
    template <class T, class C, class R, class... A>
    void Method(std::string name, R (C::*method)(A...));
    template <class T, class C, class R, class... A>
    void Method(std::string name, R (C::*method)(A...) const);

    template <class T>
    void RegisterAsset();

    const TypeInfo* Find(std::string_view typeName) const;
    const TypeInfo* FindByType(std::type_index type) const;
    std::vector<std::string> TypeNames() const;

    // The last registered method of that name whose type the target is.
    const MethodInfo* FindMethod(const Object* target, std::string_view name) const;
    // Calls it; throws std::invalid_argument when there's no such method or the argument doesn't fit.
    void Invoke(Object* target, std::string_view name, const MethodArgument& argument = {}) const;

    bool HasAssetType(std::string_view typeName) const;
    // The asset at `resourcePath` loaded as the registered type (null when it can't be, logged).
    std::shared_ptr<Asset> LoadAsset(std::string_view typeName, std::string_view resourcePath) const;

    // `argument` converted to the method's kind; false when it can't be.
    static bool ConvertArgument(MethodArgumentKind kind, const MethodArgument& argument, MethodArgument& out);

private:
    void Add(TypeInfo info);
    template <class T, class C, class... A, class F>
    void AddMethod(std::string name, F call);

    template <class A>
    static constexpr MethodArgumentKind KindOf() {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, bool>) return MethodArgumentKind::Bool;
        else if constexpr (std::is_integral_v<D>) return MethodArgumentKind::Int;
        else if constexpr (std::is_floating_point_v<D>) return MethodArgumentKind::Float;
        else {
            static_assert(std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>,
                          "designer-callable methods take no argument or one bool, int, float or string");
            return MethodArgumentKind::String;
        }
    }
    template <class A>
    static decltype(auto) ArgumentAs(const MethodArgument& argument) {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, bool>) return std::get<bool>(argument);
        else if constexpr (std::is_integral_v<D>) return static_cast<D>(std::get<int>(argument));
        else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(std::get<float>(argument));
        else return D(std::get<std::string>(argument));
    }

    std::vector<TypeInfo> m_types;
    std::unordered_map<std::string, size_t> m_byName;
    std::unordered_map<std::type_index, size_t> m_byType;
    std::vector<MethodInfo> m_methods;
    std::unordered_map<std::string, std::function<std::shared_ptr<Asset>(std::string_view)>> m_assets;
};

template <class T>
void ComponentRegistry::Register() {
    static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
    static_assert(HasTypeName<T>, "T must declare kTypeName");
    TypeInfo info;
    info.name = std::string(T::kTypeName);
    info.type = typeid(T);
    info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    info.isInstance = &SceneDetail::Accepts<T>;
    info.readFields = [](Component& component, SceneFieldReader& reader) { static_cast<T&>(component).VisitFields(reader); };
    info.releaseReferences = [](Component& component) {
        ReferenceReleaser releaser;
        static_cast<T&>(component).VisitFields(releaser);
    };
    if constexpr (HasFieldChecks<T>)
        info.checkFields = [](const Component& component, FieldCheck& check) {
            static_cast<const T&>(component).CheckFields(check);
        };
    if constexpr (requires { std::size(T::kRequiredFields); })
        for (std::string_view field : T::kRequiredFields) info.required.emplace_back(field);
    Add(std::move(info));
}

template <class T, class C, class... A, class F>
void ComponentRegistry::AddMethod(std::string name, F call) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to T or a base of T");
    static_assert(std::is_base_of_v<Object, T>, "T must be an engine object");
    static_assert(sizeof...(A) <= 1, "designer-callable methods take at most one argument");
    MethodInfo info;
    info.name = std::move(name);
    if constexpr (sizeof...(A) == 1) info.argument = KindOf<A...>();
    info.accepts = &SceneDetail::Accepts<T>;
    info.call = std::move(call);
    m_methods.push_back(std::move(info));
}

template <class T, class C, class R, class... A>
void ComponentRegistry::Method(std::string name, R (C::*method)(A...)) {
    AddMethod<T, C, A...>(std::move(name), [method](Object* target, const MethodArgument& argument) {
        T* typed = dynamic_cast<T*>(target);
        if constexpr (sizeof...(A) == 0) {
            (void)argument;
            (typed->*method)();
        } else {
            (typed->*method)(ArgumentAs<A...>(argument));
        }
    });
}

template <class T, class C, class R, class... A>
void ComponentRegistry::Method(std::string name, R (C::*method)(A...) const) {
    AddMethod<T, C, A...>(std::move(name), [method](Object* target, const MethodArgument& argument) {
        const T* typed = dynamic_cast<const T*>(target);
        if constexpr (sizeof...(A) == 0) {
            (void)argument;
            (typed->*method)();
        } else {
            (typed->*method)(ArgumentAs<A...>(argument));
        }
    });
}

template <class T>
void ComponentRegistry::RegisterAsset() {
    static_assert(std::is_base_of_v<Asset, T>, "T must be an Asset");
    m_assets[std::string(T::kTypeName)] = [](std::string_view path) {
        return std::static_pointer_cast<Asset>(Assets::Load<T>(path));
    };
}

}  // namespace Engine
