/*
 * Checks the timing, budgets and fire-once rules of the rockets, laser, boulder and button plates
 * against exact numbers. The fixture opens a level and finds the controller, through which the
 * rocket and boulder attacks are reached; the laser and the screens are looked up in the level
 * itself. Time is moved on by running frames, and the results are read from the objects, their
 * texts, the log and the children of the bullet container. The salvo test and the test without a
 * configuration change shared settings and put them back at their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Game/Scenes/Gameplay/Attacks/BoulderBullet.h"
#include "Game/Scenes/Gameplay/Attacks/LaserBullet.h"
#include "Game/Scenes/Gameplay/Attacks/RocketsBullet.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonPlate.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonScreen.h"
#include "Game/Scenes/Gameplay/UI/BoulderAttackScreen.h"
#include "Game/Scenes/Gameplay/UI/LaserAttackScreen.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/FieldSetter.h"
#include "support/LevelPlay.h"

using namespace Game;
using Engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The attacks' rules in a shipped level, driven through their own calls.
class AttackRules : public TestSupport::LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        Open("Level1", 1, kFrame);
        m_controller = ObjectTracker::GetAny<AttackButtonsController>();
        ASSERT_NE(m_controller, nullptr);
    }
    // Runs whole frames until the scaled clock has moved on by at least `seconds`. The 1e-9 slack
    // keeps rounding in the summed steps from costing one extra frame.
    void FramesFor(double seconds) {
        const double end = World().ScaledTime() + seconds;
        while (World().ScaledTime() < end - 1e-9) Frame();
    }
    // Counts only living children, so an object already destroyed but still listed under the
    // container does not raise the number.
    int ChildrenNamed(const std::string& name) {
        Engine::Transform* container = BulletContainer::Parent();
        int count = 0;
        for (int i = 0; i < container->ChildCount(); ++i) {
            Engine::SceneObject* child = container->Child(i)->Owner();
            if (child->Name() == name && Engine::Object::IsAlive(child)) ++count;
        }
        return count;
    }

    AttackButtonsController* m_controller = nullptr;
};

TEST_F(AttackRules, LevelsStartAtZeroAndRiseOnePerUpgrade) {
    EXPECT_EQ(m_controller->GetAttackButtonLevel(AttackButtonType::Rockets), 0);
    m_controller->UpgradeAttackButtonLevel(AttackButtonType::Rockets);
    m_controller->UpgradeAttackButtonLevel(AttackButtonType::Rockets);
    EXPECT_EQ(m_controller->GetAttackButtonLevel(AttackButtonType::Rockets), 2);
    EXPECT_EQ(m_controller->GetAttackButtonLevel(AttackButtonType::Laser), 0);
}

TEST_F(AttackRules, LaserBudgetCountsDownAndFiresWithTheFingerDown) {
    auto* screen = ObjectTracker::GetAny<LaserAttackScreen>();
    auto config = std::make_shared<LaserAttackButtonConfig>();
    // One entry means only level 0 exists, and its length of 10 is the whole budget, shown as
    // "10/10".
    config->laserLenghtPerLevel = {10.0f};
    screen->Show(config, 0);
    Engine::UI::Text* amount = FindChild(Find("LaserAttackScreen"), "Amount")->GetComponent<Engine::UI::Text>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetText(), "10/10");
    const Vector3 start{2.5f, 0.6f, 8.0f};
    screen->AddPoint(start);
    screen->AddPoint(start + Vector3(0, 0, -0.3f));  // within the minimum distance: not taken
    EXPECT_EQ(screen->Points().size(), 1u);
    const char* texts[] = {"6/10", "2/10", "0/10"};
    // Each point lies 4 units past the last one, so the budget goes 10, 6, 2 and then 0, not -2.
    // The laser must start on the third step, when the budget is used up, and not before.
    for (int i = 1; i <= 3; ++i) {
        screen->AddPoint(start + Vector3(0, 0, -4.0f * i));
        EXPECT_EQ(amount->GetText(), texts[i - 1]);
        EXPECT_EQ(screen->IsStarted(), i == 3);
    }
    // The start and three steps make four points. The path is 12 units long on a budget of 10,
    // because the last point is not cut back to the 2 units that were left.
    EXPECT_EQ(screen->Points().size(), 4u) << "the point that overshoots stays whole";
    auto* laser = Find("Laser")->GetComponent<LaserBullet>();
    EXPECT_TRUE(laser->Owner()->IsActiveSelf()) << "fired while the finger is still down";
}

TEST_F(AttackRules, LaserInitDuringASweepLeavesOneSweepAndAnEmptyPathIsIgnored) {
    auto* laser = Find("Laser")->GetComponent<LaserBullet>();
    // Ten units at speed 10 take 1 s, so after 0.5 s this sweep is still halfway along when the
    // next Init comes.
    laser->Init({{0, 0.6f, 0}, {0, 0.6f, 10}}, 1, 0, 10, 1);
    FramesFor(0.5);
    ASSERT_TRUE(laser->IsSweeping());
    // The new path lies at x = -2 and the old one at x = 0, so a leftover first sweep would show
    // up as a wrong x.
    laser->Init({{-2, 0.6f, 0}, {-2, 0.6f, 5}}, 1, 0, 10, 1);  // 0.5 s long
    FramesFor(0.25);
    EXPECT_NEAR(laser->GetTransform().Position().x, -2.0f, 1e-4f) << "only the new sweep moves the laser";
    // 0.25 + 0.35 = 0.6 s, which is past the end of the 0.5 s sweep. The laser must be off and
    // left standing at the path's last point.
    FramesFor(0.35);
    EXPECT_FALSE(laser->Owner()->IsActiveSelf());
    EXPECT_NEAR(laser->GetTransform().Position().z, 5.0f, 1e-4f);

    // Capturing starts only here, so the one error counted below comes from the empty path.
    Engine::LogCapture log;
    laser->Init({}, 1, 0, 10, 1);
    EXPECT_EQ(log.Count("LaserBullet", Engine::LogLevel::Error), 1);
    EXPECT_FALSE(laser->Owner()->IsActiveSelf());

    laser->Init({{1, 0.6f, 1}}, 1, 0, 10, 1);  // one point: shown there, off at once
    EXPECT_FALSE(laser->Owner()->IsActiveSelf());
    EXPECT_NEAR(laser->GetTransform().Position().x, 1.0f, 1e-4f);
}

TEST_F(AttackRules, SalvoFiresOnTheDelayAndDropsOnlyItsOwnMarkers) {
    auto* rockets = m_controller->rocketsActionableAttack.Get();
    ASSERT_NE(rockets->Config(), nullptr);
    const float delay = rockets->Config()->delayBetweenRockets;
    // A delay of 0.5 s puts the launches at 0, 0.5 and 1.0 s, far enough apart to be told from
    // each other within the 0.025 s tolerance. The former value is written back at the end.
    rockets->Config()->delayBetweenRockets = 0.5f;
    std::vector<Engine::Handle<Engine::SceneObject>> markers;
    for (int i = 0; i < 3; ++i) {
        markers.emplace_back(World().CreateObject("Marker"));
        markers.back()->GetTransform().SetPosition({-2.0f + 2.0f * i, 0.6f, 0.0f});
        rockets->SetTarget(markers.back().Get());
    }
    const double t0 = World().ScaledTime();
    rockets->Attack();
    // Placed after Attack(), while the salvo is still firing, so it must neither draw a rocket nor
    // be removed with the first three markers.
    Engine::Handle<Engine::SceneObject> later(World().CreateObject("NextSalvoMarker"));
    rockets->SetTarget(later.Get());
    // When each rocket appeared and each marker went, from the salvo's start.
    std::vector<Engine::Handle<Engine::SceneObject>> seen;
    // -1 stands for "not gone yet", so only the first frame in which a marker is missing is
    // recorded.
    std::vector<double> fired, gone(3, -1.0);
    // Notes each rocket once, the first time it is found under the container, and each marker when
    // its handle turns empty. Handles are kept rather than pointers because the objects may be
    // destroyed between two looks.
    auto observe = [&] {
        Engine::Transform* container = BulletContainer::Parent();
        for (int i = 0; i < container->ChildCount(); ++i) {
            Engine::SceneObject* child = container->Child(i)->Owner();
            if (child->Name() != "AttackRocket") continue;
            if (std::find(seen.begin(), seen.end(), Engine::Handle<Engine::SceneObject>(child)) != seen.end()) continue;
            seen.emplace_back(child);
            fired.push_back(World().ScaledTime() - t0);
        }
        for (size_t i = 0; i < markers.size(); ++i)
            if (!markers[i] && gone[i] < 0) gone[i] = World().ScaledTime() - t0;
    };
    // The first rocket is due at 0 s, so it has to be looked for before any frame runs.
    observe();
    // The last marker is due to go at 1.0 + 1.2 = 2.2 s, which 2.5 s covers.
    while (World().ScaledTime() - t0 < 2.5) {
        Frame();
        observe();
    }
    const double firedAt[] = {0.0, 0.5, 1.0};
    ASSERT_EQ(fired.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(fired[i], firedAt[i], 1.5 * kFrame) << "rocket " << i;
        // A marker outlives the launch of its rocket by 1.2 s, so the three go at 1.2, 1.7 and 2.2
        // s, not all together.
        EXPECT_NEAR(gone[i], firedAt[i] + 1.2, 1.5 * kFrame) << "marker " << i;
    }
    EXPECT_TRUE(later) << "a marker placed for the next salvo stays";
    ASSERT_EQ(rockets->Targets().size(), 1u);
    EXPECT_EQ(rockets->Targets()[0].Get(), later.Get());
    rockets->Config()->delayBetweenRockets = delay;
}

TEST_F(AttackRules, BoulderDissolvesAfterItsLifetimeAndGoesHalfASecondLater) {
    auto* boulderAttack = m_controller->boulderActionableAttack.Get();
    ASSERT_NE(boulderAttack->Config(), nullptr);
    const float lifetime = boulderAttack->Config()->LifeTimeAt(0);
    boulderAttack->Attack(0.0f);
    // Attack() is not asked for the boulder it made; the container's last child is taken, which
    // relies on a new bullet being added at the end.
    BoulderBullet* boulder = BulletContainer::Parent()->Child(BulletContainer::Parent()->ChildCount() - 1)
                                 ->Owner()->GetComponent<BoulderBullet>();
    ASSERT_NE(boulder, nullptr);
    // The boulder is destroyed during the test, so its end is read from a handle and not from the
    // `boulder` pointer.
    Engine::Handle<Engine::SceneObject> object(boulder->Owner());
    FramesFor(lifetime - 0.05);
    EXPECT_FLOAT_EQ(boulder->DissolveAmount(), 0.0f);
    // This is now 0.25 s past the lifetime, half of the 0.5 s dissolve, so the amount should be
    // near 0.5. The next wait reaches 0.6 s past it, when the object must be gone.
    FramesFor(0.3);
    EXPECT_GT(boulder->DissolveAmount(), 0.3f);
    EXPECT_LT(boulder->DissolveAmount(), 0.7f);
    EXPECT_TRUE(object);
    FramesFor(0.35);
    EXPECT_FALSE(object) << "gone 0.5 s after the lifetime";
}

TEST_F(AttackRules, CustomPositionModeFiresOnceUntilTheScreenHides) {
    auto* screen = ObjectTracker::GetAny<BoulderAttackScreen>();
    // The field is set by its name, so the result is asserted: without the mode switched on, the
    // presses below would test something else.
    ASSERT_TRUE(TestSupport::SetField(*screen, "_shouldUseCustomSpawnPosition", true));
    auto config = m_controller->boulderActionableAttack->Config();
    screen->Show(config);
    // Boulders are compared with this count, so any already in the container do not matter.
    const int before = ChildrenNamed("Boulder");
    const Engine::Vector2 ground = WorldPixel({-2.5f, 0.0f, 3.0f});
    Engine::UI::PointerEventData press;
    press.position = ground;
    screen->OnPointerDown(press);
    EXPECT_EQ(ChildrenNamed("Boulder"), before + 1);
    EXPECT_TRUE(screen->IsInProgress());
    screen->OnPointerDown(press);  // the marker still lives
    EXPECT_EQ(ChildrenNamed("Boulder"), before + 1) << "no free boulder";
    FramesFor(0.4);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_FALSE(screen->IsInProgress());
}

TEST_F(AttackRules, AHiddenAndReShownPlateResumesItsCooldown) {
    auto* panel = ObjectTracker::GetAny<AttackButtonScreen>();
    Engine::SceneObject* plateObject = Find("AttackPlateRockets");
    auto* plate = plateObject->GetComponent<AttackButtonPlate>();
    TapAt(UiPixel(FindChild(plateObject, "AttackButton")), 2);
    ASSERT_GT(plate->CurrentSeconds(), 0);
    const int cooldown = plate->CurrentSeconds();
    FramesFor(2.0);
    panel->Hide();
    FramesFor(1.0);
    panel->Show();
    Frame();
    EXPECT_TRUE(FindChild(plateObject, "Cooldown")->IsActiveSelf());
    // Two seconds shown and one hidden make three: the countdown goes on while the panel is
    // hidden. Had it stood still, this would be `cooldown` - 2.
    EXPECT_EQ(plate->CurrentSeconds(), cooldown - 3);
    FramesFor(cooldown - 3 + 0.1);
    EXPECT_FALSE(FindChild(plateObject, "Cooldown")->IsActiveSelf());
}

TEST_F(AttackRules, APlateWithoutAConfigurationSaysSoOnceAndTurnsItsButtonsOff) {
    auto* setup = ObjectTracker::GetAny<LevelSetup>();
    const auto shipped = setup->gameConfig();
    setup->SetGameConfig(std::make_shared<GameConfig>());  // no attacks at all
    // Capturing must start before the panel is made, because the plates report the absent
    // configuration as they start up.
    Engine::LogCapture log;
    Engine::SceneObject* panel = Engine::Instantiate(Engine::TemplateRef("prefabs/UI/AttackButtonScreen"), Vector3(0.0f),
                                                     Engine::Quaternion(1, 0, 0, 0));
    World().RunFrames(2);
    EXPECT_EQ(log.Count("AttackButtonPlate", Engine::LogLevel::Error), 3) << "once per plate";
    // Searched under the new panel, since the level's own panel has plates with the same names.
    Engine::SceneObject* plate = FindChild(panel, "AttackPlateBoulder");
    for (const char* name : {"UpgradeButton", "AttackButton", "InfoButton"})
        EXPECT_FALSE(FindChild(plate, name)->GetComponent<Engine::UI::Button>()->interactable) << name;
    auto* currency = ObjectTracker::GetAny<Currency>();
    // Money is added first so that an empty purse cannot be the reason why nothing is sold.
    currency->AddMoney(100);
    const int money = currency->CurrentMoney();
    // Calls the button directly instead of tapping the screen. Even then no money may be taken and
    // no further error logged.
    FindChild(plate, "UpgradeButton")->GetComponent<Engine::UI::Button>()->Press();
    World().RunFrames(2);
    EXPECT_EQ(currency->CurrentMoney(), money);
    EXPECT_EQ(log.Count("AttackButtonPlate", Engine::LogLevel::Error), 3);
    setup->SetGameConfig(shipped);
}

}  // namespace
