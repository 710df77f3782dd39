/*
 * Tests event delivery on DefaultEventBus and group release through Subscriptions. Most bus tests
 * share a fixture whose handlers append text to one vector, so a single comparison checks who was
 * called, in which order and with which value. Handlers also drop, add, throw and post again while
 * a post is running, to fix what the running post does with such changes. Replaced global
 * allocation functions feed a counter, which lets one test demand that a repeated post allocates
 * nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/Subscriptions.h"

namespace {
// Grows with each call of the replaced operator new and is never reset, so readers compare two
// readings. It is a plain long without synchronisation, so a reading means something only while
// one thread allocates.
long g_allocations = 0;
}

// Counting replacements, kept out of line so the compiler does not pair malloc/free across them.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The standard library's default array form forwards to this function, so array allocations
    // are counted as well.
    ++g_allocations;
    // malloc(0) may return null, which would look like exhausted memory here; asking for one byte
    // keeps a zero-sized new valid.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace Game {
namespace {

struct Ping {
    int value = 0;
};
struct Pong {};

// The std::function argument is built by the caller before the first reading, so any memory it
// needs for its captures stays out of the result.
long AllocationsDuring(const std::function<void()>& action) {
    long before = g_allocations;
    action();
    return g_allocations - before;
}

// Counts its calls; answers `result`, or throws while `throws` is set.
struct FakeSubscription final : ISubscription {
    FakeSubscription(bool result, bool throws = false) : result(result), throws(throws) {}
    bool Unsubscribe() override {
        // Counted before the throw, so a failed attempt shows up in `calls` too.
        ++calls;
        if (throws) throw std::runtime_error("cannot drop");
        return result;
    }
    bool result;
    bool throws;
    int calls = 0;
};

// The bus is built with false, the mode in which a handler's exception is logged and the post goes
// on; the EventBusRethrow test covers true.
class EventBusTest : public ::testing::Test {
protected:
    // Subscribes a Ping handler that appends the name followed by the event's value: Record("a")
    // and Ping{7} give "a7". The name is captured by value because the handler runs long after
    // this call has returned.
    std::shared_ptr<ISubscription> Record(const std::string& name) {
        return bus.Subscribe<Ping>([this, name](const Ping& e) { calls.push_back(name + std::to_string(e.value)); });
    }

    DefaultEventBus bus{false};
    std::vector<std::string> calls;
};

TEST_F(EventBusTest, CallsEveryHandlerOfTheTypeInSubscriptionOrder) {
    std::function<void(const Ping&)> shared = [this](const Ping& e) { calls.push_back("s" + std::to_string(e.value)); };
    auto a = Record("a");
    // The same std::function is subscribed twice on purpose. The two entries stay separate, so
    // "s7" is expected twice, each at its own place in the order.
    auto s1 = bus.Subscribe<Ping>(shared);
    auto b = Record("b");
    auto s2 = bus.Subscribe<Ping>(shared);
    auto other = bus.Subscribe<Pong>([this](const Pong&) { calls.push_back("pong"); });

    bus.Post(Ping{7});

    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "s7", "b7", "s7"}));
}

TEST_F(EventBusTest, NullArgumentsNameTheParameter) {
    Subscriptions group;
    struct Case {
        const char* parameter;
        std::function<void()> call;
    } cases[] = {
        {"subscriptionHandler", [&] { bus.Subscribe<Ping>(std::function<void(const Ping&)>()); }},
        {"subscription", [&] { bus.Unsubscribe(nullptr); }},
        {"subscription", [&] { group.Add(nullptr); }},
    };
    for (auto& c : cases) {
        try {
            c.call();
            // Reached only when the call returned without throwing; otherwise a missing check
            // would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.parameter;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.parameter);
        }
    }
}

TEST_F(EventBusTest, UnsubscribeTwiceAnswersTrueThenFalse) {
    auto a = Record("a");

    EXPECT_TRUE(a->Unsubscribe());
    EXPECT_FALSE(a->Unsubscribe());
    bus.Post(Ping{1});
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, BusUnsubscribeRemovesOnlyWhatItHolds) {
    DefaultEventBus otherBus(false);
    // The bus takes a DefaultSubscription while Record returns the interface type. The static cast
    // has no run-time check and relies on the bus handing out that concrete class.
    auto mine = std::static_pointer_cast<DefaultSubscription>(Record("a"));
    auto theirs = std::static_pointer_cast<DefaultSubscription>(
        otherBus.Subscribe<Ping>([](const Ping&) {}));

    // Same event type but another bus: the answer depends on the entry being held here, not on the
    // type matching.
    EXPECT_FALSE(bus.Unsubscribe(theirs.get()));
    EXPECT_TRUE(bus.Unsubscribe(mine.get()));
    EXPECT_FALSE(bus.Unsubscribe(mine.get()));
    // The handle itself was not dropped, so it still asks the bus, which no longer has it.
    EXPECT_FALSE(mine->Unsubscribe());
}

TEST_F(EventBusTest, HandlerDroppingALaterSubscriptionSkipsIt) {
    // Declared before the handler that captures it by reference, and filled only after that
    // handler is subscribed, so that the dropped entry stands behind the one dropping it.
    std::shared_ptr<ISubscription> later;
    auto a = bus.Subscribe<Ping>([&](const Ping&) {
        calls.push_back("a");
        later->Unsubscribe();
    });
    later = Record("later");

    bus.Post(Ping{1});
    // "later" was already subscribed when the post began, so a drop must take effect within the
    // running post and not just from the next one.
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(EventBusTest, HandlerDroppingAndReleasingItsOwnSubscriptionIsSafe) {
    // The extra level of shared_ptr lets the handler capture a place for its handle before
    // Subscribe has returned it. Handler and handle then keep each other alive until the handler
    // resets the inner pointer.
    auto self = std::make_shared<std::shared_ptr<ISubscription>>();
    auto payload = std::make_shared<std::string>("payload");
    *self = bus.Subscribe<Ping>([this, self, payload](const Ping&) {
        EXPECT_TRUE((*self)->Unsubscribe());
        self->reset();  // last handle gone while the handler runs
        calls.push_back(*payload);
    });
    // From here on the handler's captures are the only owners of both objects. Reading payload
    // after the last handle is gone therefore works only if the bus keeps the callable alive until
    // it returns.
    self.reset();
    payload.reset();
    auto b = Record("b");

    bus.Post(Ping{1});
    bus.Post(Ping{2});
    EXPECT_EQ(calls, (std::vector<std::string>{"payload", "b1", "b2"}));
}

TEST_F(EventBusTest, SubscriptionAddedDuringPostIsCalledFromTheNextPost) {
    std::shared_ptr<ISubscription> added;
    auto a = bus.Subscribe<Ping>([&](const Ping&) {
        // The check limits this to one subscription. Ping 1 adds the handler without calling it,
        // and Ping 2 produces the single "new2".
        if (!added) added = Record("new");
    });

    bus.Post(Ping{1});
    EXPECT_TRUE(calls.empty());
    bus.Post(Ping{2});
    EXPECT_EQ(calls, std::vector<std::string>{"new2"});
}

TEST_F(EventBusTest, LoggedHandlerErrorDoesNotStopTheOthers) {
    Engine::LogCapture log;
    auto a = Record("a");
    auto thrower = bus.Subscribe<Ping>([](const Ping&) { throw std::runtime_error("handler failed"); });
    auto b = Record("b");

    EXPECT_NO_THROW(bus.Post(Ping{1}));
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(log.Count("handler failed", Engine::LogLevel::Exception), 1);
}

TEST(EventBusRethrow, FirstHandlerErrorEndsThePost) {
    DefaultEventBus bus(true);
    std::vector<int> calls;
    auto a = bus.Subscribe<Ping>([&](const Ping& e) { calls.push_back(e.value); });
    auto thrower = bus.Subscribe<Ping>([](const Ping&) { throw std::runtime_error("handler failed"); });
    // The negated value tells this handler apart from the first one: Ping 2 gives 2 from a and -2
    // from b.
    auto b = bus.Subscribe<Ping>([&](const Ping& e) { calls.push_back(-e.value); });

    EXPECT_THROW(bus.Post(Ping{1}), std::runtime_error);
    // Only a ran. The exception left Post before b's turn, unlike in the logging mode.
    EXPECT_EQ(calls, std::vector<int>{1});

    // The bus is usable after an aborted post.
    thrower->Unsubscribe();
    bus.Post(Ping{2});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, -2}));
}

TEST_F(EventBusTest, NestedPostOfTheSameTypeRunsToTheEndAndHonoursDrops) {
    std::shared_ptr<ISubscription> c;
    auto a = bus.Subscribe<Ping>([&](const Ping& e) {
        // Recursion ends at zero: Ping 2 posts 1, which posts 0. As this handler comes first, the
        // innermost post finishes before b sees the outer values, giving b0, b1, b2.
        if (e.value > 0) bus.Post(Ping{e.value - 1});
    });
    auto b = bus.Subscribe<Ping>([&](const Ping& e) {
        calls.push_back("b" + std::to_string(e.value));
        if (e.value == 0) c->Unsubscribe();  // dropped inside the innermost post
    });
    c = Record("c");

    bus.Post(Ping{2});
    // c is dropped during Ping 0, before any of the three posts has reached it, so the two outer
    // posts must skip it as well.
    EXPECT_EQ(calls, (std::vector<std::string>{"b0", "b1", "b2"}));
}

TEST_F(EventBusTest, HandlersMayPostOtherTypes) {
    auto pong = bus.Subscribe<Pong>([&](const Pong&) { calls.push_back("pong"); });
    auto a = bus.Subscribe<Ping>([&](const Ping&) { bus.Post(Pong{}); });
    auto b = Record("b");

    bus.Post(Ping{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"pong", "b1"}));
}

TEST(EventBusLifetime, HandleOutlivingTheBusIsDropped) {
    std::shared_ptr<ISubscription> handle;
    {
        DefaultEventBus bus(false);
        handle = bus.Subscribe<Ping>([](const Ping&) {});
    }
    // The bus was destroyed at the end of the block, so the handle has to answer without reaching
    // for it.
    EXPECT_FALSE(handle->Unsubscribe());
}

TEST_F(EventBusTest, PostAllocatesNothingOnceWarm) {
    // A type never subscribed, and one whose only subscription is gone: nothing is built.
    auto gone = Record("gone");
    gone->Unsubscribe();
    EXPECT_EQ(AllocationsDuring([&] { bus.Post(Pong{}); }), 0);
    EXPECT_EQ(AllocationsDuring([&] { bus.Post(Ping{1}); }), 0);

    int received = 0;
    Subscriptions group;
    for (int i = 0; i < 10; ++i) group.Subscribe<Ping>(bus, [&](const Ping&) { ++received; });
    auto nesting = bus.Subscribe<Ping>([&](const Ping& e) {
        if (e.value > 0) bus.Post(Ping{e.value - 1});
    });
    // Ping 3 nests down to Ping 0, which makes four depths. This first run may allocate; the
    // measured repeat below has the same depth and may not.
    bus.Post(Ping{3});  // warms every depth

    EXPECT_EQ(AllocationsDuring([&] { bus.Post(Ping{3}); }), 0);
    // Two runs of four posts with ten handlers each: 2 * 4 * 10 = 80.
    EXPECT_EQ(received, 80);
}

TEST(SubscriptionsTest, UnsubscribeDropsEveryHandleOnce) {
    DefaultEventBus bus(false);
    int received = 0;
    Subscriptions group;
    group.Subscribe<Ping>(bus, [&](const Ping&) { ++received; });
    group.Subscribe<Pong>(bus, [&](const Pong&) { ++received; });
    bus.Post(Ping{});
    bus.Post(Pong{});

    EXPECT_TRUE(group.Unsubscribe());
    EXPECT_FALSE(group.Unsubscribe());
    bus.Post(Ping{});
    bus.Post(Pong{});
    EXPECT_EQ(received, 2);
}

TEST(SubscriptionsTest, ResultIsTrueWhenAnyHandleRemovedSomething) {
    // The case with two true results also guards against stopping at the first success, since each
    // handle must have been called once.
    struct Case {
        std::vector<bool> results;
        bool expected;
    } cases[] = {
        {{}, false},
        {{false, false}, false},
        {{false, true, false}, true},
        {{true, true}, true},
    };
    for (auto& c : cases) {
        Subscriptions group;
        std::vector<std::shared_ptr<FakeSubscription>> handles;
        for (bool r : c.results) {
            handles.push_back(std::make_shared<FakeSubscription>(r));
            group.Add(handles.back());
        }
        EXPECT_EQ(group.Unsubscribe(), c.expected);
        for (auto& h : handles) EXPECT_EQ(h->calls, 1);
        // The group is empty now.
        EXPECT_FALSE(group.Unsubscribe());
        for (auto& h : handles) EXPECT_EQ(h->calls, 1);
    }
}

TEST(SubscriptionsTest, AlreadyDroppedHandlesAnswerFalseAndEmptyTheGroup) {
    DefaultEventBus bus(false);
    auto a = bus.Subscribe<Ping>([](const Ping&) {});
    auto b = bus.Subscribe<Ping>([](const Ping&) {});
    Subscriptions group;
    group.Add(a);
    group.Add(b);
    a->Unsubscribe();
    b->Unsubscribe();

    EXPECT_FALSE(group.Unsubscribe());
    // A count of one means the local variable is the sole owner: the group let go of its handles
    // even though none of them removed anything.
    EXPECT_EQ(a.use_count(), 1);
    EXPECT_EQ(b.use_count(), 1);
}

TEST(SubscriptionsTest, HandleErrorPassesOnAndLeavesTheGroupAsItWas) {
    auto first = std::make_shared<FakeSubscription>(true);
    auto failing = std::make_shared<FakeSubscription>(true, true);
    auto last = std::make_shared<FakeSubscription>(true);
    Subscriptions group;
    group.Add(first);
    group.Add(failing);
    group.Add(last);

    // The handles are asked in the order they were added, so first has been called and last has
    // not when the exception leaves.
    EXPECT_THROW(group.Unsubscribe(), std::runtime_error);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(last->calls, 0);

    failing->throws = false;
    EXPECT_TRUE(group.Unsubscribe());
    // The failed attempt kept the whole group, so the retry asks first again. Callers must expect
    // a second call on handles that had already succeeded.
    EXPECT_EQ(first->calls, 2);
    EXPECT_EQ(failing->calls, 2);
    EXPECT_EQ(last->calls, 1);
}

}  // namespace
}  // namespace Game
