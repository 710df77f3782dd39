#pragma once
#include <cstddef>
#include <cstring>

#include "Engine/Component.h"

namespace Engine {

// A component with no callbacks of its own: what overrides are told apart from.
const Component& PlainComponent();

// The function in `object`'s vtable slot of the virtual `member` of Component. Itanium C++ ABI
// (g++ and clang++): a pointer to a virtual member function holds 1 + its slot's byte offset, and
// an object's first word points at its vtable.
template <class Member>
const void* VirtualSlot(const Component& object, Member member) {
    struct Representation {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(Member) == sizeof(Representation));
    Representation r;
    std::memcpy(&r, &member, sizeof r);
    const char* vtable;
    std::memcpy(&vtable, static_cast<const void*>(&object), sizeof vtable);
    const void* slot;
    std::memcpy(&slot, vtable + (r.pointer - 1), sizeof slot);
    return slot;
}

// Whether the type of `object` overrides the virtual callback `member` of Component.
template <class Member>
bool OverridesCallback(const Component& object, Member member) {
    return VirtualSlot(object, member) != VirtualSlot(PlainComponent(), member);
}

}  // namespace Engine
