/*
 * Holds a scene's name, build index, handle, state flags and root list. Any caller can read them,
 * but outside code can change only the name and build index; World, Transform and SceneObject
 * reach the rest as friends.
 */
#pragma once
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A loaded scene: its root objects in sibling order.
class Scene {
public:
    Scene(std::string name, int buildIndex, int handle) : m_name(std::move(name)), m_buildIndex(buildIndex), m_handle(handle) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int BuildIndex() const { return m_buildIndex; }
    void SetBuildIndex(int index) { m_buildIndex = index; }
    int HandleId() const { return m_handle; }
    bool IsLoaded() const { return m_loaded; }
    bool IsPersistent() const { return m_persistent; }

    const std::vector<SceneObject*>& Roots() const { return m_roots; }

private:
    friend class World;
    friend class Transform;
    friend class SceneObject;
    std::string m_name;
    int m_buildIndex;
    int m_handle;
    bool m_loaded = true;
    bool m_persistent = false;
    // Raw pointers, so clearing this list deletes no object.
    std::vector<SceneObject*> m_roots;
};

}  // namespace Engine
