/*
 * Collects one record for each material slot of the child meshes at start, then tweens the colour
 * of all of them on each damage event. Tweens write into the record's property block and pass it
 * to the renderer for that slot. A finished flash hands the renderer an empty block, which lets
 * the shared material's own colour show again.
 */
#include "Game/Visuals/OnDamagedMeshMaterialEffect.h"

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

void OnDamagedMeshMaterialEffect::OnCreate() { m_materialsInfo.reserve(6); }

void OnDamagedMeshMaterialEffect::OnStart() {
    std::vector<Engine::MeshRenderer*> renderers;
    Owner()->GetComponentsInChildren<Engine::MeshRenderer>(renderers);
    if (renderers.empty()) {
        Engine::Log::Error("[OnDamagedMeshMaterialEffect] No mesh!");
        return;
    }
    // A mesh with two materials and one with a single material give three records. A slot without
    // a material takes the default material's colour as the one to return to.
    for (Engine::MeshRenderer* renderer : renderers) {
        for (int i = 0; i < renderer->MaterialCount(); ++i) {
            const auto material = renderer->SharedMaterial(i);
            MaterialInfo info;
            info.renderer = renderer;
            info.materialIndex = i;
            info.originalColor = material ? material->color : Engine::MeshRenderer::DefaultMaterial().color;
            info.propertyBlock.color = info.originalColor;
            m_materialsInfo.push_back(std::move(info));
        }
    }
}

// A hit that arrives before OnStart has filled the list finds no records and flashes nothing.
void OnDamagedMeshMaterialEffect::OnEnable() {
    if (m_health) m_onDamaged = m_health->onDamaged.Subscribe([this](float) { Flash(); });
}

void OnDamagedMeshMaterialEffect::OnDisable() {
    m_onDamaged.Reset();
    for (MaterialInfo& info : m_materialsInfo)
        if (info.colorTweener) {
            info.colorTweener->Kill(false);
            info.colorTweener.reset();
        }
}

// Stores the colour in the record even when the renderer is gone, so the tween's getter keeps
// reading its own last value.
void OnDamagedMeshMaterialEffect::ApplyColor(size_t infoIndex, const Engine::Color& color) {
    MaterialInfo& info = m_materialsInfo[infoIndex];
    info.propertyBlock.color = color;
    if (info.renderer) info.renderer->SetPropertyBlock(info.propertyBlock, info.materialIndex);
}

void OnDamagedMeshMaterialEffect::Flash() {
    for (size_t k = 0; k < m_materialsInfo.size(); ++k) {
        MaterialInfo& info = m_materialsInfo[k];
        // a running flash stops where it is and the new one goes on from that colour
        if (info.colorTweener) info.colorTweener->Kill(false);

        // The lambdas look the record up by index on each call; a reference into the vector would
        // dangle if the vector ever reallocated.
        auto get = [this, k] {
            const MaterialInfo& i = m_materialsInfo[k];
            return i.propertyBlock.color.value_or(i.originalColor);
        };
        auto set = [this, k](const Engine::Color& c) { ApplyColor(k, c); };

        auto sequence = Engine::Tweens::CreateSequence();
        sequence->Append(Engine::Tweens::Colour(get, set, m_damagedColor, m_duration)->SetEase(m_easingIn));
        sequence->Append(Engine::Tweens::Colour(get, set, info.originalColor, m_duration)->SetEase(m_easingOut));
        // Runs after the way back has ended, so dropping the override causes no visible jump.
        sequence->AppendCallback([this, k] {
            MaterialInfo& i = m_materialsInfo[k];
            if (i.renderer) i.renderer->SetPropertyBlock(Engine::MaterialPropertyBlock{}, i.materialIndex);
        });
        // The lambdas hold a bare `this`, hence the link between the sequence and this component.
        sequence->SetLink(this);
        info.colorTweener = sequence;
    }
}

}  // namespace Game
