/*
 * Declares the shop screen that links a build site with the plates offering towers. Show stores
 * the site, and the two methods for the current slot then work on it, so plates need to know only
 * their tower kind and this screen. The animation player and its clip drive the panel, while
 * handles to the marker, the attack button and the exit button let it keep the rest of the
 * interface in step.
 */
#pragma once
#include <memory>
#include <string_view>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Selectable.h"
#include "Game/Configs/TowerType.h"

namespace Game {

class AttackButtonScreen;
class ExitScreenButton;
class TowerPlate;
class TowerSlotButton;
class TowerSlotSelector;

// The tower shop opened by an empty build site: one offer per tower kind. Tracked.
class TowersScreen : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowersScreen";
    // The same name as in VisitFields; change the two together.
    static constexpr std::string_view kRequiredFields[] = {"m_animation"};

    // Opens the shop for `currentTowerSlotButton`, showing the optional offers by the flags.
    void Show(TowerSlotButton& currentTowerSlotButton, bool laser, bool sniper, bool echoSound, bool rocket,
              bool chainsaw);
    // Also run by the close button and after a build, so closing has one path.
    void Hide();
    bool IsOpen() const { return m_isOpen; }

    // Whether the remembered site would take a tower of that kind (logged when not).
    bool CanBuildInCurrentSlot(TowerType towerType) const;
    // Builds on the remembered site, then closes the shop.
    void BuildTowerInCurrentSlot(TowerType towerType);

    // The exit button is handed in from outside, while the marker and the attack button are looked
    // up in the tracker.
    void SetExitScreen(ExitScreenButton* exitScreenButton);
    // Null before the first Show. It is not cleared on closing, so use IsOpen to tell whether the
    // shop is showing.
    TowerSlotButton* CurrentTowerSlotButton() const { return m_currentTowerSlotButton.Get(); }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_animation", m_animation);
        v.Field("m_animationClip", m_animationClip);
        v.Field("m_laserTowerPlate", m_laserTowerPlate);
        v.Field("m_sniperTowerPlate", m_sniperTowerPlate);
        v.Field("m_echoSoundTowerPlate", m_echoSoundTowerPlate);
        v.Field("m_rocketTowerPlate", m_rocketTowerPlate);
        v.Field("m_chainsawTowerPlate", m_chainsawTowerPlate);
        v.Field("m_closeButton", m_closeButton);
        v.Field("m_tutorialHand", m_tutorialHand);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    // Pairs with OnEnable, which subscribes again, so the close button works only while the screen
    // is enabled.
    void OnDisable() override { m_close.Reset(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindPartners();

    Engine::Handle<Engine::AnimationPlayer> m_animation;
    std::shared_ptr<Engine::AnimationClip> m_animationClip;
    // These five plates are switched by the flags of Show, in the same order as its parameters; a
    // plate left unset is skipped.
    Engine::Handle<TowerPlate> m_laserTowerPlate;
    Engine::Handle<TowerPlate> m_sniperTowerPlate;
    Engine::Handle<TowerPlate> m_echoSoundTowerPlate;
    Engine::Handle<TowerPlate> m_rocketTowerPlate;
    Engine::Handle<TowerPlate> m_chainsawTowerPlate;
    Engine::Handle<Engine::UI::Button> m_closeButton;
    Engine::Handle<Engine::SceneObject> m_tutorialHand;

    // Set by Show and Hide alone and independent of the animation, so it changes at once while the
    // panel may still be moving.
    bool m_isOpen = false;
    Engine::Handle<TowerSlotSelector> _towerSelector;
    Engine::Handle<TowerSlotButton> m_currentTowerSlotButton;
    Engine::Handle<AttackButtonScreen> _attackButtonScreen;
    Engine::Handle<ExitScreenButton> _exitScreenButton;
    Engine::EventSubscription m_close;
};

}  // namespace Game
