/*
 * Exercises the helpers that find, destroy, reorder and relabel scene objects, along with the
 * rotating component, inside a live world with a fixed 0.1 s frame. Small hierarchies are built
 * through the fixture's Child helper, and a test component logs its owner's name when destroyed,
 * which makes both the timing and the order of destruction visible. Several tests include inactive
 * or already destroyed objects, because the helpers differ in whether they count them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/Utility/AlwaysRotate.h"
#include "Modules/Utility/Extensions/ComponentExtensions.h"
#include "Modules/Utility/Extensions/TransformExtensions.h"

namespace Game {
namespace {

using Engine::Handle;
using Engine::SceneObject;

// Kept at namespace level so that components can write to it without knowing the fixture. SetUp
// clears it, since it would otherwise carry names over from the previous test.
std::vector<std::string> g_destroyed;

class Tagged : public Engine::Component {
public:
    // Sort key for the reordering test; the other tests leave it at 0.
    int order = 0;

protected:
    // Reads the owner's name, which relies on the owner still being attached and readable while
    // its component is destroyed.
    void OnDestroy() override { g_destroyed.push_back(Owner()->Name()); }
};

// A second type, so that a lookup can start from a component that is not the one being looked for.
class Other : public Engine::Component {};

class ObjectHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_destroyed.clear();
        world.SetFixedFrameTime(0.1);
    }

    // New children go to the end of the parent's list, so the order of calls is the sibling order
    // the tests compare against.
    SceneObject* Child(const std::string& name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&parent->GetTransform());
        return o;
    }
    static std::vector<std::string> ChildNames(SceneObject* parent) {
        std::vector<std::string> names;
        auto& t = parent->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) names.push_back(t.Child(i)->Owner()->Name());
        return names;
    }

    Engine::World world;
};

TEST_F(ObjectHelpersTest, GetOrAddComponentReturnsTheLiveOneOrAddsANewOne) {
    SceneObject* o = SceneObject::Create("o");
    Handle<Tagged> existing = o->AddComponent<Tagged>();
    Other* other = o->AddComponent<Other>();

    // The search may start from the object or from another component on it; both find the same
    // instance, and the count shows nothing was added.
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<Tagged>(o), existing.Get());
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<Tagged>(other), existing.Get());
    EXPECT_EQ(o->GetComponents<Tagged>().size(), 1u);

    // After this the old component no longer counts as present, so the next call has to add a new
    // one.
    Engine::DestroyImmediate(existing.Get());
    Tagged* added = ComponentExtensions::GetOrAddComponent<Tagged>(other);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, existing.Get());
    EXPECT_TRUE(added->IsAlive());
    EXPECT_EQ(added->Owner(), o);
}

TEST_F(ObjectHelpersTest, DestroyChildrenIsDeferredFirstToLast) {
    SceneObject* parent = SceneObject::Create("p");
    for (const char* name : {"a", "b", "c"}) Child(name, parent)->AddComponent<Tagged>();
    world.RunFrame();

    // This only queues the work: the children stay attached and OnDestroy has not run until the
    // next frame.
    TransformExtensions::DestroyChildren(&parent->GetTransform());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 3);
    EXPECT_TRUE(g_destroyed.empty());
    world.RunFrame();
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

// Children go at once, without a frame. Working from the end keeps the indexes of those still
// waiting unchanged.
TEST_F(ObjectHelpersTest, DestroyChildrenImmediateGoesLastToFirst) {
    SceneObject* parent = SceneObject::Create("p");
    for (const char* name : {"a", "b", "c"}) Child(name, parent)->AddComponent<Tagged>();

    TransformExtensions::DestroyChildrenImmediate(&parent->GetTransform());
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

TEST_F(ObjectHelpersTest, SetLayerRecursivelyReachesInactiveDescendants) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* inactive = Child("inactive", root);
    SceneObject* deep = Child("deep", inactive);
    // Puts an inactive object between root and deep, so a walk over active objects only would miss
    // both.
    inactive->SetActive(false);

    TransformExtensions::SetLayerRecursively(root, 5);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(inactive->Layer(), 5);
    EXPECT_EQ(deep->Layer(), 5);

    TransformExtensions::SetLayerRecursively(nullptr, 3);  // nothing
    // The handle still allows the layer to be read after destruction, and the expected 0 shows
    // that the dead object was skipped.
    Handle<SceneObject> dead = SceneObject::Create("dead");
    Engine::DestroyImmediate(dead.Get());
    TransformExtensions::SetLayerRecursively(dead.Get(), 3);
    EXPECT_EQ(dead->Layer(), 0);
}

TEST_F(ObjectHelpersTest, ReorderChildrenBySortedComponents) {
    SceneObject* parent = SceneObject::Create("p");
    int order = 3;
    // Gives c, a and b the orders 3, 2 and 1, so ascending order is b, a, c.
    for (const char* name : {"c", "a", "b"}) Child(name, parent)->AddComponent<Tagged>()->order = order--;
    parent->GetTransform().Child(2)->Owner()->SetActive(false);  // inactive ones count too

    // The comparator follows the usual sign rule: a negative result puts x first.
    TransformExtensions::ReorderChildren<Tagged>(parent, [](Tagged* x, Tagged* y) { return x->order - y->order; });
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "a", "c"}));

    TransformExtensions::ReorderChildren<Tagged>(&parent->GetTransform(), [](Tagged* x, Tagged* y) {
        return x->Owner()->Name().compare(y->Owner()->Name());
    });
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c"}));
}

// A miss returns false and leaves the result null, even though an inactive child does hold the
// component.
TEST_F(ObjectHelpersTest, TryGetComponentInChildrenSkipsInactive) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* inactive = Child("inactive", root);
    inactive->AddComponent<Tagged>();
    inactive->SetActive(false);

    Tagged* found = nullptr;
    EXPECT_FALSE(TransformExtensions::TryGetComponentInChildren(root, found));
    EXPECT_EQ(found, nullptr);

    Tagged* active = Child("active", root)->AddComponent<Tagged>();
    EXPECT_TRUE(TransformExtensions::TryGetComponentInChildren(root, found));
    EXPECT_EQ(found, active);
}

// An object without a parent is its own topmost parent, so the result is not null for a root.
TEST_F(ObjectHelpersTest, GetTopmostParentFollowsLiveParents) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = Child("mid", root);
    SceneObject* leaf = Child("leaf", mid);
    EXPECT_EQ(TransformExtensions::GetTopmostParent(&leaf->GetTransform()), &root->GetTransform());
    EXPECT_EQ(TransformExtensions::GetTopmostParent(&root->GetTransform()), &root->GetTransform());
}

TEST_F(ObjectHelpersTest, AlwaysRotateTurnsAboutExactlyOneAxis) {
    struct Case { AlwaysRotate::Axis axis; Engine::Vector3 expectedEuler; };
    // 30 degrees per second over three frames of 0.1 s gives 9 degrees. Combining X and Y matches
    // no single axis and leaves the object still, just like None.
    for (const Case& c : {Case{AlwaysRotate::Axis::Y, {0, 9, 0}}, Case{AlwaysRotate::Axis::X | AlwaysRotate::Axis::Y, {0, 0, 0}},
                          Case{AlwaysRotate::Axis::None, {0, 0, 0}}, Case{AlwaysRotate::Axis::Z, {0, 0, 9}}}) {
        SceneObject* o = SceneObject::Create("spinner");
        auto* rotate = o->AddComponent<AlwaysRotate>();
        rotate->SetAxis(c.axis);
        rotate->SetRotationSpeed(30.0f);  // 3 degrees per 0.1 s frame
        world.RunFrames(3);
        const Engine::Vector3 euler = o->GetTransform().LocalEuler();
        EXPECT_NEAR(euler.x, c.expectedEuler.x, 1e-3f) << static_cast<int>(c.axis);
        EXPECT_NEAR(euler.y, c.expectedEuler.y, 1e-3f) << static_cast<int>(c.axis);
        EXPECT_NEAR(euler.z, c.expectedEuler.z, 1e-3f) << static_cast<int>(c.axis);
        Engine::DestroyImmediate(o);
    }
}

}  // namespace
}  // namespace Game
