/*
 * Polls the money on each update and rewrites the text only when the amount differs from the last
 * one shown; without a tracked currency the text stays as it is.
 */
#include "Game/Scenes/Gameplay/UI/CurrencyCounter.h"

#include <fmt/format.h>

#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void CurrencyCounter::OnStart() {
    m_currency = ObjectTracker::GetAny<Currency>();
    Refresh();
}

void CurrencyCounter::OnUpdate() { Refresh(); }

void CurrencyCounter::Refresh() {
    if (!m_currency || m_currency->CurrentMoney() == m_moneyAmountCached) return;
    m_moneyAmountCached = m_currency->CurrentMoney();
    if (m_moneyText) m_moneyText->SetText(fmt::format("{0}$", m_moneyAmountCached));
}

}  // namespace Game
