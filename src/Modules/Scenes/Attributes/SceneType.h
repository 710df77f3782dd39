/*
 * Represents a controller type as a copyable value: a pointer to the one static reader table that
 * ReadersOf keeps for that type. Equality and hashing use the pointer alone, so the value can key
 * a map, and a null pointer means no type.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Engine/Serialization/TypeName.h"

namespace Game {

class SceneType;

namespace SceneAttributeDetail {
// Holds function pointers, not values, so building a table reads no attribute; two controllers can
// name each other as popup locations without endless recursion.
struct Readers {
    std::type_index type;
    std::string simpleName;
    std::string_view (*sceneName)();
    std::vector<SceneType> (*popupLocations)();
    int (*priority)();
    bool (*startUp)();
};
// Defined in SceneAttributes.h, which code that calls Of<T>() has to include.
template <class T> const Readers& ReadersOf();
}  // namespace SceneAttributeDetail

// A controller type as a value: identity plus the readers of its scene attributes.
class SceneType {
public:
    SceneType() = default;

    template <class T>
    static SceneType Of() {
        return SceneType(&SceneAttributeDetail::ReadersOf<T>());
    }

    bool IsNull() const { return m_readers == nullptr; }
    // The controller type's simple name ("" for a null type).
    const std::string& SimpleName() const;
    std::type_index Type() const;

    friend bool operator==(SceneType a, SceneType b) { return a.m_readers == b.m_readers; }

private:
    friend class SceneManagerHelpers;
    friend struct std::hash<SceneType>;
    explicit SceneType(const SceneAttributeDetail::Readers* readers) : m_readers(readers) {}
    const SceneAttributeDetail::Readers* m_readers = nullptr;
};

}  // namespace Game

template <>
struct std::hash<Game::SceneType> {
    size_t operator()(Game::SceneType t) const noexcept {
        return std::hash<const void*>()(t.m_readers);
    }
};
