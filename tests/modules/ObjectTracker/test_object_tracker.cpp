/*
 * Exercises ObjectTracker, a static registry that keeps one ordered pool of components per type
 * key. Components enter it when created, leave and return as their object is deactivated and
 * activated, and are read through loops, explicit enumerators or lists. An open enumeration locks
 * its pool: additions and removals are queued and replayed in order when the last enumeration
 * ends. Many tests rest on the difference between the raw entry count and the entries a loop
 * yields, as disabled or destroyed components can still be counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/SelfTracked.h"
#include "Modules/ObjectTracker/ObjectTrackerDebugInfo.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/ObjectTracker/TrackedObject.h"

using namespace Game;
using Engine::Handle;
using Engine::SceneObject;

namespace {

using TestSupport::SelfTracked;

// Alpha and Beta differ only in their type, which is what gives them separate pools.
class Alpha : public SelfTracked<Alpha> {};
class Beta : public SelfTracked<Beta> {};
// Derives straight from Component and so registers nowhere by itself, which lets tests ask about a
// type that has no pool.
class NeverTracked : public Engine::Component {};

// A base whose creation step registers under the base type, and a derived class
// whose creation step runs the base's step and registers under its own type too.
class Slot : public Engine::Component {
protected:
    void OnCreate() override { ObjectTrackerExtensions::Track<Slot>(this); }
};
class SlotView : public Slot {
protected:
    void OnCreate() override {
        // The base step runs first and registers under Slot, then the next line adds the SlotView
        // key. One component thus stands in two pools.
        Slot::OnCreate();
        ObjectTrackerExtensions::Track<SlotView>(this);
    }
};

// The registry is static and outlives a test, so it is cleared on both sides. TearDown runs before
// the fixture's members are destroyed, so the registry is emptied while the world still exists.
class ObjectTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectTracker::Clear();
        world.SetFixedFrameTime(1.0 / 60.0);
    }
    void TearDown() override { ObjectTracker::Clear(); }

    // Creates a fresh object per call, so the spawned components never share an owner unless a
    // test adds a second one itself.
    template <class T>
    static T* Spawn(const std::string& name = "o") {
        return SceneObject::Create(name)->AddComponent<T>();
    }

    // Collects what a loop yields, which can be fewer entries than Count reports. The pool is
    // locked only while the loop runs, so changes made after the call apply at once.
    template <class T>
    static std::vector<T*> Items() {
        std::vector<T*> items;
        for (T* item : ObjectTracker::Get<T>()) items.push_back(item);
        return items;
    }

    // Asks for the pool's existence, not for entries in it; a pool that was never created or was
    // cleared answers false.
    template <class T>
    static bool Known() {
        auto types = ObjectTracker::GetKnownTypes();
        return std::find(types.begin(), types.end(), std::type_index(typeid(T))) != types.end();
    }

    Engine::World world;
};

using Alphas = std::vector<Alpha*>;

}  // namespace

TEST_F(ObjectTrackerTest, TypeNeverRegisteredAnswersEmptyAndCreatesNoPool) {
    auto* stray = Spawn<NeverTracked>();
    // Removing under an unknown key must do nothing, and in particular must not create a pool; the
    // last check of the test would notice one.
    ObjectTracker::Remove(stray, typeid(NeverTracked));

    EXPECT_TRUE(Items<NeverTracked>().empty());
    EXPECT_EQ(ObjectTracker::GetAny<NeverTracked>(), nullptr);
    // Starts as a valid pointer, so the null expected below proves that a failed TryGetAny
    // overwrites its argument.
    NeverTracked* value = stray;
    EXPECT_FALSE(ObjectTracker::TryGetAny(value));
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(ObjectTracker::Count<NeverTracked>(), 0);
    EXPECT_FALSE(ObjectTracker::Exists<NeverTracked>());
    EXPECT_TRUE(ObjectTracker::Get<NeverTracked>().ToList().empty());
    EXPECT_FALSE(Known<NeverTracked>());
}

TEST_F(ObjectTrackerTest, RegistersInCreationOrderUnderTheStaticType) {
    auto* a1 = Spawn<Alpha>("a1");
    auto* a2 = Spawn<Alpha>("a2");
    auto* b = Spawn<Beta>("b");
    EXPECT_EQ(Items<Alpha>(), (Alphas{a1, a2}));
    EXPECT_EQ(Items<Beta>(), std::vector<Beta*>{b});
    EXPECT_EQ(ObjectTracker::GetAny<Alpha>(), a1);
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 2);
    EXPECT_TRUE(Known<Alpha>() && Known<Beta>());
    // the object got one TrackedObject recording the component under its key
    auto* tracked = a1->GetComponent<TrackedObject>();
    ASSERT_NE(tracked, nullptr);
    // A second TrackedObject on the same owner would keep its own records, so exactly one is
    // expected.
    EXPECT_EQ(a1->Owner()->GetComponents<TrackedObject>().size(), 1u);
    ASSERT_EQ(tracked->TrackedComponents().count(typeid(Alpha)), 1u);
    EXPECT_EQ(tracked->TrackedComponents().at(typeid(Alpha)).front().Get(), a1);
}

TEST_F(ObjectTrackerTest, OnlyDisabledOrDestroyedEntriesAreCountedButNotYielded) {
    struct Case {
        const char* name;
        std::function<void(Alpha*)> spoil;
    };
    const Case cases[] = {
        {"own flag off", [](Alpha* a) { a->SetEnabled(false); }},
        {"component destroyed alone", [](Alpha* a) { Engine::DestroyImmediate(a); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectTracker::Clear();
        // Held through a Handle and not a raw pointer, because the second case destroys the
        // component.
        Handle<Alpha> a = Spawn<Alpha>();
        c.spoil(a.Get());
        // Count and Exists look at raw entries, while GetAny, TryGetAny, loops and ToList pass
        // over unusable ones. Exists can therefore be true when GetAny returns null.
        EXPECT_EQ(ObjectTracker::Count<Alpha>(), 1);
        EXPECT_TRUE(ObjectTracker::Exists<Alpha>());
        EXPECT_EQ(ObjectTracker::GetAny<Alpha>(), nullptr);
        Alpha* value = nullptr;
        EXPECT_FALSE(ObjectTracker::TryGetAny(value));
        EXPECT_TRUE(Items<Alpha>().empty());
        EXPECT_TRUE(ObjectTracker::Get<Alpha>().ToList().empty());
    }
}

TEST_F(ObjectTrackerTest, FollowsItsObjectAndReenabledGoesToTheEnd) {
    auto* a1 = Spawn<Alpha>("a1");
    auto* a2 = Spawn<Alpha>("a2");
    auto* a3 = Spawn<Alpha>("a3");
    // Deactivating the object takes the entry out of the pool, so the count drops as well, unlike
    // with the component's own flag. Activating appends it, which costs a1 its first place.
    a1->Owner()->SetActive(false);
    EXPECT_EQ(Items<Alpha>(), (Alphas{a2, a3}));
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 2);
    a1->Owner()->SetActive(true);
    EXPECT_EQ(Items<Alpha>(), (Alphas{a2, a3, a1}));

    // adding what is already there changes nothing, not even its place
    ObjectTracker::Add(a2, typeid(Alpha));
    EXPECT_EQ(Items<Alpha>(), (Alphas{a2, a3, a1}));

    Engine::Destroy(a3->Owner());
    world.RunFrame();
    EXPECT_EQ(Items<Alpha>(), (Alphas{a2, a1}));
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 2);
}

TEST_F(ObjectTrackerTest, InactiveParentTakesChildrenOut) {
    auto* parent = SceneObject::Create("parent");
    auto* child = Spawn<Alpha>("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->SetActive(false);
    // The child itself was never switched off; its entry follows whether the object is active
    // together with its parents.
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 0);
    parent->SetActive(true);
    EXPECT_EQ(Items<Alpha>(), Alphas{child});
}

TEST_F(ObjectTrackerTest, UnloadedSceneLeavesTheRegistry) {
    Engine::Scene* level = world.CreateScene("Level", 1);
    world.CreateObject("a", level)->AddComponent<Alpha>();
    world.CreateObject("b", level)->AddComponent<Beta>();
    world.UnloadScene(level);
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 0);
    EXPECT_EQ(ObjectTracker::Count<Beta>(), 0);
}

TEST_F(ObjectTrackerTest, ObjectCreatedInsideALoopJoinsAtTheEndAfterIt) {
    auto* a1 = Spawn<Alpha>("a1");
    auto* a2 = Spawn<Alpha>("a2");
    Alpha* made = nullptr;
    Alphas seen;
    for (Alpha* a : ObjectTracker::Get<Alpha>()) {
        seen.push_back(a);
        if (!made) made = Spawn<Alpha>("made");
        // Holds in both passes: the new component is queued from the first one on, so neither the
        // count nor the sequence being walked changes under the loop.
        EXPECT_EQ(ObjectTracker::Count<Alpha>(), 2);
    }
    EXPECT_EQ(seen, (Alphas{a1, a2}));
    EXPECT_EQ(Items<Alpha>(), (Alphas{a1, a2, made}));
}

TEST_F(ObjectTrackerTest, EntrySpoiledInsideALoopIsSkippedAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Alpha*)> spoil;
        int countAfter;  // raw count once the loop has ended
    };
    // Destroying the whole object queues a removal, leaving 2 of 3 entries after the loop.
    // Switching off or destroying just the component queues none, so its entry still counts and 3
    // remain.
    const Case cases[] = {
        {"object destroyed", [](Alpha* a) { Engine::DestroyImmediate(a->Owner()); }, 2},
        {"object deactivated then destroyed", [](Alpha* a) {
             a->Owner()->SetActive(false);
             Engine::DestroyImmediate(a->Owner());
         }, 2},
        {"own flag off", [](Alpha* a) { a->SetEnabled(false); }, 3},
        {"component destroyed alone", [](Alpha* a) { Engine::DestroyImmediate(a); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectTracker::Clear();
        auto* a1 = Spawn<Alpha>("a1");
        auto* a2 = Spawn<Alpha>("a2");
        auto* a3 = Spawn<Alpha>("a3");
        Alphas seen;
        for (Alpha* a : ObjectTracker::Get<Alpha>()) {
            seen.push_back(a);
            // a2 is spoiled while a1 is current, so it still lies ahead and the loop has to notice
            // its state on arrival.
            if (a == a1) c.spoil(a2);
            // The raw count stays at 3 even after a destruction, since the removal waits for the
            // loop to end.
            EXPECT_EQ(ObjectTracker::Count<Alpha>(), 3);
        }
        EXPECT_EQ(seen, (Alphas{a1, a3}));
        EXPECT_EQ(ObjectTracker::Count<Alpha>(), c.countAfter);
        EXPECT_EQ(Items<Alpha>(), (Alphas{a1, a3}));
    }
}

TEST_F(ObjectTrackerTest, AddAndRemoveWithinOneLockReplayInOrder) {
    auto* a1 = Spawn<Alpha>("a1");
    auto* a2 = Spawn<Alpha>("a2");
    struct Case {
        const char* name;
        bool addFirst;
        Alphas expected;
    };
    auto* fresh = SceneObject::Create("fresh")->AddComponent<Alpha>();  // tracked at the end
    // Creation registered the component, so it is taken out again; both cases below need it absent
    // at the start.
    ObjectTracker::Remove(fresh, typeid(Alpha));
    const Case cases[] = {
        {"add then remove: absent", true, {a1, a2}},
        {"remove then add: present at the end", false, {a1, a2, fresh}},
    };
    // The order of the cases matters. The first leaves fresh absent, as the second expects with
    // its count of 2; the second leaves it present for the block after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Never read, but its lifetime is the lock: the queued changes are replayed when it
            // goes out of scope at the closing brace.
            auto open = ObjectTracker::Get<Alpha>().GetEnumerator();
            if (c.addFirst) {
                ObjectTracker::Add(fresh, typeid(Alpha));
                ObjectTracker::Remove(fresh, typeid(Alpha));
            } else {
                ObjectTracker::Remove(fresh, typeid(Alpha));
                ObjectTracker::Add(fresh, typeid(Alpha));
            }
            EXPECT_EQ(ObjectTracker::Count<Alpha>(), 2);
        }
        EXPECT_EQ(Items<Alpha>(), c.expected);
    }
    // remove then add of an entry already present moves it to the end
    {
        auto open = ObjectTracker::Get<Alpha>().GetEnumerator();
        ObjectTracker::Remove(a1, typeid(Alpha));
        ObjectTracker::Add(a1, typeid(Alpha));
    }
    // The removal is not cancelled out by the addition that follows it. Both are replayed, so a1
    // moves from the front to the back.
    EXPECT_EQ(Items<Alpha>(), (Alphas{a2, fresh, a1}));
}

TEST_F(ObjectTrackerTest, NestedLoopsApplyChangesWhenTheOuterEnds) {
    auto* a1 = Spawn<Alpha>("a1");
    auto* a2 = Spawn<Alpha>("a2");
    Alpha* made = nullptr;
    int inner = 0;
    for (Alpha* outer : ObjectTracker::Get<Alpha>()) {
        for (Alpha* a : ObjectTracker::Get<Alpha>()) {
            ++inner;
            // True once, in the very first inner pass. Destroying a2 there ends the inner loop
            // after one step and leaves the outer loop nothing more to visit, hence inner == 1.
            if (outer == a1 && a == a1) {
                made = Spawn<Alpha>("made");
                Engine::DestroyImmediate(a2->Owner());
            }
        }
        EXPECT_EQ(ObjectTracker::Count<Alpha>(), 2);  // still queued after the inner loop
    }
    EXPECT_EQ(inner, 1);  // a2 was dead for the rest of both loops
    EXPECT_EQ(Items<Alpha>(), (Alphas{a1, made}));
}

TEST_F(ObjectTrackerTest, ComponentStandsUnderBaseAndDerivedKeys) {
    auto* plain = Spawn<Slot>("plain");
    auto* view = Spawn<SlotView>("view");
    EXPECT_EQ(Items<Slot>(), (std::vector<Slot*>{plain, view}));
    EXPECT_EQ(Items<SlotView>(), std::vector<SlotView*>{view});
    EXPECT_EQ(ObjectTracker::Count<Slot>(), 2);

    view->Owner()->SetActive(false);
    EXPECT_EQ(ObjectTracker::Count<Slot>(), 1);
    EXPECT_EQ(ObjectTracker::Count<SlotView>(), 0);
    view->Owner()->SetActive(true);
    EXPECT_EQ(Items<SlotView>(), std::vector<SlotView*>{view});

    // an entry that is not of the key type reads as null
    ObjectTracker::Add(plain, typeid(SlotView));
    // Add accepts a component under a key that is not its type. Code looping over such a pool has
    // to expect null among the items.
    EXPECT_EQ(Items<SlotView>(), (std::vector<SlotView*>{view, nullptr}));
}

TEST_F(ObjectTrackerTest, ExplicitEnumeratorResetAndDispose) {
    // Created first and switched off, so it heads the pool and the first MoveNext has to step over
    // it to reach a1.
    auto* off = Spawn<Alpha>("off");
    off->SetEnabled(false);
    auto* a1 = Spawn<Alpha>("a1");
    auto* a2 = Spawn<Alpha>("a2");

    auto enumerator = ObjectTracker::Get<Alpha>().GetEnumerator();
    EXPECT_EQ(enumerator.Current(), nullptr);  // before the first entry
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), a1);
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), a2);
    EXPECT_FALSE(enumerator.MoveNext());
    // Running off the end does not give up the lock; the enumerator can be rewound and used again
    // until it is disposed.
    enumerator.Reset();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), a1);

    // a moved enumerator keeps the one lock; disposing twice releases it once
    auto moved = std::move(enumerator);
    auto* made = Spawn<Alpha>("made");
    // off, a1 and a2. The component spawned above is still queued, which shows that the move
    // carried the lock along and did not release it.
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 3);
    moved.Dispose();
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 4);
    moved.Dispose();
    // The moved-from enumerator has no lock left to give back, so this call must change nothing.
    enumerator.Dispose();
    EXPECT_FALSE(moved.MoveNext());
    ObjectTracker::Remove(made, typeid(Alpha));
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 3);  // unlocked: applied at once
}

TEST_F(ObjectTrackerTest, ErrorThroughALoopBodyReleasesTheLock) {
    Spawn<Alpha>("a1");
    EXPECT_THROW(
        {
            for (Alpha* a : ObjectTracker::Get<Alpha>()) {
                (void)a;
                // Stack unwinding destroys the loop's enumerator, and that has to release the
                // pool.
                throw std::runtime_error("boom");
            }
        },
        std::runtime_error);
    Spawn<Alpha>("a2");
    // With the lock still held, the second component would stay queued and the count would be 1.
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 2);
}

TEST_F(ObjectTrackerTest, UntrackRemovesForGood) {
    auto* a = Spawn<Alpha>("a");
    auto* b = a->Owner()->AddComponent<Beta>();
    ObjectTrackerExtensions::Untrack(a);
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 0);
    // Switching the object off and on would put the entry back if its TrackedObject still had a
    // record of it.
    a->Owner()->SetActive(false);
    a->Owner()->SetActive(true);
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 0);
    EXPECT_EQ(Items<Beta>(), std::vector<Beta*>{b});

    // an object without a TrackedObject: nothing happens
    auto* loose = SceneObject::Create("loose")->AddComponent<NeverTracked>();
    EXPECT_NO_THROW(ObjectTrackerExtensions::Untrack(loose));
    EXPECT_EQ(loose->GetComponent<TrackedObject>(), nullptr);
}

TEST_F(ObjectTrackerTest, UntrackUnderAKeyNeverUsedOnTheObjectIsAMissingKey) {
    auto* a = Spawn<Alpha>("a");
    auto* other = Spawn<Beta>("b");
    ObjectTracker::Add(other, typeid(NeverTracked));  // a pool under the key exists elsewhere
    auto* tracked = a->GetComponent<TrackedObject>();
    // The Beta is tracked, but on another object. This TrackedObject has no record under that key,
    // so the lookup throws before anything is removed.
    EXPECT_THROW(tracked->UntrackComponent<Beta>(other), std::out_of_range);
    auto* stray = a->Owner()->AddComponent<NeverTracked>();
    // The pool for this key exists because of the Add above, so the error can only come from the
    // object's own records.
    EXPECT_THROW(ObjectTrackerExtensions::Untrack(stray), std::out_of_range);
    EXPECT_EQ(tracked->TrackedComponents().size(), 1u);
    EXPECT_EQ(Items<Beta>(), std::vector<Beta*>{other});
    EXPECT_EQ(ObjectTracker::Count<NeverTracked>(), 1);
    EXPECT_EQ(Items<Alpha>(), Alphas{a});
}

TEST_F(ObjectTrackerTest, ClearDropsPoolsButOpenLoopsGoOn) {
    auto* a1 = Spawn<Alpha>("a1");
    auto* a2 = Spawn<Alpha>("a2");
    Spawn<Beta>("b");
    Alphas seen;
    for (Alpha* a : ObjectTracker::Get<Alpha>()) {
        seen.push_back(a);
        // The running loop keeps walking the pool it started on although the registry has dropped
        // it. The second pass clears a key that is already gone, which does nothing.
        ObjectTracker::Clear(typeid(Alpha));
    }
    EXPECT_EQ(seen, (Alphas{a1, a2}));
    EXPECT_FALSE(Known<Alpha>());
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 0);
    EXPECT_EQ(ObjectTracker::Count<Beta>(), 1);

    auto* a3 = Spawn<Alpha>("a3");  // a new pool
    EXPECT_EQ(Items<Alpha>(), Alphas{a3});
    ObjectTracker::Clear();
    EXPECT_TRUE(ObjectTracker::GetKnownTypes().empty());
}

TEST_F(ObjectTrackerTest, ToListFiltersInPoolOrderAndReleasesTheLock) {
    auto* a1 = Spawn<Alpha>("a1");
    Spawn<Alpha>("off")->SetEnabled(false);
    auto* a3 = Spawn<Alpha>("a3");
    auto list = ObjectTracker::Get<Alpha>().ToList();
    EXPECT_EQ(list, (Alphas{a1, a3}));
    // The list reserves for the raw pool size of 3, switched-off entry included, although it
    // returns two items.
    EXPECT_GE(list.capacity(), 3u);
    Spawn<Alpha>("a4");
    EXPECT_EQ(ObjectTracker::Count<Alpha>(), 4);
}

TEST_F(ObjectTrackerTest, SortByHierarchyOrdersEveryPool) {
    auto* a1 = Spawn<Alpha>("a1");
    auto* a2 = Spawn<Alpha>("a2");
    auto* a3 = Spawn<Alpha>("a3");
    a1->Owner()->SetActive(false);
    a1->Owner()->SetActive(true);
    a2->Owner()->SetActive(false);
    a2->Owner()->SetActive(true);
    // Each return from inactive appends: a1, a2, a3 becomes a2, a3, a1 and then a3, a1, a2. The
    // sort has to undo both moves.
    ASSERT_EQ(Items<Alpha>(), (Alphas{a3, a1, a2}));
    ObjectTracker::SortExistingObjectsByHierarchy();
    EXPECT_EQ(Items<Alpha>(), (Alphas{a1, a2, a3}));
}

TEST_F(ObjectTrackerTest, ShowDebugInfoMakesAPersistentMarker) {
    // The marker must be the only root in the persistent scene, so a second object created there
    // would fail the size check.
    ObjectTrackerDebugInfo::ShowDebugInfo();
    const auto& roots = world.PersistentScene()->Roots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), "ObjectTrackerDebugInfo");
    EXPECT_NE(roots[0]->GetComponent<ObjectTrackerDebugInfo>(), nullptr);
}
