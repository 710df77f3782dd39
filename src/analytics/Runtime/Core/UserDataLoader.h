#pragma once
#include <memory>
#include <string>

#include "Engine/Storage/KeyValueStore.h"
#include "analytics/Runtime/Core/AUserData.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"

namespace Parvenox::Analytics {

class UserDataLoader {
public:
    // The stored record under `key`; a missing, unreadable or invalid one is replaced by a new one.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& key) {
        const std::string text = Engine::KeyValueStore::Default().GetString(key, "");
        if (!text.empty()) {
            auto record = std::make_shared<T>();
            bool read = false;
            try {
                record->FromJson(text);
                read = true;
            } catch (const std::exception&) {
                AnalyticsDebug::LogError("Old user, but serialization failed!");
            }
            if (read) {
                if (record->IsValid()) {
                    record->OnRestored();
                    return record;
                }
                AnalyticsDebug::LogError("Old user, but data is not valid!\nuserData: " + record->ToString());
            }
        }
        return CreateNew<T>(key);
    }

    template <class T>
    static std::shared_ptr<T> CreateNew(const std::string& key) {
        auto record = std::make_shared<T>();
        record->InitializeUserData();
        record->playerPrefsKey = key;
        record->Save();
        AnalyticsDebug::Log("Creating new user (" + key + ")\n" + record->ToString());
        return record;
    }
};

}  // namespace Parvenox::Analytics
