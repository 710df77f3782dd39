/*
 * Builds a counted targeting round on top of the shared aiming screen. Show sets the limit and
 * level and clears the placed count, and pointer presses raise that count until it meets the
 * limit. The text, marker prefab and marker height are visited as fields, while the state of the
 * round is not.
 */
#pragma once
#include <memory>
#include <string_view>

#include "Engine/UI/EventData.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Scenes/Gameplay/UI/AimingScreen.h"

namespace Game {

// Aims the rockets: one tap on the ground per rocket places its target marker; the last tap
// fires the salvo. Tracked.
class RocketsAttackScreen : public AimingScreen, public Engine::UI::IPointerDownHandler {
public:
    static constexpr std::string_view kTypeName = "Game.RocketsAttackScreen";
    // Delay in seconds between the last tap and the hiding of the panel.
    static constexpr float kHideSeconds = 0.3f;

    void Show(const std::shared_ptr<AttackButtonConfig>& config, int currentLevel);
    void OnPointerDown(Engine::UI::PointerEventData& e) override;

    int MaxRocketsAmount() const { return _maxRocketsAmount; }
    int PlacedTargets() const { return _currentRocketTargetPlaced; }

    template <class V>
    void VisitFields(V& v) {
        AimingScreen::VisitFields(v);
        v.Field("m_rocketsAmountText", m_rocketsAmountText);
        v.Field("m_prefabToSpawn", m_prefabToSpawn);
        v.Field("m_worldYPosition", m_worldYPosition);
    }

protected:
    void OnCreate() override;

private:
    void UpdateText();

    Engine::Handle<Engine::UI::Text> m_rocketsAmountText;
    Engine::TemplateRef m_prefabToSpawn;
    float m_worldYPosition = 0.0f;

    // Null when Show was given a config of another type.
    std::shared_ptr<RocketsAttackButtonConfig> _rocketsAttackButtonConfig;
    int32_t _maxRocketsAmount = 0;
    // Runs from 0 up to _maxRocketsAmount and goes back to 0 on the next Show.
    int32_t _currentRocketTargetPlaced = 0;
    int32_t _currentLevel = 0;
};

}  // namespace Game
