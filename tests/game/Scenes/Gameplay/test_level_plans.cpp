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
#include "Game/Scenes/Gameplay/UI/AimingScreen.h"
#include "Game/Scenes/Gameplay/UI/GameOverScreen.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerInfoScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerPlate.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "support/LevelPlay.h"

using namespace Game;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kSettle = 30;  // one second: past every tap cooldown

// One move of a plan: build a tower of `plate` on a site, upgrade the tower on a site (both as
// soon as the money allows), tap an object of the level (a bridge or a ferry) at a time, or fire a
// special attack from its plate at the robots once the time has come and they are in reach.
struct Move {
    enum Kind { Build, Upgrade, Tap, Attack } kind;
    int site = -1;
    std::string what;  // the shop's plate ("PlateBasic"), the spawner of what is tapped, the attack
    double at = 0;     // seconds after the level opened, for taps and attacks
};
Move BuildOn(int site, std::string plate = "PlateBasic") { return {Move::Build, site, std::move(plate), 0}; }
Move UpgradeOn(int site) { return {Move::Upgrade, site, "", 0}; }
Move TapAt(std::string spawner, double at) { return {Move::Tap, -1, std::move(spawner), at}; }
// "Boulder", "Rockets" or "Laser".
Move Fire(std::string attack, double at) { return {Move::Attack, -1, std::move(attack), at}; }

struct LevelPlan {
    std::string scene;
    int levelNumber;
    std::vector<Move> moves;
    double limit;      // seconds within which the plan wins
    double loseLimit;  // seconds within which doing nothing loses
    std::vector<Move> leastMoves = {};  // what even an idle player must do (the tutorial waits for them)
    std::vector<Move> attacks = {};     // fired besides the moves, each in turn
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

    // The robot nearest the base among those a player sees clear of the HUD bars, or null.
    Enemy* RobotInView() {
        const Vector2 band = FreeRows();
        const Vector3 base = ObjectTracker::GetAny<Goal>()->GetTransform().Position();
        Enemy* nearest = nullptr;
        float best = 0.0f;
        for (Enemy* robot : ObjectTracker::Get<Enemy>()) {
            const Vector3 at = robot->GetTransform().Position();
            const Vector2 pixel = WorldPixel(at);
            if (pixel.y < band.x + 40.0f || pixel.y > band.y - 40.0f || !OnScreen(pixel)) continue;
            const float distance = glm::distance(at, base);
            if (!nearest || distance < best) nearest = robot, best = distance;
        }
        return nearest;
    }
    // A robot on the boulder's lane: within a unit of the line it rolls down, 1 to 6 units ahead.
    static bool OnBoulderLane(Enemy* robot) {
        const Engine::Transform& launch = Spawned("Attacks")->GetTransform();
        Vector3 ahead = robot->GetTransform().Position() - launch.Position();
        Vector3 lane = launch.Forward();
        ahead.y = lane.y = 0.0f;
        lane = glm::normalize(lane);
        const float along = glm::dot(ahead, lane);
        return along > 1.0f && along < 6.0f && glm::length(ahead - along * lane) < 1.0f;
    }
    // Presses the attack's plate and aims on its screen as a player: the boulder's bar stopped when
    // a robot walks its lane, rockets tapped onto the lead robot, the laser drawn along its road.
    bool FireAttack(const std::string& attack) {
        Engine::SceneObject* plate = Find("AttackPlate" + attack);
        if (FindChild(plate, "Cooldown")->IsActiveSelf()) return false;
        Enemy* robot = RobotInView();
        if (attack == "Boulder") {
            robot = nullptr;
            for (Enemy* candidate : ObjectTracker::Get<Enemy>())
                if (OnBoulderLane(candidate)) robot = candidate;
        }
        if (!robot) return false;
        const Engine::Handle<Engine::SceneObject> target(robot->Owner());
        LevelPlay::TapAt(UiPixel(FindChild(plate, "AttackButton")), 2);
        auto* screen = Find(attack + "AttackScreen")->GetComponentInChildren<AimingScreen>(true);
        EXPECT_TRUE(screen && screen->IsShown()) << "the " << attack << " plate opens its aiming screen";
        if (!screen) return true;
        // Where the robot is, or was last seen.
        Vector3 seen = target->GetTransform().Position();
        auto targetAt = [&] { return target ? (seen = target->GetTransform().Position()) : seen; };
        if (attack == "Boulder") {
            for (int i = 0; i < 10; ++i) Frame();
            LevelPlay::TapAt(Vector2(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f), 1);
        } else if (attack == "Rockets") {
            for (int i = 0; i < 8 && screen->IsShown(); ++i) LevelPlay::TapAt(WorldPixel(targetAt()), 2);
        } else {
            // Along the robot's way: where it was a moment ago to where it goes.
            const Vector3 from = targetAt();
            for (int i = 0; i < 3; ++i) Frame();
            Vector3 way = targetAt() - from;
            way.y = 0.0f;
            way = glm::length(way) > 1e-4f ? glm::normalize(way) : Vector3(0.0f, 0.0f, -1.0f);
            const Vector3 at = targetAt() + Vector3(0.0f, 0.6f, 0.0f);
            Engine::TouchInput::InjectDrag(WorldPixel(at - 4.0f * way), WorldPixel(at + 4.0f * way), 30);
            for (int i = 0; i < 34; ++i) Frame();
        }
        for (int i = 0; i < 90 && screen->IsShown(); ++i) Frame();
        EXPECT_FALSE(screen->IsShown()) << attack << " fired and its screen went";
        EXPECT_TRUE(FindChild(plate, "Cooldown")->IsActiveSelf()) << attack << " cools down after firing";
        return true;
    }

    // Tries the move now; true once it is done.
    bool TryMove(const Move& move, double t0) {
        switch (move.kind) {
        case Move::Attack:
            return World().ScaledTime() >= t0 + move.at && FireAttack(move.what);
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
    size_t next = 0, nextAttack = 0;
    while (!won->IsShown() && !lost->IsShown() && World().ScaledTime() < t0 + plan.limit) {
        Frame();
        while (next < plan.moves.size() && !ScreenOpen() && TryMove(plan.moves[next], t0)) ++next;
        while (nextAttack < plan.attacks.size() && !ScreenOpen() && TryMove(plan.attacks[nextAttack], t0)) ++nextAttack;
    }
    ASSERT_TRUE(won->IsShown()) << "not won in " << plan.limit << " s; base at " << base->Current() << ", "
                                << next << " of " << plan.moves.size() << " moves made";
    EXPECT_GT(base->Current(), 0.0f);
    EXPECT_EQ(nextAttack, plan.attacks.size()) << "every attack of the plan fired";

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
        LevelPlan{"Level3", 4, {BuildOn(0), BuildOn(1), BuildOn(3), BuildOn(2), BuildOn(4)}, 300, 200, {},
                  {Fire("Boulder", 15), Fire("Boulder", 40)}},
        LevelPlan{"Level4", 5, {BuildOn(2), TapAt("BridgeNorth", 8), BuildOn(3), TapAt("BridgeSouth", 30), BuildOn(0),
                                BuildOn(5), BuildOn(1), BuildOn(4)},
                  360, 220, {}, {Fire("Rockets", 30), Fire("Rockets", 90)}},
        LevelPlan{"Level5", 6, {BuildOn(2), BuildOn(3), TapAt("Bridge", 12), BuildOn(5), BuildOn(0), BuildOn(1),
                                UpgradeOn(2), BuildOn(4), BuildOn(6)},
                  360, 220, {}, {Fire("Laser", 20), Fire("Boulder", 35), Fire("Rockets", 50)}}),
    [](const ::testing::TestParamInfo<LevelPlan>& info) { return info.param.scene; });

}  // namespace
