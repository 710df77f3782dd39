#pragma once
#include <memory>
#include <string_view>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Scenes/Gameplay/UI/AimingScreen.h"

namespace Game {

// Aims the boulder: a tap stops the speed bar that runs back and forth (full speed in the
// middle), or, in custom-position mode, a tap on the ground places the launch point. Tracked.
class BoulderAttackScreen : public AimingScreen, public Engine::UI::IPointerDownHandler {
public:
    static constexpr std::string_view kTypeName = "Game.BoulderAttackScreen";
    static constexpr float kBarSeconds = 1.0f;
    static constexpr float kHideSeconds = 0.3f;
    static constexpr float kMarkerSeconds = 2.0f;

    void Show(const std::shared_ptr<AttackButtonConfig>& config);
    void OnPointerDown(Engine::UI::PointerEventData& e) override;

    // bulletMinSpeed + t x (bulletSpeed - bulletMinSpeed), t = clamp01(1 - |2 fill / bar - 1|).
    static float SpeedForBar(const BoulderAttackButtonConfig& config, float fillWidth, float barWidth);
    bool IsInProgress() const { return _isInProgress; }

    template <class V>
    void VisitFields(V& v) {
        AimingScreen::VisitFields(v);
        v.Field("m_barRectTransform", m_barRectTransform);
        v.Field("m_barLineRectTransform", m_barLineRectTransform);
        v.Field("m_positionContainer", m_positionContainer);
        v.Field("m_speedContainer", m_speedContainer);
        v.Field("m_prefabToSpawn", m_prefabToSpawn);
        v.Field("m_worldYPosition", m_worldYPosition);
        v.Field("_shouldUseCustomSpawnPosition", _shouldUseCustomSpawnPosition);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StopBar();
    void Launch(float speed);
    void KillBar();

    Engine::Handle<Engine::UI::RectTransform> m_barRectTransform;
    Engine::Handle<Engine::UI::RectTransform> m_barLineRectTransform;
    Engine::Handle<Engine::SceneObject> m_positionContainer;
    Engine::Handle<Engine::SceneObject> m_speedContainer;
    Engine::TemplateRef m_prefabToSpawn;
    float m_worldYPosition = 0.0f;
    bool _shouldUseCustomSpawnPosition = false;

    std::shared_ptr<BoulderAttackButtonConfig> _boulderAttackButtonConfig;
    Engine::TweenHandle m_barTweener;
    float m_barWidth = 0.0f;
    Engine::Handle<Engine::SceneObject> m_marker;
    bool _isInProgress = false;
};

}  // namespace Game
