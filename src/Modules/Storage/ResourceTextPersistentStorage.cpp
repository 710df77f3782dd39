#include "Modules/Storage/ResourceTextPersistentStorage.h"

#include "Engine/Log.h"
#include "Engine/Serialization/Assets.h"

namespace Game {

ResourceTextPersistentStorage::ResourceTextPersistentStorage(std::string pathPrefix)
    : m_pathPrefix(std::move(pathPrefix)) {
    while (!m_pathPrefix.empty() && m_pathPrefix.back() == '/') m_pathPrefix.pop_back();
}

std::string ResourceTextPersistentStorage::Get(const std::string& key, const std::string&) {
    const std::string path = m_pathPrefix.empty() ? key : m_pathPrefix + "/" + key;
    switch (Engine::Assets::GetKind(path)) {
        case Engine::AssetKind::None:
            return "";
        case Engine::AssetKind::Config:
            Engine::Log::Error("Trying to read non-text assets!");
            return "";
        case Engine::AssetKind::Text:
            break;
    }
    auto asset = Engine::Assets::Load<Engine::TextAsset>(path);
    return asset ? asset->Text() : "";
}

void ResourceTextPersistentStorage::Set(const std::string&, const std::string&) {
    Engine::Log::Error("Saving to text assets is not supported!");
}

void ResourceTextPersistentStorage::Erase(const std::string&) {
    Engine::Log::Error("Erasing text assets is not supported!");
}

}  // namespace Game
