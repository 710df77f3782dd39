#include "Modules/Storage/FilePersistentStorage.h"

#include <stdexcept>
#include <string_view>

#include "Engine/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"

namespace Game {

namespace {

// The longest file name most file systems hold, in bytes.
constexpr size_t kMaxFileName = 255;
// Added to the key: the extension, and the suffix of the temp file a durable write goes through.
constexpr std::string_view kExtension = ".json";
constexpr std::string_view kTempSuffix = ".tmp";

}  // namespace

FilePersistentStorage::FilePersistentStorage(std::string pathPrefix) : m_pathPrefix(std::move(pathPrefix)) {
    if (!m_pathPrefix.empty() && !Engine::Files::IsSafeRelativeKey(m_pathPrefix))
        throw std::invalid_argument("pathPrefix: '" + m_pathPrefix + "' is not a folder name inside the data folder");
}

std::string FilePersistentStorage::Folder() const {
    const std::string dataFolder = Engine::DataFolder::Path();
    return m_pathPrefix.empty() ? dataFolder : Engine::Files::Join(dataFolder, m_pathPrefix);
}

std::string FilePersistentStorage::FilePath(const std::string& key) const {
    if (!Engine::Files::IsSafeRelativeKey(key)) throw std::invalid_argument("key");
    if (key.size() + kExtension.size() + kTempSuffix.size() > kMaxFileName)
        throw std::invalid_argument("key: too long for a file name (" + std::to_string(key.size()) +
                                    " bytes; at most " +
                                    std::to_string(kMaxFileName - kExtension.size() - kTempSuffix.size()) + ")");
    return Engine::Files::Join(Folder(), key + std::string(kExtension));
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
