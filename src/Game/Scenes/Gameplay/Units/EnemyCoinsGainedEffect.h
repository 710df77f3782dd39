#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Render/WorldText.h"

namespace Game {

// Floating text of the coins an enemy paid, shown where it died.
class EnemyCoinsGainedEffect : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.EnemyCoinsGainedEffect";

    void Init(int moneyValue);

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_moneyValueText", m_moneyValueText);
    }

private:
    Engine::Handle<Engine::WorldText> m_moneyValueText;
};

}  // namespace Game
