#pragma once
#include <string_view>

#include "Engine/Audio/FeedbackPlayer.h"
#include "Engine/Render/LineRenderer.h"
#include "Game/Scenes/Gameplay/Towers/TowerShooting.h"

namespace Game {

// The laser tower: burns its target with a continuous beam, one damage tick per shooting
// interval while it holds a target; a killing tick leaves an explosion at the beam's end.
class TowerLaser : public TowerShooting {
public:
    static constexpr std::string_view kTypeName = "Game.TowerLaser";

    bool IsBeamCollapsed() const { return _noTargetLineSet; }

    template <class V>
    void VisitFields(V& v) {
        TowerShooting::VisitFields(v);
        v.Field("_lineRenderer", _lineRenderer);
        v.Field("_explosionPrefab", _explosionPrefab);
        v.Field("_targetHeatingFXObj", _targetHeatingFXObj);
        v.Field("_targetHeatingFXTransform", _targetHeatingFXTransform);
        v.Field("_soundFx", _soundFx);
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetBeam(const Engine::Vector3& from, const Engine::Vector3& to);
    void SpawnExplosion(const Engine::Vector3& position);

    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    Engine::TemplateRef _explosionPrefab;
    Engine::Handle<Engine::SceneObject> _targetHeatingFXObj;
    Engine::Handle<Engine::SceneObject> _targetHeatingFXTransform;
    Engine::Handle<Engine::FeedbackPlayer> _soundFx;
    bool _noTargetLineSet = true;
    bool m_soundPlaying = false;
};

}  // namespace Game
