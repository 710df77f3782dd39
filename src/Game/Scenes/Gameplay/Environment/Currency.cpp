/*
 * Holds a money balance that starts at its initial value; spending and adding both report through
 * Announce.
 */
#include "Game/Scenes/Gameplay/Environment/Currency.h"

#include <algorithm>
#include <limits>

#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

void Currency::OnCreate() {
    ObjectTrackerExtensions::Track<Currency>(this);
    m_currentMoney = m_initialMoney;
}

bool Currency::TryToSpend(int moneyAmount) {
    // A refusal changes nothing and announces nothing.
    if (m_currentMoney < moneyAmount) return false;
    m_currentMoney -= moneyAmount;
    Announce();
    return true;
}

void Currency::AddMoney(int moneyAmount) {
    // Summed in a wider type, then clamped: 2147483000 plus 1000 stops at 2147483647 instead of
    // overflowing.
    const long long sum = static_cast<long long>(m_currentMoney) + moneyAmount;
    m_currentMoney = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    Announce();
}

void Currency::Announce() {
    // The bus is optional; the component's own event is raised either way.
    if (auto* eventBus = Services::Get<IEventBus>()) eventBus->Post(OnChanged{});
    CurrencyChanged.Raise();
}

}  // namespace Game
