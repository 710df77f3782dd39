#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Serialization/TypeName.h"
#include "Modules/Scenes/Attributes/SceneType.h"

namespace Game {

// Scene attributes are static members of a controller type (inherited from its bases):
//   static constexpr std::string_view kSceneName = "Level1";
//   static constexpr bool kSceneStartUp = true;            // may open without a queued request
//   static constexpr int kScenePriority = 2;               // among queued requests; 0 when absent
//   static std::vector<SceneType> ScenePopupLocations() { return SceneTypes<MenuController>(); }

template <class T>
concept HasSceneName = requires {
    { T::kSceneName } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasSceneStartUp = requires {
    { T::kSceneStartUp } -> std::convertible_to<bool>;
};
template <class T>
concept HasScenePriority = requires {
    { T::kScenePriority } -> std::convertible_to<int>;
};
template <class T>
concept HasScenePopupLocations = requires {
    { T::ScenePopupLocations() } -> std::convertible_to<std::vector<SceneType>>;
};

template <class... Ts>
std::vector<SceneType> SceneTypes() {
    return {SceneType::Of<Ts>()...};
}

namespace SceneAttributeDetail {

template <class T>
std::string_view SceneNameOf() {
    if constexpr (HasSceneName<T>) return T::kSceneName;
    else return {};
}
template <class T>
std::vector<SceneType> PopupLocationsOf() {
    if constexpr (HasScenePopupLocations<T>) return T::ScenePopupLocations();
    else return {};
}
template <class T>
int PriorityOf() {
    if constexpr (HasScenePriority<T>) return T::kScenePriority;
    else return 0;
}
template <class T>
bool StartUpOf() {
    if constexpr (HasSceneStartUp<T>) return T::kSceneStartUp;
    else return false;
}
template <class T>
std::string SimpleNameOf() {
    if constexpr (Engine::HasTypeName<T>) return std::string(Engine::SimpleTypeName<T>());
    else {
        const std::string name = Engine::ReadableTypeName(typeid(T));
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
}

template <class T>
const Readers& ReadersOf() {
    static const Readers readers{typeid(T), SimpleNameOf<T>(), &SceneNameOf<T>, &PopupLocationsOf<T>,
                                 &PriorityOf<T>, &StartUpOf<T>};
    return readers;
}

}  // namespace SceneAttributeDetail
}  // namespace Game
