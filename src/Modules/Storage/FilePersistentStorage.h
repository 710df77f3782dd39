#pragma once
#include <string>

#include "Modules/Storage/Interfaces/IPersistentStorage.h"

namespace Game {

// One "<key>.json" file per key in the folder <data folder>/<pathPrefix>.
// A prefix or key that would leave that folder, and a key too long for a file name (with the temp
// file's suffix), throw std::invalid_argument; file-system errors pass to the caller.
class FilePersistentStorage final : public IPersistentStorage {
public:
    explicit FilePersistentStorage(std::string pathPrefix);

    void Commit() override {}
    std::string Get(const std::string& key, const std::string& defaultValue) override;
    // Writes the file anew, durably, creating the folder when missing.
    void Set(const std::string& key, const std::string& data) override;
    void Erase(const std::string& key) override;

private:
    std::string Folder() const;
    std::string FilePath(const std::string& key) const;

    std::string m_pathPrefix;
};

}  // namespace Game
