#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/GameOverScreen.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerInfoScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerPlate.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "support/LevelPlay.h"

using namespace Game;

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kSettle = 30;  // one second: past every tap cooldown

// One move of a plan: build a tower of `plate` on a site, upgrade the tower on a site (both as
// soon as the money allows), or tap an object of the level (a bridge or a ferry) at a time.
struct Move {
    enum Kind { Build, Upgrade, Tap } kind;
    int site = -1;
    std::string what;  // the shop's plate ("PlateBasic") or the spawner of what is tapped
    double at = 0;     // seconds after the level opened, for taps
};
Move BuildOn(int site, std::string plate = "PlateBasic") { return {Move::Build, site, std::move(plate), 0}; }
Move UpgradeOn(int site) { return {Move::Upgrade, site, "", 0}; }
Move TapAt(std::string spawner, double at) { return {Move::Tap, -1, std::move(spawner), at}; }

struct LevelPlan {
    std::string scene;
    int levelNumber;
    std::vector<Move> moves;
    double limit;      // seconds within which the plan wins
    double loseLimit;  // seconds within which doing nothing loses
    std::vector<Move> leastMoves = {};  // what even an idle player must do (the tutorial waits for them)
};

std::ostream& operator<<(std::ostream& out, const LevelPlan& plan) { return out << plan.scene; }

class LevelPlans : public TestSupport::LevelPlay, public ::testing::WithParamInterface<LevelPlan> {
protected:
    TowerSlotButton* Site(int index) { return Spawned("BuildSite" + std::to_string(index))->GetComponent<TowerSlotButton>(); }
    bool ScreenOpen() {
        return ObjectTracker::GetAny<TowersScreen>()->IsOpen() || ObjectTracker::GetAny<TowerInfoScreen>()->IsOpen();
    }
    int Money() { return ObjectTracker::GetAny<Currency>()->CurrentMoney(); }
    double m_retryAt = 0;

    // Tries the move now; true once it is done.
    bool TryMove(const Move& move, double t0) {
        switch (move.kind) {
        case Move::Tap:
            if (World().ScaledTime() < t0 + move.at) return false;
            LevelPlay::TapAt(WorldPixel(Spawned(move.what)->GetTransform().Position()), kSettle);
            return true;
        case Move::Build: {
            // As a player: open the shop on the site, read the price, buy or close and come back later.
            if (World().ScaledTime() < m_retryAt) return false;
            auto* shop = ObjectTracker::GetAny<TowersScreen>();
            Engine::SceneObject* offer = FindChild(shop->Owner(), move.what);
            EXPECT_NE(offer, nullptr) << move.what;
            if (!offer) return false;
            TowerSlotButton* site = Site(move.site);
            EXPECT_FALSE(site->HasTower()) << "site " << move.site;
            LevelPlay::TapAt(WorldPixel(site->GetTransform().Position()), kSettle);
            EXPECT_TRUE(shop->IsOpen()) << "a tap on site " << move.site << " opens the shop";
            if (Money() < offer->GetComponent<TowerPlate>()->TowerPrice()) {
                LevelPlay::TapAt(UiPixel(FindChild(shop->Owner(), "CloseButton")), kSettle);
                EXPECT_FALSE(shop->IsOpen());
                m_retryAt = World().ScaledTime() + 2.0;
                return false;
            }
            LevelPlay::TapAt(UiPixel(FindChild(offer, "BuyButton")), kSettle);
            EXPECT_TRUE(site->HasTower()) << move.what << " on site " << move.site;
            return true;
        }
        case Move::Upgrade: {
            TowerSlotButton* site = Site(move.site);
            const int price = site->CurrentTower()->GetTowerConfig()->UpgradePriceAt(site->CurrentTower()->CurrentLevel());
            if (price < 0 || Money() < price) return false;
            auto* info = ObjectTracker::GetAny<TowerInfoScreen>();
            const int level = site->CurrentTower()->CurrentLevel();
            LevelPlay::TapAt(WorldPixel(site->GetTransform().Position()), kSettle);
            EXPECT_TRUE(info->IsOpen());
            LevelPlay::TapAt(UiPixel(FindChild(info->Owner(), "UpgradeButton")), kSettle);
            EXPECT_EQ(site->CurrentTower()->CurrentLevel(), level + 1) << "upgrade on site " << move.site;
            if (info->IsOpen()) LevelPlay::TapAt(UiPixel(FindChild(info->Owner(), "CloseButton")), kSettle);
            return true;
        }
        }
        return false;
    }
};

TEST_P(LevelPlans, AFairPlanWinsAndTheNextLevelIsStored) {
    const LevelPlan& plan = GetParam();
    Engine::LogCapture log;
    const double t0 = Open(plan.scene, plan.levelNumber, kFrame);
    auto* won = ObjectTracker::GetAny<GameWonScreen>();
    auto* lost = ObjectTracker::GetAny<GameOverScreen>();
    Health* base = ObjectTracker::GetAny<Goal>()->GetHealth();
    size_t next = 0;
    while (!won->IsShown() && !lost->IsShown() && World().ScaledTime() < t0 + plan.limit) {
        Frame();
        while (next < plan.moves.size() && !ScreenOpen() && TryMove(plan.moves[next], t0)) ++next;
    }
    ASSERT_TRUE(won->IsShown()) << "not won in " << plan.limit << " s; base at " << base->Current() << ", "
                                << next << " of " << plan.moves.size() << " moves made";
    EXPECT_GT(base->Current(), 0.0f);

    LevelPlay::TapAt(UiPixel(Find("NextLevelButton")), 3);
    const auto stored = nlohmann::json::parse(
        Engine::KeyValueStore::Default().GetString("Game.GameProgressData_storage_$^", "{}"));
    EXPECT_EQ(stored.value("levelNumber", -1), plan.levelNumber + 1);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

TEST_P(LevelPlans, DoingNothingLosesInBoundedTime) {
    const LevelPlan& plan = GetParam();
    Engine::LogCapture log;
    const double t0 = Open(plan.scene, plan.levelNumber, kFrame);
    auto* lost = ObjectTracker::GetAny<GameOverScreen>();
    size_t next = 0;
    while (!lost->IsShown() && World().ScaledTime() < t0 + plan.loseLimit) {
        Frame();
        while (next < plan.leastMoves.size() && TryMove(plan.leastMoves[next], t0)) ++next;
    }
    EXPECT_TRUE(lost->IsShown()) << "the base still stands after " << plan.loseLimit << " s";
    EXPECT_FALSE(ObjectTracker::GetAny<GameWonScreen>()->IsShown());
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, LevelPlans,
    ::testing::Values(LevelPlan{"Tutorial1", 1,
                                {TapAt("RotatingBridge", 11), TapAt("RotatingBridge", 27), BuildOn(0), BuildOn(3),
                                 BuildOn(2), BuildOn(1)},
                                240, 240, {TapAt("RotatingBridge", 11), TapAt("RotatingBridge", 27)}}),
    [](const ::testing::TestParamInfo<LevelPlan>& info) { return info.param.scene; });

INSTANTIATE_TEST_SUITE_P(
    GeneralLevels, LevelPlans,
    ::testing::Values(
        LevelPlan{"Level1", 2, {BuildOn(1), TapAt("RotatingBridge", 20), BuildOn(2), BuildOn(4), BuildOn(0), BuildOn(3)},
                  240, 200},
        LevelPlan{"Level2", 3, {BuildOn(0), BuildOn(1), BuildOn(2), BuildOn(3), BuildOn(4)}, 300, 200},
        LevelPlan{"Level3", 4, {BuildOn(0), BuildOn(1), BuildOn(3), BuildOn(2), BuildOn(4)}, 300, 200},
        LevelPlan{"Level4", 5, {BuildOn(2), TapAt("BridgeNorth", 8), BuildOn(3), TapAt("BridgeSouth", 30), BuildOn(0),
                                BuildOn(5), BuildOn(1), BuildOn(4)},
                  360, 220},
        LevelPlan{"Level5", 6, {BuildOn(2), BuildOn(3), TapAt("Bridge", 12), BuildOn(5), BuildOn(0), BuildOn(1),
                                UpgradeOn(2), BuildOn(4), BuildOn(6)},
                  360, 220}),
    [](const ::testing::TestParamInfo<LevelPlan>& info) { return info.param.scene; });

}  // namespace
