/*
 * Turns one tap into a boulder launch. Show picks the mode: either a looping tween grows and
 * shrinks the bar line until a tap freezes it and its width gives the speed, or a tap on the
 * ground gives the spawn position and the full bullet speed is used. Both ways end in Launch,
 * which starts the attack, blocks further taps and hides the panel after a short delay.
 */
#include "Game/Scenes/Gameplay/UI/BoulderAttackScreen.h"

#include <algorithm>
#include <cmath>

#include "Engine/Tween/Tweens.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Game/Scenes/Gameplay/Attacks/BoulderActionableAttack.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void BoulderAttackScreen::OnCreate() {
    ObjectTrackerExtensions::Track<BoulderAttackScreen>(this);
    if (m_barRectTransform) m_barWidth = m_barRectTransform->Size().x;
}

void BoulderAttackScreen::OnDestroy() {
    AimingScreen::OnDestroy();
    KillBar();
    m_marker.Reset();
}

// With speeds 10 to 30 and a bar 200 wide, a fill of 50 gives ratio 0.25, t = 0.5 and speed 20; a
// fill of 100 gives 30, and 0 or 200 gives 10. A bar without width counts as ratio 0 and so gives
// the minimum speed.
float BoulderAttackScreen::SpeedForBar(const BoulderAttackButtonConfig& config, float fillWidth, float barWidth) {
    const float ratio = barWidth > 0.0f ? fillWidth / barWidth : 0.0f;
    const float t = std::clamp(1.0f - std::abs(2.0f * ratio - 1.0f), 0.0f, 1.0f);
    return config.bulletMinSpeed + t * (config.bulletSpeed - config.bulletMinSpeed);
}

void BoulderAttackScreen::Show(const std::shared_ptr<AttackButtonConfig>& config) {
    // Becomes null when the configuration is of another type; a launch then uses speed 0.
    _boulderAttackButtonConfig = std::dynamic_pointer_cast<BoulderAttackButtonConfig>(config);
    ShowPanel();
    if (m_barLineRectTransform) {
        Engine::Vector2 size = m_barLineRectTransform->SizeDelta();
        size.x = 0.0f;
        m_barLineRectTransform->SetSizeDelta(size);
    }
    if (m_positionContainer) m_positionContainer->SetActive(_shouldUseCustomSpawnPosition);
    if (m_speedContainer) m_speedContainer->SetActive(!_shouldUseCustomSpawnPosition);
    if (_shouldUseCustomSpawnPosition || !m_barLineRectTransform) return;
    KillBar();
    Engine::UI::RectTransform* line = m_barLineRectTransform.Get();
    const float height = line->SizeDelta().y;
    m_barTweener = Engine::Tweens::Size([line] { return line->SizeDelta(); },
                                        [line](const Engine::Vector2& size) { line->SetSizeDelta(size); },
                                        {m_barWidth, height}, kBarSeconds);
    // The loop has no end of its own: it runs until KillBar or until the linked line is gone.
    m_barTweener->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo).SetLink(line);
}

void BoulderAttackScreen::KillBar() {
    if (m_barTweener) m_barTweener->Kill();
    m_barTweener.reset();
}

void BoulderAttackScreen::OnPointerDown(Engine::UI::PointerEventData& e) {
    if (_isInProgress) return;
    if (!_shouldUseCustomSpawnPosition || m_marker) {
        StopBar();
        return;
    }
    Engine::Vector3 point;
    // A tap that hits no collider is dropped before anything changes, so the player can tap again.
    if (!GroundHit(e.position, false, point)) return;
    m_marker = PlaceMarker(m_prefabToSpawn, point, m_worldYPosition);
    Engine::Vector3 spawn{point.x, m_worldYPosition, point.z};
    // Has to come before Launch, which starts the attack at once.
    if (_attackButtonsController && _attackButtonsController->boulderActionableAttack)
        _attackButtonsController->boulderActionableAttack->SetCustomSpawnPosition(spawn);
    Launch(_boulderAttackButtonConfig ? _boulderAttackButtonConfig->bulletSpeed : 0.0f);
    // The marker stays for 2 s, longer than the panel, which hides after 0.3 s.
    if (m_marker) Engine::Destroy(m_marker.Get(), kMarkerSeconds);
}

void BoulderAttackScreen::StopBar() {
    // Stops the tween first so that the width read below is the one at the tap.
    KillBar();
    float speed = 0.0f;
    if (_boulderAttackButtonConfig && m_barLineRectTransform && m_barRectTransform)
        speed = SpeedForBar(*_boulderAttackButtonConfig, m_barLineRectTransform->SizeDelta().x,
                            m_barRectTransform->Size().x);
    Launch(speed);
    if (m_marker) Engine::Destroy(m_marker.Get());
}

void BoulderAttackScreen::Launch(float speed) {
    // Every launch holds further taps until the screen has hidden.
    _isInProgress = true;
    if (_attackButtonsController && _attackButtonsController->boulderActionableAttack)
        _attackButtonsController->boulderActionableAttack->Attack(speed);
    StartRoutine(HideAfter(kHideSeconds, [this] { _isInProgress = false; }));
}

}  // namespace Game
