#pragma once
#include <functional>
#include <unordered_map>
#include <utility>

#include "Modules/Scenes/Attributes/SceneType.h"

namespace Game {

// Memo of one attribute lookup per controller type; filled on first request, never cleared.
template <class T>
class SceneAttributesCache {
public:
    explicit SceneAttributesCache(std::function<T(SceneType)> attributeGetter)
        : m_attributeGetter(std::move(attributeGetter)) {}

    const T& Get(SceneType type) {
        auto it = m_cache.find(type);
        if (it == m_cache.end()) it = m_cache.emplace(type, m_attributeGetter(type)).first;
        return it->second;
    }

private:
    std::function<T(SceneType)> m_attributeGetter;
    std::unordered_map<SceneType, T> m_cache;
};

}  // namespace Game
