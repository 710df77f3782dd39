/*
 * Tests an amount of money that can be spent, added to or overridden, and how a change is
 * announced. The fixture listens twice, on the event bus and on the component's own notification,
 * and writes both into one list together with the money at that moment. A test can thus check the
 * order, bus first, and that the new amount is in place before a listener hears of it.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "support/CombatFixture.h"

using Game::Currency;

namespace {

class CurrencyTest : public TestSupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        currency = Engine::SceneObject::Create("Money")->AddComponent<Currency>();
        busSubscriptions.Subscribe<Currency::OnChanged>(Bus(), [this](const Currency::OnChanged&) {
            announcements.push_back("bus " + std::to_string(currency->CurrentMoney()));
        });
        notification = currency->CurrencyChanged.Subscribe([this] {
            announcements.push_back("notification " + std::to_string(currency->CurrentMoney()));
        });
    }
    void TearDown() override {
        // The bus handler captures this fixture, so it's removed before the base class tears its
        // parts down.
        busSubscriptions.Unsubscribe();
        CombatFixture::TearDown();
    }

    Currency* currency = nullptr;
    std::vector<std::string> announcements;
    Game::Subscriptions busSubscriptions;
    Engine::EventSubscription notification;
};

TEST_F(CurrencyTest, StartsWithTheInitialMoneyAndIsTracked) {
    EXPECT_EQ(currency->CurrentMoney(), 10);
    EXPECT_EQ(Game::ObjectTracker::GetAny<Currency>(), currency);

    auto objects = Build(R"({"objects": [{"name": "Rich", "components": [
        {"type": "Game.Currency", "fields": {"m_initialMoney": 250}}]}]})");
    EXPECT_EQ(objects.front()->GetComponent<Currency>()->CurrentMoney(), 250);
}

struct SpendCase {
    int amount;
    bool spent;
    int left;
};

TEST_F(CurrencyTest, TryToSpend) {
    // Each case starts from 10. Spending exactly everything works, 11 is refused without a change
    // or an announcement, and spending 0 succeeds and is announced like other purchases.
    const SpendCase cases[] = {{10, true, 0}, {11, false, 10}, {0, true, 10}, {3, true, 7}};
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(c.amount);
        currency->OverrideMoney(10);
        announcements.clear();
        EXPECT_EQ(currency->HasEnough(c.amount), c.spent);
        EXPECT_EQ(currency->TryToSpend(c.amount), c.spent);
        EXPECT_EQ(currency->CurrentMoney(), c.left);
        const std::vector<std::string> expected =
            c.spent ? std::vector<std::string>{"bus " + std::to_string(c.left), "notification " + std::to_string(c.left)}
                    : std::vector<std::string>{};
        EXPECT_EQ(announcements, expected);
    }
}

TEST_F(CurrencyTest, AddMoneyAnnouncesEvenNothing) {
    currency->AddMoney(0);
    currency->AddMoney(5);
    EXPECT_EQ(announcements, (std::vector<std::string>{"bus 10", "notification 10", "bus 15", "notification 15"}));
}

TEST_F(CurrencyTest, OverrideMoneyIsSilent) {
    currency->OverrideMoney(50);
    EXPECT_EQ(currency->CurrentMoney(), 50);
    EXPECT_TRUE(announcements.empty());
}

TEST_F(CurrencyTest, AddMoneySaturates) {
    // One below the maximum plus 5 would overflow a signed int, which C++ leaves undefined; the
    // sum is expected to stop at the maximum.
    currency->OverrideMoney(std::numeric_limits<int>::max() - 1);
    currency->AddMoney(5);
    EXPECT_EQ(currency->CurrentMoney(), std::numeric_limits<int>::max());
}

TEST_F(CurrencyTest, WorksWithoutAnEventBus) {
    // With no bus, that half of the announcement drops out and the component's own subscribers
    // still hear of 10 + 1 = 11.
    Game::Services::Set<Game::IEventBus>(nullptr);
    currency->AddMoney(1);
    EXPECT_EQ(announcements, std::vector<std::string>{"notification 11"});
}

}  // namespace
