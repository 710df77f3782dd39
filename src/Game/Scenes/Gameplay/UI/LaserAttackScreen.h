#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Render/LineRenderer.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Scenes/Gameplay/UI/AimingScreen.h"

namespace Game {

class CameraDragMove;

// Aims the laser: the finger draws its path on the ground within a length budget; the laser
// fires when the budget runs out or the finger lifts. Camera panning is off meanwhile. Tracked.
class LaserAttackScreen : public AimingScreen,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IPointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "Game.LaserAttackScreen";
    static constexpr float kHideSeconds = 0.1f;

    void Show(const std::shared_ptr<AttackButtonConfig>& config, int currentLevel);
    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;

    // A path point on the drawing plane; the first is always taken, later ones only beyond
    // `_pointsMinDistance` from the last, each spending its distance from the budget.
    void AddPoint(const Engine::Vector3& point);

    float CurrentLength() const { return _currentLaserLenght; }
    bool IsStarted() const { return _laserAttackStarted; }
    const std::vector<Engine::Vector3>& Points() const { return points; }

    template <class V>
    void VisitFields(V& v) {
        AimingScreen::VisitFields(v);
        v.Field("m_amountText", m_amountText);
        v.Field("m_worldYPosition", m_worldYPosition);
        v.Field("_lineRenderer", _lineRenderer);
        v.Field("_pointsMinDistance", _pointsMinDistance);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddScreenPoint(const Engine::Vector2& screen);
    void StartAttack();
    void SetLineVisible(bool visible);
    void SetDragActive(bool active);
    void UpdateText(bool exhausted);

    Engine::Handle<Engine::UI::Text> m_amountText;
    float m_worldYPosition = 0.1f;
    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    float _pointsMinDistance = 0.5f;

    Engine::Handle<CameraDragMove> _cameraDragMove;
    std::shared_ptr<LaserAttackButtonConfig> _laserAttackButtonConfig;
    std::vector<Engine::Vector3> points;
    float _initialLaserLenght = 0.0f;
    float _currentLaserLenght = 0.0f;
    bool _laserAttackStarted = false;
};

}  // namespace Game
