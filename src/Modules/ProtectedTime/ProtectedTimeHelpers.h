#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>

#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

class ProtectedTimeHelpers {
public:
    ProtectedTimeHelpers() = delete;

    static int64_t ToMs(DateTime time) { return time.time_since_epoch().count(); }
    static DateTime ToDateTime(int64_t ms) { return DateTime(std::chrono::milliseconds(ms)); }
    // The system's UTC now (Engine::Utc).
    static DateTime SystemUtcNow();

    // Replaces the ProtectedTime service by a new persistent object named after T with a T component.
    template <class T>
    static T* SetNewProtectedTime(const std::string& objectName) {
        if (ProtectedTime* current = Services::Get<ProtectedTime>())
            if (current->IsAlive() && current->Owner()) Engine::Destroy(current->Owner());
        auto* object = Engine::SceneObject::Create(objectName);
        Engine::KeepAcrossLoads(object);
        T* clock = object->AddComponent<T>();
        Services::Set<ProtectedTime>(std::static_pointer_cast<ProtectedTime>(Engine::SharedFrom(clock)));
        return clock;
    }

    // Switches to NotProtectedTime and posts OnProtectedTimeChanged with it.
    static void Disable();
    // Posts OnProtectedTimeChanged on the event bus (when one is registered).
    static void PostChanged(ProtectedTime* clock);
};

class ProtectedTimeExtensions {
public:
    ProtectedTimeExtensions() = delete;
    // System UTC now minus the clock's time, in milliseconds.
    static int64_t TimeSkipMs(const ProtectedTime& clock);
    static double TimeSkipSeconds(const ProtectedTime& clock);
    static bool IsTimeSkipDetected(const ProtectedTime& clock) { return TimeSkipSeconds(clock) > 10.0; }
};

// Dates and 64-bit integers kept in the key-value store as text.
class KeyValueDates {
public:
    KeyValueDates() = delete;
    static void SetLong(const std::string& name, int64_t value);
    // Empty or unparsable text gives the default.
    static int64_t GetLong(const std::string& name, int64_t defaultValue = 0);
    // Whole seconds since 1970-01-01 UTC (truncated).
    static void SetDate(const std::string& name, DateTime date);
    // A negative or missing value gives the default.
    static DateTime GetDate(const std::string& name, DateTime defaultValue = DateTime{});
};

}  // namespace Game
