#include <gtest/gtest.h>

#include <vector>

#include "Engine/Event.h"

using Engine::Event;
using Engine::EventSubscription;

TEST(Event, CallsInOrderAndSkipsListenersDroppedDuringRaise) {
    Event<int> e;
    std::vector<int> calls;
    EventSubscription second;
    auto first = e.Subscribe([&](int v) { calls.push_back(v); second.Reset(); });
    second = e.Subscribe([&](int v) { calls.push_back(v * 10); });
    EventSubscription added;
    auto third = e.Subscribe([&](int v) {
        calls.push_back(v * 100);
        if (!added.IsActive()) added = e.Subscribe([&](int x) { calls.push_back(-x); });
    });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 100}));  // new listener not called in this raise
    calls.clear();
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 200, -2}));
}

TEST(Event, SubscriptionDropsWithItsHandleAndOutlivesEvent) {
    std::vector<int> calls;
    EventSubscription sub;
    {
        Event<> e;
        sub = e.Subscribe([&] { calls.push_back(1); });
        e.Raise();
        {
            auto temp = e.Subscribe([&] { calls.push_back(2); });
        }
        e.Raise();
        EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    }
    sub.Reset();  // event already gone: nothing happens
}

TEST(Event, NestedRaiseOfTheSameEvent) {
    Event<int> e;
    std::vector<int> calls;
    auto s = e.Subscribe([&](int v) {
        calls.push_back(v);
        if (v > 0) e.Raise(v - 1);
    });
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 1, 0}));
}
