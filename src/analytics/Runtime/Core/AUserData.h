#pragma once
#include <string>
#include <string_view>

#include "Engine/Serialization/Json.h"
#include "analytics/Runtime/Core/AnalyticsDictionary.h"

namespace Parvenox::Analytics {

// A tracker's persisted per-user data, stored as JSON under `playerPrefsKey`.
class AUserData {
public:
    virtual ~AUserData() = default;

    std::string playerPrefsKey;

    virtual void InitializeUserData() = 0;
    virtual bool IsValid() = 0;
    virtual void Populate(AnalyticsDictionary& dictionary) = 0;

    // Every stored field, in declaration order (base first).
    virtual std::string ToJson() const = 0;
    // Throws Engine::JsonError on text that is not such a record.
    virtual void FromJson(std::string_view text) = 0;
    // Called after a stored record was read.
    virtual void OnRestored() {}
    // The record in log lines.
    virtual std::string ToString() const { return ToJson(); }

    // Writes the JSON under `playerPrefsKey` (no flush).
    void Save() const;

    template <class V> void VisitFields(V& v) { v.Field("playerPrefsKey", playerPrefsKey); }

protected:
    static const Engine::JsonSettings& JsonSettings();
};

// The JSON of a user-data type from its VisitFields.
template <class Derived>
class UserDataOf : public AUserData {
public:
    std::string ToJson() const override {
        return Engine::Json::Write(static_cast<const Derived&>(*this), JsonSettings());
    }
    void FromJson(std::string_view text) override {
        Engine::Json::Read(text, static_cast<Derived&>(*this), JsonSettings());
    }
};

// User data of a tracker that has none.
class EmptyUserData final : public UserDataOf<EmptyUserData> {
public:
    void InitializeUserData() override {}
    bool IsValid() override { return true; }
    void Populate(AnalyticsDictionary&) override {}
};

}  // namespace Parvenox::Analytics
