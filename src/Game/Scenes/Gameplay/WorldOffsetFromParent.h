#pragma once
#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"

namespace Game {

// Keeps its object at a fixed world offset from its parent (or a custom parent), whatever the
// parent's rotation and scale do.
class WorldOffsetFromParent : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.WorldOffsetFromParent";

    // The custom parent when set, else the object's own parent (null when neither).
    Engine::Transform* finalParent() const;
    void UpdateWorldOffset();

    void SetCustomParent(Engine::SceneObject* parent) { m_customParent = parent; }
    void SetWorldOffset(const Engine::Vector3& offset) {
        m_worldOffset = offset;
        m_shouldUpdateWorldOffset = true;
    }

    template <class V>
    void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("m_customParent", m_customParent);
        v.Field("m_worldOffset", m_worldOffset);
    }

protected:
    void OnCreate() override { UpdateWorldOffset(); }
    void OnUpdate() override;

private:
    Engine::Handle<Engine::SceneObject> m_customParent;
    Engine::Vector3 m_worldOffset{0.0f};
    Engine::Matrix4 m_parentMatrixCached{1.0f};
    bool m_shouldUpdateWorldOffset = false;
};

}  // namespace Game
