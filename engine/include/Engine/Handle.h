/*
 * Shares ownership of an engine object and keeps apart whether it refers to anything, whether that
 * object is alive, and which object it is. Holding one keeps a destroyed object's memory valid; an
 * empty one must not be dereferenced.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "Engine/Object.h"

namespace Engine {

// A reference to an engine object kept across frames. `operator bool` is the
// liveness test; a dead object is still reachable for identity.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(std::shared_ptr<T> ptr) : m_ptr(std::move(ptr)) {}
    // Null gives an empty handle; otherwise a shared_ptr must already own the object, so calling
    // this from T's own constructor throws std::bad_weak_ptr.
    Handle(T* raw) : m_ptr(SharedFrom(raw)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : m_ptr(other.Shared()) {}

    explicit operator bool() const { return m_ptr && m_ptr->IsAlive(); }
    bool IsNull() const { return !m_ptr; }
    T* Get() const { return m_ptr.get(); }
    T* operator->() const { return m_ptr.get(); }
    T& operator*() const { return *m_ptr; }
    const std::shared_ptr<T>& Shared() const { return m_ptr; }
    void Reset() { m_ptr.reset(); }

    template <class U>
    Handle<U> As() const { return Handle<U>(std::dynamic_pointer_cast<U>(m_ptr)); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.m_ptr == b.m_ptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.m_ptr.get() == b; }
    // True only for an empty handle; one to a destroyed object gives false both here and in
    // `operator bool`.
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.m_ptr; }

private:
    std::shared_ptr<T> m_ptr;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    size_t operator()(const Engine::Handle<T>& h) const noexcept { return std::hash<T*>()(h.Get()); }
};
