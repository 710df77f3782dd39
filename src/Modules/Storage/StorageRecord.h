#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Serialization/FieldVisitor.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/TypeName.h"
#include "Modules/Storage/Interfaces/IDataNullInitialized.h"
#include "Modules/Storage/Interfaces/IDataOnCreated.h"
#include "Modules/Storage/Interfaces/IDataOnRestored.h"
#include "Modules/Storage/Interfaces/IDataSecured.h"
#include "Modules/Storage/Interfaces/IStorageData.h"

namespace Game {

template <class T>
concept StorageRecord = std::derived_from<T, IStorageData> && std::default_initializable<T> &&
                        !std::is_abstract_v<T> && Engine::HasTypeName<T> && Engine::Visitable<T>;

// Deep: also descends into members that already hold a value.
// Shallow: touches only empty members (and what it creates there).
enum class ReferenceFill { Deep, Shallow };

namespace StorageDetail {
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace StorageDetail

// Gives every empty shared_ptr member whose type can be built without arguments a new
// instance, itself filled in turn. Strings are never null here, so they need nothing.
class NullReferenceFiller {
public:
    explicit NullReferenceFiller(ReferenceFill mode) : m_mode(mode) {}

    template <class X>
    void Field(std::string_view, X& value) {
        Fill(value);
    }

    template <class X>
    void Fill(X& value) {
        if constexpr (StorageDetail::IsSharedPtr<X>::value) {
            using Element = typename X::element_type;
            if (!value) {
                if constexpr (std::default_initializable<Element> && !std::is_abstract_v<Element>) {
                    value = std::make_shared<Element>();
                    Descend(*value);
                }
            } else if (m_mode == ReferenceFill::Deep) {
                Descend(*value);
            }
        } else if constexpr (Engine::Visitable<X>) {
            if (m_mode == ReferenceFill::Deep) value.VisitFields(*this);
        }
    }

private:
    template <class X>
    void Descend(X& value) {
        if constexpr (Engine::Visitable<X>) value.VisitFields(*this);
    }

    ReferenceFill m_mode;
};

template <class T>
void FillAllNullReferences(T& object, ReferenceFill mode) {
    NullReferenceFiller filler(mode);
    object.VisitFields(filler);
}

// Creation, reading and writing of records with the storage hooks.
template <StorageRecord T>
struct StorageRecordOps {
    static constexpr bool kNullInitialized = std::derived_from<T, IDataNullInitialized>;
    static constexpr bool kOnCreated = std::derived_from<T, IDataOnCreated>;
    static constexpr bool kOnRestored = std::derived_from<T, IDataOnRestored>;
    static constexpr bool kSecured = std::derived_from<T, IDataSecured>;

    static std::shared_ptr<T> CreateFresh(ReferenceFill fill) {
        auto record = std::make_shared<T>();
        if constexpr (kNullInitialized) FillAllNullReferences(*record, fill);
        if constexpr (kOnCreated) static_cast<IDataOnCreated&>(*record).OnCreatedInStorage();
        return record;
    }

    // A new record read from `text`, with the restore hooks run; throws on any failure.
    static std::shared_ptr<T> Read(std::string_view text, const Engine::JsonSettings& settings, ReferenceFill fill) {
        auto record = std::make_shared<T>();
        Engine::Json::Read(text, *record, settings);
        if constexpr (kNullInitialized) FillAllNullReferences(*record, fill);
        if constexpr (kOnRestored) static_cast<IDataOnRestored&>(*record).OnRestoredFromStorage();
        return record;
    }

    static std::string Write(const T& record, const Engine::JsonSettings& settings) {
        return Engine::Json::Write(record, settings);
    }
};

}  // namespace Game
