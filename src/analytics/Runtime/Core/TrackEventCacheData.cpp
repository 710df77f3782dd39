#include "analytics/Runtime/Core/TrackEventCacheData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Storage/KeyValueStore.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"
#include "analytics/Runtime/Core/AnalyticsModuleConstants.h"

namespace Parvenox::Analytics {
namespace {

using Json = nlohmann::ordered_json;

void DictionaryToDoubleArray(const AnalyticsDictionary* dictionary, std::vector<std::string>& keys,
                             std::vector<std::string>& values) {
    keys.clear();
    values.clear();
    if (!dictionary) return;
    keys.reserve(dictionary->Count());
    values.reserve(dictionary->Count());
    for (const auto& [key, value] : *dictionary) {
        keys.push_back(key);
        values.push_back(IsMissing(value) ? std::string(STRING_NULL_VALUE) : ToText(value));
    }
}

bool DoubleArrayToDictionary(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                             AnalyticsDictionary& out) {
    out.Clear();
    if (keys.size() != values.size()) return false;
    out.Reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        if (values[i] == STRING_NULL_VALUE) out.Add(keys[i], std::monostate{});
        else out.Add(keys[i], values[i]);
    }
    return true;
}

std::vector<std::string> ReadStrings(const Json& entry, const char* name, const char* earlierName) {
    const Json* list = nullptr;
    if (entry.contains(name)) list = &entry[name];
    else if (entry.contains(earlierName)) list = &entry[earlierName];
    std::vector<std::string> out;
    if (!list || list->is_null()) return out;
    if (!list->is_array()) throw std::invalid_argument(name);
    for (const auto& item : *list) out.push_back(item.is_null() ? std::string() : item.get<std::string>());
    return out;
}

}  // namespace

void TrackEventCacheData::Fill(std::string_view name, const AnalyticsDictionary* eventData,
                               const AnalyticsDictionary* userDataDict, ETrackingEndpoint endpoint) {
    eventName.assign(name);
    endPoint = endpoint;
    DictionaryToDoubleArray(eventData, m_eventDataKeys, m_eventDataValues);
    DictionaryToDoubleArray(userDataDict, m_userDataKeys, m_userDataValues);
}

bool TrackEventCacheData::GetEventData(AnalyticsDictionary& out) const {
    return DoubleArrayToDictionary(m_eventDataKeys, m_eventDataValues, out);
}

bool TrackEventCacheData::GetUserData(AnalyticsDictionary& out) const {
    return DoubleArrayToDictionary(m_userDataKeys, m_userDataValues, out);
}

TrackEventCacheDataQueue::TrackEventCacheDataQueue() {
    m_data.reserve(10);
    m_pool.reserve(10);
}

std::unique_ptr<TrackEventCacheDataQueue> TrackEventCacheDataQueue::Load() {
    auto queue = std::make_unique<TrackEventCacheDataQueue>();
    const std::string text = Engine::KeyValueStore::Default().GetString(EVENTS_TO_TRACK_KEY, "");
    if (text.empty()) return queue;
    if (!queue->FromJson(text)) {
        AnalyticsDebug::LogError("Saved data is corrupted, creating new Queue");
        return std::make_unique<TrackEventCacheDataQueue>();
    }
    return queue;
}

std::string TrackEventCacheDataQueue::ToJson() const {
    Json root = Json::object();
    Json data = Json::array();
    for (const auto& entry : m_data) {
        Json item = Json::object();
        item["eventName"] = entry->eventName;
        item["m_eventDataKeys"] = entry->m_eventDataKeys;
        item["m_eventDataValues"] = entry->m_eventDataValues;
        item["m_userDataKeys"] = entry->m_userDataKeys;
        item["m_userDataValues"] = entry->m_userDataValues;
        item["endPoint"] = static_cast<int>(entry->endPoint);
        data.push_back(std::move(item));
    }
    root["m_data"] = std::move(data);
    return root.dump();
}

bool TrackEventCacheDataQueue::FromJson(std::string_view text) {
    try {
        const Json root = Json::parse(text);
        if (!root.is_object()) return false;
        std::vector<std::unique_ptr<TrackEventCacheData>> data;
        if (root.contains("m_data") && !root["m_data"].is_null()) {
            const Json& list = root["m_data"];
            if (!list.is_array()) return false;
            for (const auto& item : list) {
                if (!item.is_object()) return false;
                auto entry = std::make_unique<TrackEventCacheData>();
                if (item.contains("eventName") && !item["eventName"].is_null())
                    entry->eventName = item["eventName"].get<std::string>();
                entry->m_eventDataKeys = ReadStrings(item, "m_eventDataKeys", "eventDataKeys");
                entry->m_eventDataValues = ReadStrings(item, "m_eventDataValues", "eventDataValues");
                entry->m_userDataKeys = ReadStrings(item, "m_userDataKeys", "userDataKeys");
                entry->m_userDataValues = ReadStrings(item, "m_userDataValues", "userDataValues");
                if (item.contains("endPoint")) entry->endPoint = static_cast<ETrackingEndpoint>(item["endPoint"].get<int>());
                data.push_back(std::move(entry));
            }
        }
        m_data = std::move(data);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TrackEventCacheDataQueue::Save() const {
    auto& store = Engine::KeyValueStore::Default();
    store.SetString(EVENTS_TO_TRACK_KEY, ToJson());
    store.Flush();
}

void TrackEventCacheDataQueue::Enqueue(std::string_view eventName, const AnalyticsDictionary* eventData,
                                       const AnalyticsDictionary* userDataDict, ETrackingEndpoint endPoint) {
    std::unique_ptr<TrackEventCacheData> entry;
    if (!m_pool.empty()) {
        entry = std::move(m_pool.back());
        m_pool.pop_back();
    } else {
        entry = std::make_unique<TrackEventCacheData>();
    }
    entry->Fill(eventName, eventData, userDataDict, endPoint);
    m_data.push_back(std::move(entry));
}

TrackEventCacheData& TrackEventCacheDataQueue::Dequeue() {
    if (m_data.empty()) throw std::logic_error("the queue is empty");
    m_pool.push_back(std::move(m_data.front()));
    m_data.erase(m_data.begin());
    return *m_pool.back();
}

}  // namespace Parvenox::Analytics
