#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// Base of everything the engine owns. Memory is shared-owned: a destroyed object
// stays in memory while anything refers to it and tests as dead.
class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int64_t InstanceId() const { return m_instanceId; }

    bool IsAlive() const { return m_alive; }
    // The liveness test: false for null and for destroyed objects.
    static bool IsAlive(const Object* object) { return object != nullptr && object->m_alive; }

protected:
    virtual void MarkDead() { m_alive = false; }
    friend class World;
    friend class SceneObject;

private:
    int64_t m_instanceId;
    std::string m_name;
    // Last, so it shares a cache line with a component's enabled flag (tracker loops test both).
    bool m_alive = true;
};

// Helper for `Handle<T>` from a raw pointer.
template <class T>
std::shared_ptr<T> SharedFrom(T* object) {
    if (!object) return nullptr;
    return std::static_pointer_cast<T>(static_cast<Object*>(object)->shared_from_this());
}

}  // namespace Engine
