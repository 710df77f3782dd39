/*
 * Finds component types, callable methods and asset loaders by name. Type records live in m_types,
 * and the two maps, by name and by type, hold indexes into it. Invoke chains the rest: FindMethod
 * picks a method that accepts the target, ConvertArgument fits the argument, and the stored call
 * runs.
 */
#include "Engine/Scenes/ComponentRegistry.h"

#include "Engine/World.h"

#include <stdexcept>

namespace Engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry = [] {
        // Set up once, on the first use of Global. The inner Global call has to wait until a
        // component is released, because entering a static's initialiser again while it runs is
        // undefined.
        World::SetReferenceReleaser([](Component* component) {
            // typeid on the dereferenced pointer gives the component's actual class, not
            // Component.
            if (const TypeInfo* info = Global().FindByType(typeid(*component)))
                if (info->releaseReferences) info->releaseReferences(*component);
        });
        return ComponentRegistry();
    }();
    return registry;
}

// Adding the same name and type again changes nothing and keeps the first record; the same name
// for another type throws.
void ComponentRegistry::Add(TypeInfo info) {
    auto it = m_byName.find(info.name);
    if (it != m_byName.end()) {
        if (m_types[it->second].type == info.type) return;
        throw std::logic_error("component type name '" + info.name + "' is already registered for another type");
    }
    const size_t index = m_types.size();
    m_byName.emplace(info.name, index);
    // emplace leaves an existing entry alone, so a type added under a second name is still found
    // by type as its first record.
    m_byType.emplace(info.type, index);
    m_types.push_back(std::move(info));
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view typeName) const {
    auto it = m_byName.find(std::string(typeName));
    return it == m_byName.end() ? nullptr : &m_types[it->second];
}

const ComponentRegistry::TypeInfo* ComponentRegistry::FindByType(std::type_index type) const {
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : &m_types[it->second];
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    names.reserve(m_types.size());
    for (const auto& t : m_types) names.push_back(t.name);
    return names;
}

const ComponentRegistry::MethodInfo* ComponentRegistry::FindMethod(const Object* target, std::string_view name) const {
    if (!target) return nullptr;
    // Searched from the newest, so a later method with the same name wins if it accepts the
    // target.
    for (auto it = m_methods.rbegin(); it != m_methods.rend(); ++it)
        if (it->name == name && it->accepts(target)) return &*it;
    return nullptr;
}

// The one conversion is int to float, so 3 becomes 3.0f. Other kinds must match exactly: an int is
// refused for Bool and a float for Int. `out` is left untouched on failure.
bool ComponentRegistry::ConvertArgument(MethodArgumentKind kind, const MethodArgument& argument, MethodArgument& out) {
    switch (kind) {
        case MethodArgumentKind::None:
            if (!std::holds_alternative<std::monostate>(argument)) return false;
            out = std::monostate{};
            return true;
        case MethodArgumentKind::Bool:
            if (!std::holds_alternative<bool>(argument)) return false;
            out = argument;
            return true;
        case MethodArgumentKind::Int:
            if (!std::holds_alternative<int>(argument)) return false;
            out = argument;
            return true;
        case MethodArgumentKind::Float:
            if (auto* f = std::get_if<float>(&argument)) out = *f;
            else if (auto* i = std::get_if<int>(&argument)) out = static_cast<float>(*i);
            else return false;
            return true;
        case MethodArgumentKind::String:
            if (!std::holds_alternative<std::string>(argument)) return false;
            out = argument;
            return true;
    }
    return false;
}

// Both checks come before the call, so a wrong name or argument throws without running the method.
// A null target throws too, as FindMethod finds nothing for it.
void ComponentRegistry::Invoke(Object* target, std::string_view name, const MethodArgument& argument) const {
    const MethodInfo* method = FindMethod(target, name);
    if (!method) throw std::invalid_argument("name: no method '" + std::string(name) + "' for this target");
    MethodArgument converted;
    if (!ConvertArgument(method->argument, argument, converted))
        throw std::invalid_argument("argument: doesn't fit method '" + std::string(name) + "'");
    method->call(target, converted);
}

bool ComponentRegistry::HasAssetType(std::string_view typeName) const {
    return m_assets.count(std::string(typeName)) > 0;
}

// An unknown type name gives null; otherwise the loader's result is passed on as it is.
std::shared_ptr<Asset> ComponentRegistry::LoadAsset(std::string_view typeName, std::string_view resourcePath) const {
    auto it = m_assets.find(std::string(typeName));
    if (it == m_assets.end()) return nullptr;
    return it->second(resourcePath);
}

}  // namespace Engine
