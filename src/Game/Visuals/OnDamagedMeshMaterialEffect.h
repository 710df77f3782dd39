/*
 * Holds the flash settings and the per-slot records that the effect works on. The settings come
 * from the visited fields, while the records are built at run time and then addressed by their
 * index.
 */
#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

// Flashes every material of the entity's meshes to the damaged colour and back on every hit,
// through per-renderer property blocks (the materials themselves stay untouched).
class OnDamagedMeshMaterialEffect : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.OnDamagedMeshMaterialEffect";

    // One material slot of one renderer; `materialIndex` counts within that renderer, not across
    // the list.
    struct MaterialInfo {
        Engine::Handle<Engine::MeshRenderer> renderer;
        int materialIndex = 0;
        Engine::Color originalColor;
        // Holds the colour applied last, which is where the next flash starts from.
        Engine::MaterialPropertyBlock propertyBlock;
        // The latest flash of this slot, kept so that a new hit or a disable can stop it.
        Engine::SequenceHandle colorTweener;
    };

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_health", m_health);
        v.Field("m_damagedColor", m_damagedColor);
        v.Field("m_easingIn", m_easingIn);
        v.Field("m_easingOut", m_easingOut);
        v.Field("m_duration", m_duration);
    }

    const std::vector<MaterialInfo>& MaterialsInfo() const { return m_materialsInfo; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Flash();
    void ApplyColor(size_t infoIndex, const Engine::Color& color);

    Engine::Handle<Health> m_health;
    Engine::Color m_damagedColor{1, 1, 1, 1};
    Engine::Ease m_easingIn = Engine::Ease::Linear;
    Engine::Ease m_easingOut = Engine::Ease::Linear;
    // Seconds for each direction, so a whole flash takes twice as long: 0.3 with the default.
    float m_duration = 0.15f;
    std::vector<MaterialInfo> m_materialsInfo;

    Engine::EventSubscription m_onDamaged;
};

}  // namespace Game
