#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Scenes/TemplateRef.h"

namespace Game {

// Marks the scene object under which towers and special attacks create their projectiles.
class BulletContainer : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.BulletContainer";

    // Transform of the first tracked container, or null when there is none.
    static Engine::Transform* Parent();
    // Instantiates `bullet` under Parent() at the given world pose.
    static Engine::SceneObject* Spawn(const Engine::TemplateRef& bullet, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation);

    template <class V>
    void VisitFields(V&) {}

protected:
    void OnCreate() override;
};

}  // namespace Game
