/*
 * Makes the interface components, one asset type and a set of callable methods known to a
 * component registry. A type is registered first and its methods follow, bound to text names.
 * Components that subscribe to their own buttons in code, such as the settings and legal page
 * buttons, are registered without methods.
 */
#include "Game/Scenes/Gameplay/UI/RegisterHudTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/UI/CurrencyCounter.h"
#include "Game/Scenes/Gameplay/UI/DamageFeedback.h"
#include "Game/Scenes/Gameplay/UI/DeathWaveCounter.h"
#include "Game/Scenes/Gameplay/UI/GameOverScreen.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/UI/GoalHPCounter.h"
#include "Game/Scenes/Gameplay/UI/LegalPages.h"
#include "Game/Scenes/Gameplay/UI/LevelNumber.h"
#include "Game/Scenes/Gameplay/UI/OfflineIncomePopup.h"
#include "Game/Scenes/Gameplay/UI/SettingsScreen.h"
#include "Game/Scenes/Gameplay/UI/WaveCounter.h"
#include "Game/Visuals/SimpleButtonFeedbacks.h"
#include "Game/Visuals/SpriteSequenceAnimation.h"
#include "Game/Visuals/StarShine.h"

namespace Game {

void RegisterHudTypes(Engine::ComponentRegistry& registry) {
    registry.Register<WaveCounter>();
    registry.Register<CurrencyCounter>();
    registry.Register<LevelNumber>();
    registry.Register<GoalHPCounter>();
    registry.Register<DamageFeedback>();
    registry.Register<DeathWaveCounter>();

    registry.Register<GameOverScreen>();
    // The text name is separate from the C++ member: renaming the function does not change the
    // string, so whatever looks the method up by name keeps depending on this spelling.
    registry.Method<GameOverScreen>("Show", &GameOverScreen::Show);
    registry.Method<GameOverScreen>("Hide", &GameOverScreen::Hide);
    registry.Method<GameOverScreen>("RestartLostWave", &GameOverScreen::RestartLostWave);

    registry.Register<GameWonScreen>();
    registry.Method<GameWonScreen>("Show", &GameWonScreen::Show);
    registry.Method<GameWonScreen>("Hide", &GameWonScreen::Hide);
    registry.Method<GameWonScreen>("LaunchNextLevel", &GameWonScreen::LaunchNextLevel);

    registry.Register<OfflineIncomePopup>();
    // Show is not bound here: it takes an amount and a wave number, unlike the two methods below,
    // which take no arguments.
    registry.Method<OfflineIncomePopup>("Hide", &OfflineIncomePopup::Hide);
    registry.Method<OfflineIncomePopup>("GiveMoneyAndContinue", &OfflineIncomePopup::GiveMoneyAndContinue);

    registry.Register<SettingsScreen>();
    registry.Method<SettingsScreen>("Show", &SettingsScreen::Show);
    registry.Method<SettingsScreen>("Hide", &SettingsScreen::Hide);
    registry.Register<SettingsButton>();
    registry.Register<PrivacyPolicyButton>();
    registry.Register<TermsOfServiceButton>();
    // Registered as an asset because it derives from Engine::Asset; both legal page buttons above
    // hold a shared pointer to it.
    registry.RegisterAsset<LegalPagesConfig>();

    registry.Register<StarShine>();
    registry.Register<SimpleButtonFeedbacks>();
    registry.Method<SimpleButtonFeedbacks>("OnPressed", &SimpleButtonFeedbacks::OnPressed);
    registry.Method<SimpleButtonFeedbacks>("OnReleased", &SimpleButtonFeedbacks::OnReleased);
    registry.Register<SpriteSequenceAnimation>();
    // A separate type from the one above, so it needs its own registration.
    registry.Register<SpriteSequenceAnimationUi>();
}

}  // namespace Game
