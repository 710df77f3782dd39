#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"

namespace Game {

// The level's money. Every change is posted as Currency::OnChanged and raised as CurrencyChanged.
class Currency : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.Currency";

    struct OnChanged {};

    Engine::Event<> CurrencyChanged;

    int CurrentMoney() const { return m_currentMoney; }
    void SetCurrentMoney(int value) { m_currentMoney = value; }

    bool TryToSpend(int moneyAmount);
    bool HasEnough(int moneyAmount) const { return m_currentMoney >= moneyAmount; }
    // Saturates at the int range.
    void AddMoney(int moneyAmount);
    // No announcement.
    void OverrideMoney(int moneyAmount) { m_currentMoney = moneyAmount; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_initialMoney", m_initialMoney);
    }

protected:
    void OnCreate() override;

private:
    void Announce();

    int m_initialMoney = 10;
    int m_currentMoney = 0;
};

}  // namespace Game
