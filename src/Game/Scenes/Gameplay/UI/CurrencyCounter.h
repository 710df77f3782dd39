/*
 * Declares a money label that finds the currency on start and remembers the amount it last wrote.
 */
#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"

namespace Game {

// Shows the level's money as "N$".
class CurrencyCounter : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.CurrencyCounter";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_moneyText", m_moneyText);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Refresh();

    Engine::Handle<Engine::UI::Text> m_moneyText;
    Engine::Handle<Currency> m_currency;
    // Starts at -1 so that a first amount of 0 still counts as a change and gets written.
    int m_moneyAmountCached = -1;
};

}  // namespace Game
