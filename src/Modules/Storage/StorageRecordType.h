#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Modules/Storage/StorageRecord.h"

namespace Game {

// What a type-keyed storage needs to know about one record type, without templates.
struct StorageRecordType {
    std::type_index id;
    std::string_view typeName;    // namespace-qualified, dotted
    std::string_view simpleName;  // after the last dot
    bool secured;
    std::shared_ptr<IStorageData> (*createFresh)();
    // Throws on unreadable text or a failing hook.
    std::shared_ptr<IStorageData> (*read)(std::string_view text, const Engine::JsonSettings& settings);
    std::string (*write)(const IStorageData& record, const Engine::JsonSettings& settings);
    void (*onDataBreachDetected)(IStorageData& record);

    template <StorageRecord T>
    static const StorageRecordType& Of();
};

template <StorageRecord T>
const StorageRecordType& StorageRecordType::Of() {
    using Ops = StorageRecordOps<T>;
    static const StorageRecordType type{
        std::type_index(typeid(T)),
        Engine::TypeName<T>(),
        Engine::SimpleTypeName<T>(),
        Ops::kSecured,
        []() -> std::shared_ptr<IStorageData> { return Ops::CreateFresh(ReferenceFill::Deep); },
        [](std::string_view text, const Engine::JsonSettings& settings) -> std::shared_ptr<IStorageData> {
            return Ops::Read(text, settings, ReferenceFill::Deep);
        },
        [](const IStorageData& record, const Engine::JsonSettings& settings) {
            return Ops::Write(static_cast<const T&>(record), settings);
        },
        [](IStorageData& record) {
            (void)record;
            if constexpr (Ops::kSecured) static_cast<IDataSecured&>(static_cast<T&>(record)).OnDataBreachDetected();
        },
    };
    return type;
}

}  // namespace Game
