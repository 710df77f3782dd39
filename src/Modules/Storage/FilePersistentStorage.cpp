#include "Modules/Storage/FilePersistentStorage.h"

#include <stdexcept>

#include "Engine/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"

namespace Game {

FilePersistentStorage::FilePersistentStorage(std::string pathPrefix) : m_pathPrefix(std::move(pathPrefix)) {}

std::string FilePersistentStorage::Folder() const {
    const std::string dataFolder = Engine::DataFolder::Path();
    return m_pathPrefix.empty() ? dataFolder : Engine::Files::Join(dataFolder, m_pathPrefix);
}

std::string FilePersistentStorage::FilePath(const std::string& key) const {
    if (!Engine::Files::IsSafeRelativeKey(key)) throw std::invalid_argument("key");
    return Engine::Files::Join(Folder(), key + ".json");
}

std::string FilePersistentStorage::Get(const std::string& key, const std::string& defaultValue) {
    const std::string path = FilePath(key);
    if (!Engine::Files::Exists(path)) return defaultValue;
    return Engine::Files::ReadAllText(path);
}

void FilePersistentStorage::Set(const std::string& key, const std::string& data) {
    const std::string path = FilePath(key);
    Engine::Log::Message("Saving file '" + path + "'...");
    const std::string folder = Folder();
    if (!Engine::Files::Exists(folder)) Engine::Files::CreateDirectories(folder);
    Engine::Files::WriteAllText(path, data);
}

void FilePersistentStorage::Erase(const std::string& key) {
    const std::string path = FilePath(key);
    if (Engine::Files::Exists(path)) Engine::Files::Delete(path);
}

}  // namespace Game
