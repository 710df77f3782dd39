/*
 * Collects ground taps as rocket targets and fires once the full number is placed. Show resets the
 * round from the config and level, and OnPointerDown then adds one target per accepted tap. The
 * placed count drives the text, the limit and the moment of firing.
 */
#include "Game/Scenes/Gameplay/UI/RocketsAttackScreen.h"

#include <fmt/format.h>

#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Game/Scenes/Gameplay/Attacks/RocketsActionableAttack.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void RocketsAttackScreen::OnCreate() { ObjectTrackerExtensions::Track<RocketsAttackScreen>(this); }

void RocketsAttackScreen::Show(const std::shared_ptr<AttackButtonConfig>& config, int currentLevel) {
    // The cast gives null for any other kind of config; the maximum then becomes 0 and taps are
    // ignored.
    _rocketsAttackButtonConfig = std::dynamic_pointer_cast<RocketsAttackButtonConfig>(config);
    _maxRocketsAmount = _rocketsAttackButtonConfig ? _rocketsAttackButtonConfig->RocketsAmountAt(currentLevel) : 0;
    _currentRocketTargetPlaced = 0;
    _currentLevel = currentLevel;
    UpdateText();
    ShowPanel();
}

void RocketsAttackScreen::UpdateText() {
    if (m_rocketsAmountText)
        m_rocketsAmountText->SetText(fmt::format("{}/{}", _currentRocketTargetPlaced, _maxRocketsAmount));
}

void RocketsAttackScreen::OnPointerDown(Engine::UI::PointerEventData& e) {
    // Also drops extra taps that arrive after the last target, while the panel is waiting to hide.
    if (_currentRocketTargetPlaced >= _maxRocketsAmount) return;
    Engine::Vector3 point;
    if (!GroundHit(e.position, true, point)) return;
    Engine::SceneObject* marker = PlaceMarker(m_prefabToSpawn, point, m_worldYPosition);
    if (marker && _rocketsAttackButtonConfig) {
        Engine::Transform& t = marker->GetTransform();
        // Multiplies the marker's own scale, so the prefab's proportions are kept.
        t.SetLocalScale(t.LocalScale() * _rocketsAttackButtonConfig->SizeAt(_currentLevel));
    }
    RocketsActionableAttack* attack =
        _attackButtonsController ? _attackButtonsController->rocketsActionableAttack.Get() : nullptr;
    if (attack && marker) attack->SetTarget(marker);
    ++_currentRocketTargetPlaced;
    UpdateText();
    // With a maximum of 3, the first two taps show 1/3 and 2/3 and return here; the third shows
    // 3/3 and goes on to fire.
    if (_currentRocketTargetPlaced < _maxRocketsAmount) return;
    if (attack) attack->Attack();
    StartRoutine(HideAfter(kHideSeconds, {}));
}

}  // namespace Game
