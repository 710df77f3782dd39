#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/Runtime/Core/AnalyticsDictionary.h"
#include "analytics/Runtime/Core/ETrackingEndpoint.h"

namespace Parvenox::Analytics {

// One queued event, its data flattened into parallel lists of key and value texts.
class TrackEventCacheData {
public:
    std::string eventName;
    std::vector<std::string> m_eventDataKeys;
    std::vector<std::string> m_eventDataValues;
    std::vector<std::string> m_userDataKeys;
    std::vector<std::string> m_userDataValues;
    ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE;

    void Fill(std::string_view name, const AnalyticsDictionary* eventData, const AnalyticsDictionary* userDataDict,
              ETrackingEndpoint endpoint);
    // New dictionaries rebuilt from the lists (values as text, or missing); false when a
    // pair of lists differ in length.
    bool GetEventData(AnalyticsDictionary& out) const;
    bool GetUserData(AnalyticsDictionary& out) const;
};

// The stored first-in first-out queue of events waiting to be sent ("Analytics_Events_To_Track").
class TrackEventCacheDataQueue {
public:
    static constexpr const char* EVENTS_TO_TRACK_KEY = "Analytics_Events_To_Track";

    TrackEventCacheDataQueue();

    static std::unique_ptr<TrackEventCacheDataQueue> Load();
    // Writes the queue's JSON and flushes the key-value store.
    void Save() const;
    std::string ToJson() const;
    // False (queue untouched) when the text is not a queue.
    bool FromJson(std::string_view text);

    int Count() const { return static_cast<int>(m_data.size()); }
    void Enqueue(std::string_view eventName, const AnalyticsDictionary* eventData,
                 const AnalyticsDictionary* userDataDict, ETrackingEndpoint endPoint);
    // The oldest entry; it stays readable until the next Enqueue reuses it.
    TrackEventCacheData& Dequeue();

private:
    std::vector<std::unique_ptr<TrackEventCacheData>> m_data;
    std::vector<std::unique_ptr<TrackEventCacheData>> m_pool;
};

}  // namespace Parvenox::Analytics
