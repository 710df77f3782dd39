/*
 * Checks the rules of a health component: damage, healing, revival, timed invulnerability, a
 * changed maximum and destruction on death. The fixture builds a real object from JSON and turns
 * its damaged, healed and killed events into short strings in one shared list, so a test can
 * compare the events and their order together. Tests clear that list after their preparation
 * steps, because a hit or heal used to set the scene would otherwise appear in the result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "support/CombatFixture.h"

using Game::Health;

namespace {

class HealthTest : public TestSupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        health = Make(10.0f);
    }

    Health* Make(float max, bool autoDestroy = false) {
        auto objects = Build(R"({"objects": [{"name": "Target", "components": [
            {"type": "Game.Health", "fields": {"m_max": )" + std::to_string(max) +
                             R"(, "m_autoDestroyOnDeath": )" + (autoDestroy ? "true" : "false") + "}}]}]}");
        Health* made = objects.front()->GetComponent<Health>();
        // The listeners write to the fixture's one list, so a second entity made inside a test
        // reports there as well.
        subscriptions.push_back(made->onDamaged.Subscribe([this](float v) { events.push_back("damaged " + Text(v)); }));
        subscriptions.push_back(made->onHealed.Subscribe([this](float v) { events.push_back("healed " + Text(v)); }));
        subscriptions.push_back(made->onKilled.Subscribe([this](bool fall) {
            events.push_back(std::string("killed ") + (fall ? "fall" : "hit"));
        }));
        return made;
    }

    // Works in tenths cut to a whole number, so expectations are plain strings: 7.0 gives "70",
    // and a remainder of 0.0005 gives "0".
    static std::string Text(float v) { return std::to_string(static_cast<int>(v * 10)); }

    Health* health = nullptr;
    std::vector<std::string> events;
    std::vector<Engine::EventSubscription> subscriptions;
};

TEST_F(HealthTest, StartsAtItsMaximum) {
    EXPECT_FLOAT_EQ(health->Current(), 10.0f);
    EXPECT_FLOAT_EQ(health->Max(), 10.0f);
    EXPECT_FLOAT_EQ(health->Percentage(), 1.0f);
    EXPECT_FALSE(health->IsDead());
}

struct DamageCase {
    float value;
    bool fall;
    float current;
    std::vector<std::string> events;
    bool death;
};

// The damaged event carries the health left, not the size of the hit: 10 minus 3 reads "damaged
// 70". Zero and negative values do nothing, 25 stops at 0, and 9.9995 leaves 0.0005, which already
// counts as death.
TEST_F(HealthTest, DamageRule) {
    const DamageCase cases[] = {
        {0.0f, false, 10.0f, {}, false},
        {-3.0f, false, 10.0f, {}, false},
        {3.0f, false, 7.0f, {"damaged 70"}, false},
        {10.0f, false, 0.0f, {"damaged 0", "killed hit"}, true},
        {25.0f, true, 0.0f, {"damaged 0", "killed fall"}, true},
        {9.9995f, false, 0.0005f, {"damaged 0", "killed hit"}, true},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Brings the entity back to 10 even if the previous case killed it; the 100 is cut to the
        // maximum.
        health->RestoreHealth(100.0f, true);
        events.clear();
        // Starts as the opposite of the expected answer, so a call that leaves it unwritten fails
        // the case.
        bool isDeath = !c.death;
        health->DealDamage(c.value, c.fall, isDeath);
        EXPECT_NEAR(health->Current(), c.current, 1e-6f);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(isDeath, c.death);
    }
}

TEST_F(HealthTest, DeadEntityIgnoresFurtherHits) {
    bool isDeath = false;
    health->DealFallDamage(50.0f, isDeath);
    events.clear();
    isDeath = false;
    health->DealDamage(5.0f, isDeath);
    EXPECT_TRUE(isDeath);
    EXPECT_TRUE(events.empty());
}

TEST_F(HealthTest, InvulnerabilityIgnoresHitsAndIsNeverShortened) {
    health->MakeInvulnerableFor(0.5f);
    health->MakeInvulnerableFor(0.2f);
    EXPECT_FLOAT_EQ(health->InvulnerabilitySecondsLeft(), 0.5f);
    bool isDeath = true;
    health->DealDamage(4.0f, isDeath);
    EXPECT_FALSE(isDeath);
    EXPECT_FLOAT_EQ(health->Current(), 10.0f);
    EXPECT_TRUE(events.empty());

    // If the 0.2 had replaced the 0.5, the hit at 0.45 would land; at 0.55 the protection is over
    // and 10 drops to 6.
    RunSeconds(0.45);
    health->DealDamage(4.0f, isDeath);
    EXPECT_FLOAT_EQ(health->Current(), 10.0f);
    RunSeconds(0.1);
    health->DealDamage(4.0f, isDeath);
    EXPECT_FLOAT_EQ(health->Current(), 6.0f);
}

TEST_F(HealthTest, HealRule) {
    bool isDeath = false;
    health->RestoreHealth(5.0f, false);
    EXPECT_TRUE(events.empty()) << "a full entity raises nothing";

    health->DealDamage(4.0f, isDeath);
    events.clear();
    health->RestoreHealth(10.0f, false);
    EXPECT_FLOAT_EQ(health->Current(), 10.0f);
    // From 6 the heal gains 4, yet the event says 10, so the payload is not the amount gained.
    EXPECT_EQ(events, std::vector<std::string>{"healed 100"});

    health->DealDamage(20.0f, isDeath);
    events.clear();
    // None of these three revives: the first lacks permission, and the other two have it but
    // restore nothing.
    health->RestoreHealth(10.0f, false);
    health->RestoreHealth(0.0f, true);
    health->RestoreHealth(-1.0f, true);
    EXPECT_TRUE(health->IsDead());
    EXPECT_TRUE(events.empty());

    health->RestoreHealth(4.0f, true);
    EXPECT_FLOAT_EQ(health->Current(), 4.0f);
    EXPECT_FALSE(health->IsDead());
    EXPECT_EQ(events, std::vector<std::string>{"healed 40"});
}

TEST_F(HealthTest, SetMaxHealthRaisesNothing) {
    health->SetMaxHealth(11.0f);
    EXPECT_FLOAT_EQ(health->Current(), 11.0f);
    EXPECT_FLOAT_EQ(health->Max(), 11.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(HealthTest, KillingHitDestroysTheObjectWhenAsked) {
    Health* doomed = Make(3.0f, true);
    // The handle turns false once the object is gone, so it can be tested after destruction, when
    // the raw pointer could not be used.
    Engine::Handle<Engine::SceneObject> object(doomed->Owner());
    bool isDeath = false;
    doomed->DealDamage(1.0f, isDeath);
    World().RunFrame();
    EXPECT_TRUE(object);
    doomed->DealDamage(5.0f, isDeath);
    EXPECT_TRUE(object) << "destroyed at the end of the frame";
    World().RunFrame();
    EXPECT_FALSE(object);

    health->DealDamage(50.0f, isDeath);
    World().RunFrame();
    EXPECT_TRUE(Engine::Object::IsAlive(health->Owner()));
}

}  // namespace
