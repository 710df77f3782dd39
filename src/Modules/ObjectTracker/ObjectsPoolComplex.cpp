/*
 * Decides whether one scene object satisfies a request for several component types. Match takes an
 * entry of pool1, looks for its owner in the other requested pools and then in the negative pools;
 * the IsValid overloads pass on its result with as many indices as the caller wants.
 * ChooseDrivingPool may reorder the requested pools beforehand and records the new places in
 * slotOfArgument.
 */
#include "Modules/ObjectTracker/ObjectsPoolComplex.h"

#include "Engine/SceneObject.h"

namespace Game {

using Data = ObjectsPool::ComplexRequestData;

ObjectsPool* Data::Requested(int slot) const {
    switch (slot) {
        case 0: return pool1.get();
        case 1: return pool2.get();
        case 2: return pool3.get();
        case 3: return pool4.get();
        default: return nullptr;
    }
}

void Data::LockAllPools() const {
    // A pool that sits in two slots is locked once for each, so UnlockAllPools must walk the same
    // slots to keep the calls balanced.
    for (ObjectsPool* pool : {pool1.get(), pool2.get(), pool3.get(), pool4.get(), poolNegative1.get(), poolNegative2.get()})
        if (pool) pool->Lock();
}

void Data::UnlockAllPools() const {
    for (ObjectsPool* pool : {pool1.get(), pool2.get(), pool3.get(), pool4.get(), poolNegative1.get(), poolNegative2.get()})
        if (pool) pool->Unlock();
}

void Data::ChooseDrivingPool() {
    std::shared_ptr<ObjectsPool>* candidates[] = {&pool2, &pool3, &pool4};
    for (int slot = 1; slot <= 3; ++slot) {
        auto& candidate = *candidates[slot - 1];
        if (!candidate || !pool1 || candidate->Size() >= pool1->Size()) continue;
        std::swap(pool1, candidate);
        // Follows the swap so each argument still finds its pool. With sizes 5, 3, 2 the slots go
        // from {0,1,2,3} to {1,0,2,3} and then {1,2,0,3}: the third argument now drives.
        for (auto& s : slotOfArgument) {
            if (s == 0) s = static_cast<int8_t>(slot);
            else if (s == slot) s = 0;
        }
    }
}

namespace {

// First live entry on `owner`, or -1.
int FindOn(const ObjectsPool& pool, const Engine::SceneObject* owner) {
    const int size = pool.Size();
    for (int i = 0; i < size; ++i) {
        const Engine::Component* entry = pool.EntryAt(i);
        if (entry->IsAlive() && entry->Owner() == owner) return i;
    }
    return -1;
}

bool AnyOn(const ObjectsPool& pool, const Engine::SceneObject* owner) {
    const int size = pool.Size();
    // Unlike FindOn, this does not ask IsAlive, so a dead entry still in the pool excludes its
    // owner too.
    for (int i = 0; i < size; ++i)
        if (pool.EntryAt(i)->Owner() == owner) return true;
    return false;
}

}  // namespace

bool Data::Match(int index1, std::array<int, 3>& others) const {
    others = {-1, -1, -1};
    if (!pool1 || index1 < 0 || index1 >= pool1->Size()) return false;
    const Engine::Component* entry = pool1->EntryAt(index1);
    if (!entry->IsAlive()) return false;
    const Engine::SceneObject* owner = entry->Owner();
    for (int slot = 1; slot <= 3; ++slot) {
        const ObjectsPool* pool = Requested(slot);
        if (!pool) continue;
        const int found = FindOn(*pool, owner);
        // Indices found before this point stay in `others`, so they mean something only when the
        // result is true.
        if (found < 0) return false;
        others[static_cast<size_t>(slot - 1)] = found;
    }
    for (const ObjectsPool* pool : {poolNegative1.get(), poolNegative2.get()})
        if (pool && AnyOn(*pool, owner)) return false;
    return true;
}

bool Data::IsValid(int index1) const {
    std::array<int, 3> others;
    return Match(index1, others);
}

bool Data::IsValid(int index1, int& index2) const {
    std::array<int, 3> others;
    const bool valid = Match(index1, others);
    // The indices follow the pool slots, not the type arguments; after ChooseDrivingPool the two
    // orders can differ.
    index2 = others[0];
    return valid;
}

bool Data::IsValid(int index1, int& index2, int& index3) const {
    std::array<int, 3> others;
    const bool valid = Match(index1, others);
    index2 = others[0];
    index3 = others[1];
    return valid;
}

bool Data::IsValid(int index1, int& index2, int& index3, int& index4) const {
    std::array<int, 3> others;
    const bool valid = Match(index1, others);
    index2 = others[0];
    index3 = others[1];
    index4 = others[2];
    return valid;
}

}  // namespace Game
