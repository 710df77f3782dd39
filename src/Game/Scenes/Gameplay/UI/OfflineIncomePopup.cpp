/*
 * Offers the player a sum of money on a panel and holds the enemy spawners until it is accepted.
 * Show stores the amount and the wave number, and GiveMoneyAndContinue reads both back, so Show
 * has to come first. Hide on its own neither pays nor restarts the spawners.
 */
#include "Game/Scenes/Gameplay/UI/OfflineIncomePopup.h"

#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"

#include <fmt/format.h>

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/UI/ScreenHelpers.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void OfflineIncomePopup::OnCreate() { ObjectTrackerExtensions::Track<OfflineIncomePopup>(this); }

bool OfflineIncomePopup::IsShown() const { return m_animation && m_animation->Owner()->IsActiveSelf(); }

void OfflineIncomePopup::Show(int moneyValue, int waveNumber) {
    ScreenPanel::Show(m_animation, m_animationClip);
    if (m_moneyText) m_moneyText->SetText(fmt::format("{0}$", moneyValue));
    m_moneyToGive = moneyValue;
    m_waveNumber = waveNumber;
    ScreenHelpers::StopSpawners();
}

void OfflineIncomePopup::Hide() { ScreenPanel::Hide(m_animation); }

void OfflineIncomePopup::GiveMoneyAndContinue() {
    Currency* currency = nullptr;
    // With no Currency tracked the payment is skipped, but the waves still restart and the panel
    // still closes.
    if (ObjectTracker::TryGetAny<Currency>(currency)) currency->AddMoney(m_moneyToGive);
    ScreenHelpers::RestartSpawners(m_waveNumber);
    Hide();
}

}  // namespace Game
