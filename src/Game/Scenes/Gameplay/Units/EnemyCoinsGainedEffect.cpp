/*
 * Shows the paid amount followed by a dollar sign: 5 becomes "5$".
 */
#include "Game/Scenes/Gameplay/Units/EnemyCoinsGainedEffect.h"

#include <fmt/format.h>

namespace Game {

void EnemyCoinsGainedEffect::Init(int moneyValue) {
    if (m_moneyValueText) m_moneyValueText->text = fmt::format("{0}$", moneyValue);
}

}  // namespace Game
