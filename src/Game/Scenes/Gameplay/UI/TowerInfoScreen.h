/*
 * Declares the panel for a tower that already stands on a build site. Show receives the site, the
 * tower's config and its level, and the private fields below can hold them between calls, which is
 * why upgrading and removing take no arguments. The level and upgrade price can be read from
 * outside, while the other screens and the currency are held as handles.
 */
#pragma once
#include <memory>
#include <string_view>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/TowerConfig.h"

namespace Game {

// Forward declarations are enough here because these types appear only as references, pointers and
// handle arguments; code that calls into them needs their full headers.
class AttackButtonScreen;
class Currency;
class ExitScreenButton;
class TowerSlotButton;
class TowerSlotSelector;

// The values of the tower on a build site at its current level, with upgrade and removal. Tracked.
class TowerInfoScreen : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowerInfoScreen";
    // The string matches the name VisitFields gives the animation player, so rename both together.
    static constexpr std::string_view kRequiredFields[] = {"m_animation"};

    // The site comes by reference, so there is no null case to pass; the config comes as a shared
    // pointer, so the screen can keep it alive while it is in use.
    void Show(TowerSlotButton& currentTowerSlotButton, std::shared_ptr<TowerConfig> towerConfig, int currentLevel);
    void Hide();
    bool IsOpen() const { return m_isOpen; }

    void SetupVisuals();
    // Spends the upgrade price and raises the tower by one level; refused at the last level.
    void UpgradeCurrentTower();
    // Removes the tower from the site (nothing is refunded) and closes the screen.
    void RemoveCurrentTower();
    void UpdateBuyButtonState();

    void SetExitScreen(ExitScreenButton* exitScreenButton);
    // -1 when no upgrade exists.
    int CurrentUpgradePrice() const { return _currentUpgradePrice; }
    int CurrentLevel() const { return _currentLevel; }

    // Only what is set up from outside is visited. The open flag, the level, the price and the
    // partner handles are run-time state and stay out.
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_animation", m_animation);
        v.Field("m_animationClip", m_animationClip);
        v.Field("m_nameText", m_nameText);
        v.Field("m_damageText", m_damageText);
        v.Field("m_pushText", m_pushText);
        v.Field("m_rangeText", m_rangeText);
        v.Field("m_speedText", m_speedText);
        v.Field("m_upgradeButtonText", m_upgradeButtonText);
        v.Field("m_iconImage", m_iconImage);
        v.Field("m_upgradeButton", m_upgradeButton);
        v.Field("m_removeButton", m_removeButton);
        v.Field("m_closeButton", m_closeButton);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindPartners();

    Engine::Handle<Engine::AnimationPlayer> m_animation;
    std::shared_ptr<Engine::AnimationClip> m_animationClip;
    Engine::Handle<Engine::UI::Text> m_nameText;
    Engine::Handle<Engine::UI::Text> m_damageText;
    Engine::Handle<Engine::UI::Text> m_pushText;
    Engine::Handle<Engine::UI::Text> m_rangeText;
    Engine::Handle<Engine::UI::Text> m_speedText;
    Engine::Handle<Engine::UI::Text> m_upgradeButtonText;
    Engine::Handle<Engine::UI::Image> m_iconImage;
    Engine::Handle<Engine::UI::Button> m_upgradeButton;
    Engine::Handle<Engine::UI::Button> m_removeButton;
    Engine::Handle<Engine::UI::Button> m_closeButton;

    bool m_isOpen = false;
    Engine::Handle<TowerSlotSelector> _towerSelector;
    Engine::Handle<TowerSlotButton> m_currentTowerSlotButton;
    Engine::Handle<AttackButtonScreen> _attackButtonScreen;
    Engine::Handle<Currency> _currency;
    std::shared_ptr<TowerConfig> _towerConfig;
    // Starts at the "no upgrade" value, so a reader asking before a price is set doesn't see an
    // upgrade that costs 0.
    int _currentUpgradePrice = -1;
    int _currentLevel = 0;
    Engine::Handle<ExitScreenButton> _exitScreenButton;
    // Kept as members so that the callbacks can be ended by resetting them.
    Engine::EventSubscription m_currencyChanged;
    Engine::EventSubscription m_close;
    Engine::EventSubscription m_upgrade;
    Engine::EventSubscription m_remove;
};

}  // namespace Game
