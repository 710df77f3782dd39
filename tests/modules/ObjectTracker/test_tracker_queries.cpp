/*
 * Tests queries for objects that carry several component types at once, with optional exclusions.
 * A request made by With names the types; the smallest of their pools is walked, and for each live
 * entry the partners on the same object are looked up in the other pools. Results are pointers for
 * one type and tuples for several, in the order of the type arguments. While a query is being
 * enumerated the pools involved are locked, so changes made in the loop body show only after it
 * ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/SelfTracked.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

using namespace Game;
using Engine::SceneObject;

namespace {

using TestSupport::SelfTracked;

// Four tracked types that differ only in their key, enough for queries over up to four types.
class A : public SelfTracked<A> {};
class B : public SelfTracked<B> {};
class C : public SelfTracked<C> {};
class D : public SelfTracked<D> {};
// Never registers itself, so queries naming it run into a type without a pool.
class Untracked : public Engine::Component {};

using AB = std::tuple<A*, B*>;

// The registry is shared static state, so it is emptied before and after each test while the world
// member is alive.
class TrackerQueries : public ::testing::Test {
protected:
    void SetUp() override { ObjectTracker::Clear(); }
    void TearDown() override { ObjectTracker::Clear(); }

    static SceneObject* Make(const std::string& name) { return SceneObject::Create(name); }

    // Element is a plain pointer for a request with one type and a tuple for more, so the same
    // helper serves both. It opens the enumeration and closes it again before returning.
    template <class Request>
    static auto Items(const Request& request) {
        std::vector<typename Request::Element> items;
        for (auto item : request.Get()) items.push_back(item);
        return items;
    }

    Engine::World world;
};

}  // namespace

TEST_F(TrackerQueries, PairsComeInTheSmallerPoolsOrderWithElementsPerTypeArgument) {
    auto* o1 = Make("o1");
    auto* o2 = Make("o2");
    auto* o3 = Make("o3");
    auto* o4 = Make("o4");
    auto* o5 = Make("o5");
    A* a1 = o1->AddComponent<A>();
    A* a2 = o2->AddComponent<A>();
    A* a3 = o3->AddComponent<A>();
    // Has no B. It only brings A's pool to four entries, so that B's becomes the smaller one.
    o5->AddComponent<A>();
    B* b3 = o3->AddComponent<B>();
    o4->AddComponent<B>();
    // Added after o3's B, which puts b1 behind b3 although o1 was created first; the expected
    // order below relies on this.
    B* b1 = o1->AddComponent<B>();
    // B's pool (3) is smaller than A's (4), so B's order drives
    EXPECT_EQ(Items(ObjectTracker::With<A, B>()), (std::vector<AB>{{a3, b3}, {a1, b1}}));
    // Swapping the type arguments swaps the tuple's elements but not the order of the results, as
    // B still has the smaller pool.
    EXPECT_EQ(Items(ObjectTracker::With<B, A>()), (std::vector<std::tuple<B*, A*>>{{b3, a3}, {b1, a1}}));
    EXPECT_EQ((ObjectTracker::With<A, B>().Count()), 2);
    EXPECT_EQ(ObjectTracker::Count<A>(), 4);

    // equal sizes: the earliest type argument drives
    B* b2 = o2->AddComponent<B>();
    // Both pools now hold four entries and A is named first, so A's order applies and b2, added
    // last, lands in the middle. o5 still has no B and is left out.
    EXPECT_EQ(Items(ObjectTracker::With<A, B>()), (std::vector<AB>{{a1, b1}, {a2, b2}, {a3, b3}}));
}

TEST_F(TrackerQueries, ObjectWithTwoOfATypeYieldsTheFirstInItsPool) {
    auto* o = Make("o");
    A* a = o->AddComponent<A>();
    B* first = o->AddComponent<B>();
    o->AddComponent<B>();
    // The query gives one result per driving entry, not one per combination, so the second B does
    // not produce another pair.
    EXPECT_EQ(Items(ObjectTracker::With<A, B>()), (std::vector<AB>{{a, first}}));
}

TEST_F(TrackerQueries, ThreeAndFourTypes) {
    auto* full = Make("full");
    auto* partial = Make("partial");
    A* a = full->AddComponent<A>();
    B* b = full->AddComponent<B>();
    C* c = full->AddComponent<C>();
    D* d = full->AddComponent<D>();
    partial->AddComponent<A>();
    partial->AddComponent<B>();
    partial->AddComponent<C>();
    // Both objects match three types; adding D in the next query leaves only the first one.
    EXPECT_EQ((ObjectTracker::With<A, B, C>().Count()), 2);
    EXPECT_EQ((ObjectTracker::With<A, B, C, D>().GetAny()), std::make_tuple(a, b, c, d));
    EXPECT_EQ((ObjectTracker::With<D, C, B, A>().GetAny()), std::make_tuple(d, c, b, a));
}

TEST_F(TrackerQueries, Exclusions) {
    A* plain = Make("plain")->AddComponent<A>();
    auto* withC = Make("withC");
    A* aC = withC->AddComponent<A>();
    withC->AddComponent<C>();
    auto* withD = Make("withD");
    A* aD = withD->AddComponent<A>();
    withD->AddComponent<D>();

    struct Case {
        const char* name;
        // Requests are plain values that can be stored and used repeatedly: the loop below
        // enumerates and counts the same one.
        ObjectsPool::ComplexRequest<A> request;
        std::vector<A*> expected;
    };
    // A later Not replaces the earlier exclusions and does not add to them, so Not<C>().Not<D>()
    // lets aC through again. Excluding both takes a single Not<C, D>. An excluded type without a
    // pool rules out nothing.
    const Case cases[] = {
        {"none", ObjectTracker::With<A>(), {plain, aC, aD}},
        {"Not<C>", ObjectTracker::With<A>().Not<C>(), {plain, aD}},
        {"Not<type without pool>", ObjectTracker::With<A>().Not<Untracked>(), {plain, aC, aD}},
        {"Not<C>().Not<D>() keeps only the last", ObjectTracker::With<A>().Not<C>().Not<D>(), {plain, aC}},
        {"Not<C, D>", ObjectTracker::With<A>().Not<C, D>(), {plain}},
        {"Not<type without pool, D>", ObjectTracker::With<A>().Not<Untracked, D>(), {plain, aC}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Items(c.request), c.expected);
        EXPECT_EQ(c.request.Count(), static_cast<int>(c.expected.size()));
    }
}

TEST_F(TrackerQueries, OwnFlagOffIsYieldedByWithButNotByGet) {
    A* off = Make("off")->AddComponent<A>();
    off->SetEnabled(false);
    // With looks at whether the component is alive, not at its own enabled flag, and so differs
    // from Get and GetAny on the tracker.
    EXPECT_EQ(Items(ObjectTracker::With<A>()), std::vector<A*>{off});
    EXPECT_EQ(ObjectTracker::With<A>().GetAny(), off);
    EXPECT_EQ(ObjectTracker::GetAny<A>(), nullptr);
}

TEST_F(TrackerQueries, DeadEntriesNeverMatch) {
    auto* o = Make("o");
    A* a = o->AddComponent<A>();
    B* b = o->AddComponent<B>();
    auto* other = Make("other");
    A* deadA = other->AddComponent<A>();
    other->AddComponent<B>();
    Engine::DestroyImmediate(b);       // dead in the matched pool
    Engine::DestroyImmediate(deadA);   // dead in the driving pool
    // The destroyed components still occupy their places, so both pools keep a raw size of 2 and
    // the first type argument drives.
    EXPECT_EQ(ObjectTracker::Count<A>(), 2);
    // With A driving, a finds only the dead b, and deadA is passed over itself. The reversed query
    // meets the same two entries in opposite roles.
    EXPECT_EQ((ObjectTracker::With<A, B>().Count()), 0);
    EXPECT_EQ((ObjectTracker::With<B, A>().Count()), 0);
    EXPECT_EQ(Items(ObjectTracker::With<A>()), std::vector<A*>{a});
}

TEST_F(TrackerQueries, EmptyAnswersForTypesWithoutPools) {
    auto* o = Make("o");
    A* a = o->AddComponent<A>();
    o->AddComponent<Untracked>();
    auto request = ObjectTracker::With<A, Untracked>();
    EXPECT_EQ(request.Count(), 0);
    EXPECT_FALSE(request.Exists());
    EXPECT_EQ(request.GetAny(), (std::tuple<A*, Untracked*>{nullptr, nullptr}));
    // Filled with a real pointer first, so the comparison below shows that a failed TryGetAny
    // clears the whole tuple.
    std::tuple<A*, Untracked*> value{a, nullptr};
    EXPECT_FALSE(request.TryGetAny(value));
    EXPECT_EQ(value, (std::tuple<A*, Untracked*>{nullptr, nullptr}));
    EXPECT_TRUE(request.Get().ToList().empty());

    Untracked* single = nullptr;
    EXPECT_FALSE(ObjectTracker::With<Untracked>().TryGetAny(single));
    EXPECT_EQ(ObjectTracker::With<Untracked>().GetAny(), nullptr);
}

TEST_F(TrackerQueries, TryGetAnyAndToList) {
    auto* o = Make("o");
    A* a = o->AddComponent<A>();
    B* b = o->AddComponent<B>();
    // Makes A's pool larger than B's, so B drives the pair queries and this object never comes up
    // in them.
    Make("lonely")->AddComponent<A>();

    AB pair;
    EXPECT_TRUE((ObjectTracker::With<A, B>().TryGetAny(pair)));
    EXPECT_EQ(pair, AB(a, b));
    A* single = nullptr;
    EXPECT_TRUE(ObjectTracker::With<A>().TryGetAny(single));
    EXPECT_EQ(single, a);
    EXPECT_TRUE((ObjectTracker::With<A, B>().Exists()));

    auto list = ObjectTracker::With<A, B>().Get().ToList();
    EXPECT_EQ(list, std::vector<AB>{AB(a, b)});
    EXPECT_GE(list.capacity(), 1u);  // the driving pool's raw size
}

TEST_F(TrackerQueries, ChangesInsideAnEnumerationApplyWhenItEnds) {
    auto* o1 = Make("o1");
    A* a1 = o1->AddComponent<A>();
    o1->AddComponent<B>();
    auto* o2 = Make("o2");
    o2->AddComponent<A>();
    o2->AddComponent<B>();
    A* made = nullptr;
    int yielded = 0;
    for (auto [a, b] : ObjectTracker::With<A, B>().Get()) {
        ++yielded;
        (void)b;
        // Changes both pools during the first result: o3 must not appear in this run, and o2 must
        // be skipped although its removal is still queued.
        if (a == a1) {
            auto* o3 = Make("o3");
            made = o3->AddComponent<A>();
            o3->AddComponent<B>();
            Engine::DestroyImmediate(o2);
        }
        // Both pools are locked, not just the one being walked, so neither count moves.
        EXPECT_EQ(ObjectTracker::Count<A>(), 2);
        EXPECT_EQ(ObjectTracker::Count<B>(), 2);
    }
    EXPECT_EQ(yielded, 1);
    // Two entries, minus the one of o2, plus the one of o3. The new object was appended, so it is
    // the second item.
    EXPECT_EQ(ObjectTracker::Count<A>(), 2);
    auto items = Items(ObjectTracker::With<A, B>());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<0>(items[1]), made);
}

TEST_F(TrackerQueries, EnumeratorResetAndErrorsReleaseEveryPool) {
    auto* o = Make("o");
    A* a = o->AddComponent<A>();
    B* b = o->AddComponent<B>();
    {
        auto enumerator = ObjectTracker::With<A, B>().Get().GetEnumerator();
        // Before the first MoveNext there is no match, and Current gives a tuple of nulls.
        EXPECT_EQ(enumerator.Current(), AB(nullptr, nullptr));
        ASSERT_TRUE(enumerator.MoveNext());
        EXPECT_FALSE(enumerator.MoveNext());
        enumerator.Reset();
        ASSERT_TRUE(enumerator.MoveNext());
        EXPECT_EQ(enumerator.Current(), AB(a, b));
    }
    EXPECT_THROW(
        {
            for (auto pair : ObjectTracker::With<A, B>().Not<C>().Get()) {
                (void)pair;
                // Leaving the loop by an exception has to unlock the pools just as a normal end
                // does.
                throw std::runtime_error("boom");
            }
        },
        std::runtime_error);
    Make("later")->AddComponent<A>();
    EXPECT_EQ(ObjectTracker::Count<A>(), 2);  // applied at once: nothing stayed locked
}

TEST_F(TrackerQueries, MatchingTestReportsTheMatchedIndices) {
    // Occupies index 0 in B's pool, so that the match for o is found at index 1 and cannot be
    // mistaken for a default of zero.
    auto* lone = Make("lone");
    lone->AddComponent<B>();
    auto* o = Make("o");
    o->AddComponent<A>();
    o->AddComponent<B>();
    ObjectsPool::ComplexRequestData data = ObjectTracker::With<A, B>().Data();
    // An arbitrary start value that is neither expected result, so both writes by IsValid can be
    // seen.
    int index2 = 7;
    // The first argument indexes the driving pool, here A with its single entry. The partner's
    // index in B's pool comes back through the second.
    EXPECT_TRUE(data.IsValid(0, index2));
    EXPECT_EQ(index2, 1);
    // A's pool ends after index 0. The call answers false and also overwrites the index found
    // before, so it must not be reused after a failure.
    EXPECT_FALSE(data.IsValid(1, index2));  // past the end
    EXPECT_EQ(index2, -1);
}
