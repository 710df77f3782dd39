#pragma once

namespace Game {

// Base of every stored record. A record type has a public parameterless constructor,
// a `kTypeName` and a `VisitFields` (see Engine/Serialization/FieldVisitor.h).
class IStorageData {
public:
    virtual ~IStorageData() = 0;

    template <class V>
    void VisitFields(V&) {}
};

inline IStorageData::~IStorageData() = default;

}  // namespace Game
