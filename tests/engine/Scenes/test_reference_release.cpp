/*
 * Checks that components holding handles to each other don't keep one another alive once
 * destroyed, and that destroying something else leaves the handles of live components intact. The
 * test component can refer to its own kind through a single handle, a list and an event call, and
 * weak pointers show whether its memory was really released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

struct Partner : Component {
    static constexpr std::string_view kTypeName = "Test.Partner";
    Handle<Partner> other;
    std::vector<Handle<Partner>> others;
    BoundEvent onPoke;
    template <class V> void VisitFields(V& v) {
        v.Field("other", other);
        v.Field("others", others);
        v.Field("onPoke", onPoke);
    }
};

}  // namespace

TEST(ReferenceRelease, ComponentsReferringToEachOtherAreFreedAfterDestroy) {
    ComponentRegistry::Global().Register<Partner>();
    World world;
    std::weak_ptr<Object> weakA, weakB;
    {
        auto* a = SceneObject::Create("a")->AddComponent<Partner>();
        auto* b = SceneObject::Create("b")->AddComponent<Partner>();
        a->other = b;
        b->other = a;
        // The list also holds a itself, so a self-reference has to be released as well as the
        // mutual ones.
        a->others = {b, a};
        b->onPoke.AddCall(Handle<Object>(a), "Nothing");
        weakA = a->weak_from_this();
        weakB = b->weak_from_this();
        // Destroying the owner has to take its component along; the next call destroys a component
        // while its object stays.
        Destroy(a->Owner());
        Destroy(b);  // a single component, too
    }
    // Destruction is completed by running a frame, so the weak pointers are checked after it.
    world.RunFrame();
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakB.expired());
}

TEST(ReferenceRelease, LiveComponentsKeepTheirReferences) {
    ComponentRegistry::Global().Register<Partner>();
    World world;
    auto* a = SceneObject::Create("a")->AddComponent<Partner>();
    auto* b = SceneObject::Create("b")->AddComponent<Partner>();
    a->other = b;
    // Gives the frame something to destroy, so the clean-up runs while a and b are alive.
    Destroy(SceneObject::Create("unrelated"));
    world.RunFrame();
    EXPECT_EQ(a->other.Get(), b);
    b->other = a;  // leave a cycle to the world's teardown, which destroys both
}
