/*
 * One exit button serves both the shop and the tower info screen. OnStart finds the two, gives
 * each a reference to this button and then hides it; a click closes whichever is open.
 */
#include "Game/Scenes/Gameplay/UI/ExitScreenButton.h"

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/UI/TowerInfoScreen.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

// The click subscription is not dropped when the button is hidden, only in OnDestroy.
void ExitScreenButton::OnEnable() {
    if (_button) m_click = _button->onClick.Subscribe([this] { OnClicked(); });
}

void ExitScreenButton::OnStart() {
    if (auto* shop = ObjectTracker::GetAny<TowersScreen>()) {
        _towersScreen = shop;
        shop->SetExitScreen(this);
    }
    if (auto* info = ObjectTracker::GetAny<TowerInfoScreen>()) {
        _towerInfoScreen = info;
        info->SetExitScreen(this);
    }
    Owner()->SetActive(false);
}

void ExitScreenButton::OnDestroy() {
    m_click.Reset();
    _towersScreen.Reset();
    _towerInfoScreen.Reset();
}

void ExitScreenButton::Show() { Owner()->SetActive(true); }

// Closing one screen must not take the button away while the other is still open, so both are
// checked; a screen that was never found counts as closed.
void ExitScreenButton::HideWhenNoScreenOpen() {
    const bool shopOpen = _towersScreen && _towersScreen->IsOpen();
    const bool infoOpen = _towerInfoScreen && _towerInfoScreen->IsOpen();
    if (!shopOpen && !infoOpen) Owner()->SetActive(false);
}

void ExitScreenButton::OnClicked() {
    if (_towersScreen && _towersScreen->IsOpen()) _towersScreen->Hide();
    if (_towerInfoScreen && _towerInfoScreen->IsOpen()) _towerInfoScreen->Hide();
    Owner()->SetActive(false);
}

}  // namespace Game
