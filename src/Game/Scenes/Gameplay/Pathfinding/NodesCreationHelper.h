#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/TemplateRef.h"

namespace Game {

// Places auxiliary (debug) path nodes on every cube block beside it: one at the centre of each
// block's −Z face, and two more half a unit in from the ends of a long, narrow block. The
// "Create debug nodes" command of the debug menu runs it (debug builds only).
class NodesCreationHelper : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.NodesCreationHelper";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_nodePrefab", m_nodePrefab);
        v.Field("m_root", m_root);
    }
    static constexpr std::string_view kRequiredFields[] = {"m_nodePrefab"};

    // Replaces the nodes under the root with a fresh set.
    void RecreateDebugNodes();
    Engine::SceneObject* Root() const { return m_root.Get(); }

    // The live helpers, in creation order.
    static const std::vector<NodesCreationHelper*>& All();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::SceneObject* EnsureRoot();

    Engine::TemplateRef m_nodePrefab;
    Engine::Handle<Engine::SceneObject> m_root;
};

}  // namespace Game
