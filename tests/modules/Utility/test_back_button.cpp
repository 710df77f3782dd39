/*
 * Checks how a press of the back key reaches one button and how objects are sorted by their place
 * in the hierarchy. Buttons register with a shared listener when they are enabled, and the
 * listener offers a press to the one latest in the hierarchy first; a button that declines lets it
 * go on to the next. Time matters too: a button swallows presses for a second after it starts or
 * acts, so the tests count frames of fixed length. The second half checks the sort itself, with
 * its paths, null entries, scenes and reversal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Input.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/BackButton.h"
#include "Modules/Utility/BackButtonListener.h"
#include "Modules/Utility/HierarchicalSorting.h"

namespace Game {
namespace {

using Engine::Handle;
using Engine::SceneObject;

// An empty component, so that handles and component pointers can be sorted as well as objects.
class Marker : public Engine::Component {};

class BackButtonTest : public ::testing::Test {
protected:
    // Tenths of a second make frame counts easy to read: 11 frames are 1.1 s, just past the
    // one-second window.
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        world.SetFixedFrameTime(kFrame);
        SceneObject* listenerObject = SceneObject::Create("TImplementation");
        world.KeepAcrossLoads(listenerObject);
        listener = listenerObject->AddComponent<BackButtonListener>();
        // Has to happen before a panel is made, because a button looks for the listener when it is
        // enabled and does not try again by itself.
        Services::Set<BackButtonListener>(Engine::SharedFrom(listener));
        world.RunFrames(12);  // past the first second of real time
    }
    // The service outlives the fixture while the world does not. Without this reset the next test
    // could find a listener from a world that is gone.
    void TearDown() override { Services::Set<BackButtonListener>(nullptr); }

    struct Panel {
        Handle<SceneObject> object;
        Handle<BackButton> button;
        // Shared with the click handler, which holds its own copy of the pointer. The counter
        // therefore stays valid while the Panel is returned and copied by value.
        std::shared_ptr<int> clicks = std::make_shared<int>(0);
    };

    Panel MakePanel(const std::string& name) {
        Panel panel;
        panel.object = SceneObject::Create(name);
        panel.button = panel.object->AddComponent<BackButton>();
        panel.button->onClicked().AddListener([clicks = panel.clicks] { ++*clicks; });
        return panel;
    }

    // The injected key is handled during the frame that follows, so each press also moves the
    // clock on by 0.1 s.
    void PressBack() {
        Engine::Input::InjectKeyPress(Engine::KeyCode::Escape);
        world.RunFrame();
    }

    Engine::World world;
    BackButtonListener* listener = nullptr;
};

TEST_F(BackButtonTest, LaterPanelInHierarchyTakesThePress) {
    Panel first = MakePanel("First");
    Panel second = MakePanel("Second");

    PressBack();

    EXPECT_EQ(*second.clicks, 1);
    EXPECT_EQ(*first.clicks, 0);
}

TEST_F(BackButtonTest, DisabledOrInactiveButtonDeclinesAndPressGoesOn) {
    Panel first = MakePanel("First");
    Panel second = MakePanel("Second");
    // An inactive object makes its button return false, which means the press was declined and
    // goes on to the panel behind it.
    second.object->SetActive(false);

    EXPECT_FALSE(second.button->OnBackButtonPressed());
    PressBack();
    EXPECT_EQ(*first.clicks, 1);

    second.object->SetActive(true);
    // The other way to decline: the object is active again, but the component is disabled.
    second.button->SetEnabled(false);
    EXPECT_FALSE(second.button->OnBackButtonPressed());
    EXPECT_EQ(*second.clicks, 0);
}

TEST_F(BackButtonTest, PressWithinASecondIsSwallowedByTheButtonThatActed) {
    Panel behind = MakePanel("Behind");
    Panel top = MakePanel("Top");

    PressBack();
    // Four frames plus the one inside PressBack make 0.5 s. The top button takes this press
    // without a click, so the panel behind does not get it either.
    world.RunFrames(4);  // 0.5 s after the first press
    PressBack();

    EXPECT_EQ(*top.clicks, 1);
    EXPECT_EQ(*behind.clicks, 0);

    // Ten frames and the press itself give 1.1 s since the swallowed press, enough for the button
    // to act again.
    world.RunFrames(10);
    PressBack();
    EXPECT_EQ(*top.clicks, 2);
}

TEST(BackButtonStart, PressInTheFirstSecondAfterStartIsSwallowed) {
    Engine::World fresh;
    fresh.SetFixedFrameTime(0.1);
    Handle<BackButton> button = SceneObject::Create("Early")->AddComponent<BackButton>();
    int clicks = 0;
    button->onClicked().AddListener([&clicks] { ++clicks; });

    // True means that the press was consumed, not that a click happened. The button is called
    // directly, so no listener takes part; after 11 frames, or 1.1 s, the same call does click.
    EXPECT_TRUE(button->OnBackButtonPressed());
    EXPECT_EQ(clicks, 0);
    fresh.RunFrames(11);
    EXPECT_TRUE(button->OnBackButtonPressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(BackButtonTest, ButtonEnabledWithoutListenerIsNeverRegistered) {
    Services::Set<BackButtonListener>(nullptr);
    Panel orphan = MakePanel("Orphan");
    // Bringing the listener back does not register a button that was enabled while it was absent.
    // Switching the button off and on below does.
    Services::Set<BackButtonListener>(Engine::SharedFrom(listener));

    PressBack();
    EXPECT_EQ(*orphan.clicks, 0);

    orphan.button->SetEnabled(false);
    orphan.button->SetEnabled(true);
    PressBack();
    EXPECT_EQ(*orphan.clicks, 1);
}

TEST_F(BackButtonTest, DisabledButtonLeavesTheListAndOrderFollowsReEnable) {
    Panel first = MakePanel("First");
    Panel second = MakePanel("Second");
    second.button->SetEnabled(false);

    PressBack();
    EXPECT_EQ(*first.clicks, 1);
    EXPECT_EQ(*second.clicks, 0);

    // More than a second passes, so the swallow window cannot decide who gets the next press. Once
    // enabled again, the second panel is ahead of the first as before.
    world.RunFrames(11);
    second.button->SetEnabled(true);
    PressBack();
    EXPECT_EQ(*second.clicks, 1);
    EXPECT_EQ(*first.clicks, 1);
}

TEST_F(BackButtonTest, HandlerThatClosesItsPanelStopsTheDispatch) {
    Panel behind = MakePanel("Behind");
    Panel top = MakePanel("Top");
    // Closes the panel while its press is being handled. The button is inactive from then on, yet
    // the press counts as used and must not fall through to the panel behind.
    top.button->onClicked().AddListener([&top] { top.object->SetActive(false); });

    PressBack();
    EXPECT_EQ(*top.clicks, 1);
    EXPECT_EQ(*behind.clicks, 0);

    world.RunFrames(11);
    PressBack();
    EXPECT_EQ(*behind.clicks, 1);
}

// ---------------------------------------------------------------- hierarchical ordering

class HierarchicalSortingTest : public ::testing::Test {
protected:
    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        for (auto* o : objects) names.push_back(o ? o->Name() : "null");
        return names;
    }

    SceneObject* Child(const std::string& name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&parent->GetTransform());
        return o;
    }

    Engine::World world;
};

TEST_F(HierarchicalSortingTest, ObjectBeforeItsChildrenReverseInverts) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* a0 = Child("a0", a);
    SceneObject* a1 = Child("a1", a);
    SceneObject* a10 = Child("a10", a1);

    // A parent comes before its children, and a whole subtree before the next sibling: a, a0, a1,
    // a10, b. Reversing inverts that order completely, so children then precede their parent.
    std::vector<SceneObject*> objects{b, a10, a1, a, a0};
    HierarchicalSorting::SortByHierarchyInPlace(objects, false);
    EXPECT_EQ(Names(objects), (std::vector<std::string>{"a", "a0", "a1", "a10", "b"}));

    HierarchicalSorting::SortByHierarchyInPlace(objects, true);
    EXPECT_EQ(Names(objects), (std::vector<std::string>{"b", "a10", "a1", "a0", "a"}));
}

TEST_F(HierarchicalSortingTest, PersistentObjectsFirstThenSceneOrder) {
    Engine::Scene* first = world.ActiveScene();
    Engine::Scene* second = world.CreateScene("Second", 1);
    SceneObject* inSecond = world.CreateObject("inSecond", second);
    SceneObject* inFirst = world.CreateObject("inFirst", first);
    SceneObject* kept = world.CreateObject("kept", second);
    // Takes the object out of the second scene's order. It then sorts ahead of objects in both
    // scenes, although it was created last.
    world.KeepAcrossLoads(kept);

    std::vector<SceneObject*> objects{inSecond, inFirst, kept};
    HierarchicalSorting::SortByHierarchyInPlace(objects, false);
    EXPECT_EQ(Names(objects), (std::vector<std::string>{"kept", "inFirst", "inSecond"}));

    HierarchicalSorting::Stack path;
    HierarchicalSorting::FillHierarchy(&kept->GetTransform(), path);
    // The last entry of a path stands for the scene and is -1 for kept objects, below any scene
    // index. The entries before it are sibling indexes starting from the object itself. The next
    // call reuses the stack and ends with exactly two entries, so old content is cleared.
    EXPECT_EQ(path.back(), -1);
    HierarchicalSorting::FillHierarchy(&inSecond->GetTransform(), path);
    EXPECT_EQ(path, (HierarchicalSorting::Stack{0, world.SceneIndex(second)}));
}

TEST_F(HierarchicalSortingTest, NullAndDestroyedSortFirstOrLastWithReverse) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    Handle<Marker> ma = a->AddComponent<Marker>();
    Handle<Marker> mb = b->AddComponent<Marker>();
    Handle<Marker> dead = SceneObject::Create("dead")->AddComponent<Marker>();
    // Destroyed at once, while its handle stays in the list. A dead handle sorts like null: first,
    // or last when reversed.
    Engine::DestroyImmediate(dead->Owner());

    std::vector<Handle<Marker>> handles{mb, dead, ma};
    HierarchicalSorting::SortByHierarchyInPlace(handles, false);
    EXPECT_EQ(handles, (std::vector<Handle<Marker>>{dead, ma, mb}));
    HierarchicalSorting::SortByHierarchyInPlace(handles, true);
    EXPECT_EQ(handles, (std::vector<Handle<Marker>>{mb, ma, dead}));

    std::vector<Marker*> raw{mb.Get(), nullptr, ma.Get()};
    HierarchicalSorting::SortByHierarchyInPlace(raw, false);
    EXPECT_EQ(raw, (std::vector<Marker*>{nullptr, ma.Get(), mb.Get()}));

    std::vector<Engine::Transform*> transforms{&b->GetTransform(), nullptr, &a->GetTransform()};
    HierarchicalSorting::SortByHierarchyInPlace(transforms, true);
    EXPECT_EQ(transforms, (std::vector<Engine::Transform*>{&b->GetTransform(), &a->GetTransform(), nullptr}));
}

TEST_F(HierarchicalSortingTest, CompareTable) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* a0 = Child("a0", a);
    // Scratch space reused for all cases, so a path left by one comparison must not affect the
    // next.
    HierarchicalSorting::Stack s1, s2;
    struct Case { SceneObject* x; SceneObject* y; int expected; };
    // For a0 against b the roots decide: a lies before b, so the deeper a0 also comes first. When
    // one path is the start of the other, the shorter one wins, as with a and a0.
    for (const Case& c : {Case{nullptr, nullptr, 0}, Case{nullptr, a, -1}, Case{a, nullptr, 1}, Case{a, a, 0},
                          Case{a, a0, -1}, Case{a0, a, 1}, Case{a0, b, -1}, Case{b, a, 1}}) {
        EXPECT_EQ(HierarchicalSorting::Compare(c.x, c.y, s1, s2), c.expected)
            << (c.x ? c.x->Name() : "null") << " vs " << (c.y ? c.y->Name() : "null");
    }
}

TEST_F(HierarchicalSortingTest, ArgumentErrorsNameTheParameter) {
    HierarchicalSorting::Stack path;
    try {
        HierarchicalSorting::FillHierarchy(nullptr, path);
        // Reached only if nothing was thrown; FAIL also leaves the test function.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "transform");
    }
    try {
        // A missing function is refused on construction, before any comparison is made.
        HierarchicalSorting::RelayComparer<SceneObject*> comparer(nullptr, false);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "func");
    }
}

TEST_F(HierarchicalSortingTest, RelayComparerNegatesWhenReversed) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    // The comparer passes in the two scratch stacks itself, which is why its own Compare takes
    // just the two objects.
    auto compare = [](SceneObject* const& x, SceneObject* const& y, HierarchicalSorting::Stack& s1,
                      HierarchicalSorting::Stack& s2) { return HierarchicalSorting::Compare(x, y, s1, s2); };
    HierarchicalSorting::RelayComparer<SceneObject*> forward(compare, false);
    HierarchicalSorting::RelayComparer<SceneObject*> reversed(compare, true);
    EXPECT_EQ(forward.Compare(a, b), -1);
    EXPECT_EQ(reversed.Compare(a, b), 1);
}

}  // namespace
}  // namespace Game
