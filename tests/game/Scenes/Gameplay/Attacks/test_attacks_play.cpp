/*
 * Plays the attacks as a player would, from a tap on a plate to the robots being hit. Each test
 * opens the level, and the attack tests first wait for a robot to reach a known stretch of road,
 * then aim with taps or a drag at pixels worked out from world positions. The fixture's Frame()
 * subscribes to the health of every new robot it finds, so hits add up in one counter while the
 * tests run frames. Plate texts, screen states and that counter are then compared with what the
 * attack should have done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Game/Scenes/Gameplay/Attacks/BoulderBullet.h"
#include "Game/Scenes/Gameplay/Attacks/LaserBullet.h"
#include "Game/Scenes/Gameplay/Attacks/RocketsBullet.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonPlate.h"
#include "Game/Scenes/Gameplay/UI/BoulderAttackScreen.h"
#include "Game/Scenes/Gameplay/UI/LaserAttackScreen.h"
#include "Game/Scenes/Gameplay/UI/RocketsAttackScreen.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/LevelPlay.h"

using namespace Game;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Level1 with its attack panel, played through taps and drags at screen pixels. Every hit on a
// robot's health is counted.
class AttackPlay : public TestSupport::LevelPlay {
protected:
    // Robots appear during play, so the list is searched again after each frame. A robot is marked
    // as seen before its health is looked up, which gives it one subscription at most and keeps a
    // hit from being counted twice.
    void Frame() override {
        LevelPlay::Frame();
        for (Enemy* enemy : ObjectTracker::Get<Enemy>()) {
            Engine::SceneObject* robot = enemy->Owner();
            if (std::find(m_seen.begin(), m_seen.end(), Engine::Handle<Engine::SceneObject>(robot)) != m_seen.end())
                continue;
            m_seen.emplace_back(robot);
            if (auto* health = robot->GetComponentInChildren<Health>())
                m_damaged.push_back(health->onDamaged.Subscribe([this](float) { ++m_hits; }));
        }
    }
    // The callbacks hold `this`, so the subscriptions are dropped before the base class tears
    // down.
    void TearDown() override {
        m_damaged.clear();
        m_seen.clear();
        LevelPlay::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Rounds up to whole frames; the small slack stops a rounding error in the clock from adding
    // one more.
    void FramesFor(double seconds) {
        const double end = World().ScaledTime() + seconds;
        while (World().ScaledTime() < end - 1e-9) Frame();
    }

    Engine::SceneObject* Plate(const std::string& name) { return Find("AttackPlate" + name); }
    // A child that is not found fails the test but does not stop it: the caller gets an empty
    // string. A child that is found must carry a Text.
    std::string TextOf(Engine::SceneObject* root, const std::string& child) {
        Engine::SceneObject* found = FindChild(root, child);
        if (!found) {
            ADD_FAILURE() << "no " << child << " under " << root->Name();
            return {};
        }
        return found->GetComponent<Engine::UI::Text>()->GetText();
    }
    // The robot furthest along the road, or null.
    Engine::SceneObject* LeadRobot() {
        // Robots walk towards lower z, so the smallest z is the furthest along.
        Engine::SceneObject* lead = nullptr;
        for (Enemy* enemy : ObjectTracker::Get<Enemy>())
            if (!lead || enemy->GetTransform().Position().z < lead->GetTransform().Position().z) lead = enemy->Owner();
        return lead;
    }
    // Frames until a robot stands on the road between the two z values (x within 1 of `x`).
    Engine::SceneObject* WaitForRobotNear(float x, float zHigh, float zLow, double timeout) {
        // The robots are checked before each frame, so one already in place is returned without
        // any time passing. Both z limits are exclusive, and null comes back once `timeout`
        // seconds of scaled time have gone by.
        const double end = World().ScaledTime() + timeout;
        while (World().ScaledTime() < end) {
            for (Enemy* enemy : ObjectTracker::Get<Enemy>()) {
                const Vector3 p = enemy->GetTransform().Position();
                if (std::abs(p.x - x) < 1.0f && p.z < zHigh && p.z > zLow) return enemy->Owner();
            }
            Frame();
        }
        return nullptr;
    }
    void Press(AttackButtonType type, const std::string& name) {
        TapAt(UiPixel(FindChild(Plate(name), "AttackButton")), 2);
        (void)type;
    }

    // Handles, because robots are destroyed during play while their entries stay in the list.
    std::vector<Engine::Handle<Engine::SceneObject>> m_seen;
    std::vector<Engine::EventSubscription> m_damaged;
    // Counts damage events, not the amount of damage.
    int m_hits = 0;  // damage taken by robots
};

TEST_F(AttackPlay, EachPlateSellsUpgradesUntilItsLastLevel) {
    // Opened before the level, so that errors logged while it loads are captured too.
    Engine::LogCapture log;
    Open("Level1", 1, kFrame);
    auto* currency = ObjectTracker::GetAny<Currency>();
    auto* controller = ObjectTracker::GetAny<AttackButtonsController>();
    ASSERT_NE(controller, nullptr);
    // Has to cover four upgrades on each of the three plates, since each upgrade below is expected
    // to go through.
    currency->AddMoney(1000);
    const struct {
        const char* name;
        AttackButtonType type;
    } plates[] = {{"Boulder", AttackButtonType::Boulder}, {"Rockets", AttackButtonType::Rockets},
                  {"Laser", AttackButtonType::Laser}};
    for (const auto& p : plates) {
        SCOPED_TRACE(p.name);
        Engine::SceneObject* plate = Plate(p.name);
        auto* component = plate->GetComponent<AttackButtonPlate>();
        EXPECT_EQ(TextOf(plate, "Level"), "1");
        EXPECT_FALSE(FindChild(plate, "MaxLevel")->IsActiveSelf());
        std::string damage = TextOf(plate, "Dmg");
        // The plate counts from 1 and the controller from 0: after the first upgrade the text
        // reads "2" and the controller returns 1. Four upgrades therefore end at "5" and 4.
        for (int level = 1; level <= 4; ++level) {
            const int before = currency->CurrentMoney();
            // Read before the tap, because the price depends on the level and the tap raises it.
            const int price = component->Price();
            TapAt(UiPixel(FindChild(plate, "UpgradeButton")), 3);
            EXPECT_EQ(currency->CurrentMoney(), before - price) << "upgrade to level " << level;
            EXPECT_EQ(TextOf(plate, "Level"), std::to_string(level + 1));
            EXPECT_NE(TextOf(plate, "Dmg"), damage);
            damage = TextOf(plate, "Dmg");
            EXPECT_EQ(controller->GetAttackButtonLevel(p.type), level);
        }
        EXPECT_TRUE(FindChild(plate, "MaxLevel")->IsActiveSelf()) << "the max-level look";
        const int money = currency->CurrentMoney();
        // A fifth tap, with the plate at its last level: money and level must both stay as they
        // were.
        TapAt(UiPixel(FindChild(plate, "UpgradeButton")), 3);
        EXPECT_EQ(currency->CurrentMoney(), money) << "nothing is sold past the last level";
        EXPECT_EQ(controller->GetAttackButtonLevel(p.type), 4);
    }
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
}

TEST_F(AttackPlay, BoulderFromTheBarHitsRobotsAndTheCooldownBlocksASecondPress) {
    Engine::LogCapture log;
    Open("Level1", 1, kFrame);
    auto* screen = ObjectTracker::GetAny<BoulderAttackScreen>();
    ASSERT_NE(screen, nullptr);
    // The shot needs a target, so it waits up to 30 s for a robot at x 1.5 to 3.5 and z 6.0 to
    // 7.4.
    ASSERT_NE(WaitForRobotNear(2.5f, 7.4f, 6.0f, 30.0), nullptr);
    Engine::SceneObject* plate = Plate("Boulder");
    Press(AttackButtonType::Boulder, "Boulder");
    ASSERT_TRUE(screen->IsShown());
    Frames(10);
    TapAt(Vector2(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f), 1);
    // The countdown starts with the shot: "8s" now and "7s" after the next second.
    EXPECT_EQ(TextOf(plate, "Seconds"), "8s");
    FramesFor(1.0);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(TextOf(plate, "Seconds"), "7s");
    FramesFor(2.5);
    EXPECT_GT(m_hits, 0) << "the boulder hit a robot";
    // A press during the countdown lands on the cooldown cover.
    TapAt(UiPixel(FindChild(plate, "AttackButton")), 3);
    EXPECT_FALSE(screen->IsShown());
    // With the waits above this makes at least 1 + 2.5 + 6 = 9.5 s since the shot, more than the 8
    // s cooldown, so the cover must be gone.
    FramesFor(6.0);
    EXPECT_FALSE(FindChild(plate, "Cooldown")->IsActiveSelf());
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
}

TEST_F(AttackPlay, LaserDrawnByADragCountsItsBudgetDownAndSweepsThroughRobots) {
    Engine::LogCapture log;
    Open("Level1", 1, kFrame);
    auto* screen = ObjectTracker::GetAny<LaserAttackScreen>();
    ASSERT_NE(screen, nullptr);
    Engine::SceneObject* robot = WaitForRobotNear(2.5f, 7.4f, 6.5f, 30.0);
    ASSERT_NE(robot, nullptr);
    Press(AttackButtonType::Laser, "Laser");
    ASSERT_TRUE(screen->IsShown());
    Engine::SceneObject* amount = FindChild(Find("LaserAttackScreen"), "Amount");
    EXPECT_EQ(amount->GetComponent<Engine::UI::Text>()->GetText(), "12/12");
    // From the road ahead of the robot back past it: 16 units, more than the budget of 12.
    const float z = robot->GetTransform().Position().z;
    // The drag runs along the robot's lane and passes over the robot at its middle. Being longer
    // than the budget, it uses the budget up before the finger lifts, which is what the check on
    // the finger relies on.
    const Vector2 from = WorldPixel({2.5f, 0.6f, z - 8.0f});
    const Vector2 to = WorldPixel({2.5f, 0.6f, z + 8.0f});
    const int dragFrames = 40;
    // Only sets the drag up; the touches are played out by the frames that follow.
    Engine::TouchInput::InjectDrag(from, to, dragFrames);
    std::vector<std::string> texts;
    bool firedWithFingerDown = false;
    // The four extra frames let the end of the drag be handled before the texts are judged.
    for (int i = 0; i < dragFrames + 4; ++i) {
        Frame();
        const std::string text = amount->GetComponent<Engine::UI::Text>()->GetText();
        // Only changes are stored, so a text that stands still for several frames does not break
        // the strictly falling order checked below.
        if (texts.empty() || texts.back() != text) texts.push_back(text);
        // Taken in the same frame as the start of the laser: a touch must exist and must not be in
        // its Ended phase, otherwise the laser would have been fired by lifting the finger.
        if (screen->IsStarted() && Engine::TouchInput::TouchCount() > 0 &&
            Engine::TouchInput::GetTouch(0).phase != Engine::TouchPhase::Ended)
            firedWithFingerDown = true;
    }
    // Three entries are the least that give the loop below one pair to compare, as it leaves out
    // the last entry.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.back(), "0/12");
    // std::stoi stops at the slash, so "9/12" is read as 9.
    for (size_t i = 1; i + 1 < texts.size(); ++i)
        EXPECT_LT(std::stoi(texts[i]), std::stoi(texts[i - 1])) << "the budget only counts down";
    EXPECT_TRUE(firedWithFingerDown) << "the laser fires when the budget runs out";
    FramesFor(2.5);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_GT(m_hits, 0) << "the laser hit a robot";
    EXPECT_EQ(TextOf(Plate("Laser"), "Seconds"), "7s");
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
}

TEST_F(AttackPlay, RocketsPlacedByTapsFireOnTheLastTapAndHitRobots) {
    Engine::LogCapture log;
    Open("Level1", 1, kFrame);
    auto* screen = ObjectTracker::GetAny<RocketsAttackScreen>();
    ASSERT_NE(screen, nullptr);
    Engine::SceneObject* robot = WaitForRobotNear(2.5f, 7.4f, 6.5f, 30.0);
    ASSERT_NE(robot, nullptr);
    Press(AttackButtonType::Rockets, "Rockets");
    ASSERT_TRUE(screen->IsShown());
    Engine::SceneObject* amount = FindChild(Find("RocketsAttackScreen"), "Amount");
    EXPECT_EQ(amount->GetComponent<Engine::UI::Text>()->GetText(), "0/3");
    // The robot's position is read anew for each tap, and the target is set 1.2 units further down
    // its path. The count must rise with each tap, from "1/3" to "3/3".
    for (int i = 1; i <= 3; ++i) {
        // Ahead of the robot, where it walks while the rocket falls.
        const Vector3 at = robot ? robot->GetTransform().Position() + Vector3(0.0f, 0.0f, -1.2f) : Vector3(2.5f, 0, 5);
        TapAt(WorldPixel(at), 2);
        EXPECT_EQ(amount->GetComponent<Engine::UI::Text>()->GetText(), std::to_string(i) + "/3");
    }
    FramesFor(0.4);
    EXPECT_FALSE(screen->IsShown()) << "the last tap fired and the screen went";
    // The screen is hidden by now, so this tap on the road must leave the count at 3.
    TapAt(WorldPixel({2.5f, 0.0f, 3.0f}), 2);
    EXPECT_EQ(screen->PlacedTargets(), 3) << "taps after the salvo place nothing";
    // Leaves time for the rockets to come down and their shock waves to spread before the hits are
    // counted.
    FramesFor(2.0);
    EXPECT_GT(m_hits, 0) << "the rockets' shock waves hit a robot";
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
}

}  // namespace
