#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Startup/Preloading.h"
#include "support/ConsentTaps.h"
#include "Game/Scenes/Gameplay/Environment/RotatingPlatform.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/Towers/TowerShooting.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialController.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialFinger.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialText.h"
#include "Game/Scenes/Gameplay/UI/GameOverScreen.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlot.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "support/LevelPlay.h"

using namespace Game;

namespace {

constexpr double kFrame = 1.0 / 30.0;

// The first tutorial level played as a new player follows it: only the taps it asks for.
class TutorialPlay : public TestSupport::LevelPlay {
protected:
    TutorialController* Tutorial() { return ObjectTracker::GetAny<TutorialController>(); }
    const std::string& Caption() { return Tutorial()->Links().text->Text(); }
    bool Paused() { return ObjectTracker::GetAny<EnemySpawner>()->IsPaused(); }

    // Frames until the caption reads `text`; answers the time it took.
    double UntilCaption(const std::string& text, double limit = 60.0) {
        const double start = World().ScaledTime();
        while (Caption() != text && World().ScaledTime() < start + limit) Frame();
        EXPECT_EQ(Caption(), text);
        return World().ScaledTime() - start;
    }
    // Notes, for each of the tutorial's two towers, how many stages were left when it first had a target.
    void Frame() override {
        LevelPlay::Frame();
        TutorialController* tutorial = Tutorial();
        if (!tutorial) return;
        for (auto& [name, stagesLeft] : m_firstTarget) {
            auto* shooting = Spawned(name)->GetComponentInChildren<TowerShooting>();
            if (stagesLeft < 0 && shooting && shooting->Target())
                stagesLeft = static_cast<int>(tutorial->RemainingStages());
        }
    }
    std::vector<std::pair<std::string, int>> m_firstTarget{{"RightTower", -1}, {"LeftTower", -1}};

    // Starts the game as a new player would on a fresh data folder: the start-up scene opens the
    // first tutorial level under the legal popup, which is accepted with a tap; `whileReading`
    // runs every frame of the `readFor` seconds the player reads the terms first.
    void OpenAsNewPlayer(double readFor = 0.0, const std::function<void()>& whileReading = {}) {
        m_test = std::make_unique<TestSupport::TestWorld>(kFrame);
        Preloading::BeforeSceneLoad();
        ASSERT_NE(TestSupport::ConsentCanvas(), nullptr) << "a fresh folder shows the legal popup";
        Engine::SceneManager::LoadAsync(0, Engine::LoadSceneMode::Single);
        for (int i = 0; i < 600 && !Tutorial(); ++i) Frame();
        ASSERT_NE(Tutorial(), nullptr) << "the start-up scene opened the tutorial";
        EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Tutorial1");
        for (const double until = World().ScaledTime() + readFor; World().ScaledTime() < until;) {
            Frame();
            if (whileReading) whileReading();
        }
        bool tapped = false;
        for (int i = 0; i < 120 && !tapped; ++i) {
            Frame();
            tapped = TestSupport::TapConsentButton("AcceptButton");
        }
        ASSERT_TRUE(tapped) << "the legal popup has its accept button";
        for (int i = 0; i < 60 && TestSupport::ConsentCanvas(); ++i) Frame();
        EXPECT_EQ(TestSupport::ConsentCanvas(), nullptr) << "accepted and closed";
    }

    void TapBridge() {
        Engine::SceneObject* bridge = Tutorial()->Links().bridge.Get();
        TapAt(WorldPixel(bridge->GetTransform().Position()), 1);
    }
};

TEST_F(TutorialPlay, ANewPlayerTurnsTheBridgeTwiceBuysACardAndTheLevelGoesOn) {
    Engine::LogCapture log;
    OpenAsNewPlayer();
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_EQ(Tutorial()->Links().Missing(), "") << "every link set";
    Engine::SceneObject* counter = Tutorial()->Links().wavesCounter.Get();
    EXPECT_FALSE(counter->IsActiveSelf()) << "the wave counter waits for the end of the tutorial";

    UntilCaption("Enemies appear from the portal", 4.0);
    UntilCaption("Don't let them reach your base!");
    UntilCaption("Rotate the bridge, to make enemies path longer");
    EXPECT_TRUE(Paused());
    TutorialFinger* hand = Tutorial()->Links().finger.Get();
    EXPECT_EQ(hand->Target(), Tutorial()->Links().bridge.Get());
    for (int i = 0; i < 75 && !hand->IsVisible(); ++i) Frame();
    EXPECT_TRUE(hand->IsVisible()) << "the hand shows the tap";

    // The robots walked the short way; none came near the base yet.
    auto* bridge = Spawned("RotatingBridge")->GetComponent<RotatingPlatform>();
    TapBridge();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(bridge->CurrentAngleIndex(), 1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(hand->IsVisible());

    UntilCaption("Towers only shoot when they are on the path from portal to the base");
    UntilCaption("Rotate the bridge again to enable left tower");
    EXPECT_TRUE(Paused());
    TapBridge();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(bridge->CurrentAngleIndex(), 0);
    EXPECT_FALSE(Paused());

    UntilCaption("You've earned some gold");
    // The right tower only aimed once the first turn sent the robots round its road.
    EXPECT_GE(m_firstTarget[0].second, 0) << "the right tower never aimed";
    EXPECT_LT(m_firstTarget[0].second, 8);
    EXPECT_LT(m_firstTarget[1].second, 0) << "the left tower aimed before the robots came back";
    auto* currency = ObjectTracker::GetAny<Currency>();
    EXPECT_GT(currency->CurrentMoney(), 10) << "kills paid";

    // The buy stage: the hand points at the card panel's buy button; a bought card doesn't end the stage.
    while (Tutorial()->RemainingStages() > 1) Frame();
    const double buyStart = World().ScaledTime();
    UntilCaption("Let's buy a new tower");
    EXPECT_TRUE(Paused());
    Engine::SceneObject* buy = Tutorial()->Links().buyButton.Get();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->Name(), "CardBuyButton") << "the card panel's buy button";
    EXPECT_EQ(hand->Target(), buy);
    for (int i = 0; i < 75 && !hand->IsVisible(); ++i) Frame();
    EXPECT_TRUE(hand->IsVisible()) << "the hand shows where to tap";
    auto cards = [] {
        int count = 0;
        for (TowerCardSlot* slot : ObjectTracker::Get<TowerCardSlot>()) count += slot->IsEmpty() ? 0 : 1;
        return count;
    };
    const int cardsBefore = cards();
    TapAt(UiPixel(buy), 30);
    EXPECT_EQ(cards(), cardsBefore + 1) << "a card appeared";
    EXPECT_EQ(Caption(), "Let's buy a new tower") << "the stage runs its 20 s";
    EXPECT_TRUE(Paused());

    while (Tutorial()->RemainingStages() > 0 && World().ScaledTime() < buyStart + 40.0) Frame();
    EXPECT_EQ(Tutorial()->RemainingStages(), 0u);
    EXPECT_NEAR(World().ScaledTime() - buyStart, 20.0, 1.5 * kFrame) << "20 s after the stage started";
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_TRUE(counter->IsActiveSelf()) << "the wave counter shows";
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Caption(), "");
    EXPECT_FALSE(hand->IsVisible());

    // The second turn sent the next robots down the middle, past the left tower.
    for (int i = 0; i < 30 * 20 && m_firstTarget[1].second < 0; ++i) Frame();
    EXPECT_GE(m_firstTarget[1].second, 0) << "the left tower never aimed";

    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

TEST_F(TutorialPlay, TheTutorialWaitsWhileTheNewPlayerReadsTheTerms) {
    Engine::LogCapture log;
    int frames = 0;
    int robots = 0;
    OpenAsNewPlayer(20.0, [&] {
        ++frames;
        EXPECT_TRUE(Tutorial()->IsWaitingForConsent());
        EXPECT_EQ(Caption(), "");
        robots = std::max(robots, ObjectTracker::Count<Enemy>());
    });
    EXPECT_GT(frames, 0);
    EXPECT_EQ(robots, 0) << "no robot came under the popup";
    EXPECT_EQ(Tutorial()->RemainingStages(), 10u);

    // Accepted: the first caption fades in and stays its full 4.5 s, and the robots come.
    Frame();
    EXPECT_FALSE(Tutorial()->IsWaitingForConsent());
    EXPECT_FALSE(ObjectTracker::GetAny<GameplaySceneController>()->AreWavesHeld());
    UntilCaption("Enemies appear from the portal", 0.5);
    const double shown = World().ScaledTime();
    for (int i = 0; i < 30 && Tutorial()->Links().text->Alpha() < 1.0f; ++i) Frame();
    EXPECT_FLOAT_EQ(Tutorial()->Links().text->Alpha(), 1.0f) << "shown in full";
    UntilCaption("Don't let them reach your base!");
    EXPECT_GE(World().ScaledTime() - shown, 4.5);
    for (int i = 0; i < 30 * 5 && ObjectTracker::Count<Enemy>() == 0; ++i) Frame();
    EXPECT_GT(ObjectTracker::Count<Enemy>(), 0) << "the first wave came";
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
}

}  // namespace
