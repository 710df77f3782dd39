#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string id = "r";

protected:
    void OnCreate() override { g_calls.push_back(id + ".create"); }
    void OnEnable() override { g_calls.push_back(id + ".enable"); }
    void OnStart() override { g_calls.push_back(id + ".start"); }
    void OnFixedStep() override { g_calls.push_back(id + ".fixed"); }
    void OnUpdate() override { g_calls.push_back(id + ".update"); }
    void OnLateUpdate() override { g_calls.push_back(id + ".late"); }
    void OnDisable() override { g_calls.push_back(id + ".disable" + (IsAlive() ? "" : "(dead)")); }
    void OnDestroy() override { g_calls.push_back(id + ".destroy" + (IsAlive() ? "" : "(dead)")); }
    void OnApplicationPause(bool p) override { g_calls.push_back(id + (p ? ".pause" : ".resume")); }
    void OnApplicationQuit() override { g_calls.push_back(id + ".quit"); }
};

Recorder* AddRecorder(SceneObject* o, std::string id) {
    auto r = std::make_shared<Recorder>();
    r->id = std::move(id);
    return static_cast<Recorder*>(o->AddComponent(r));
}

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        world.SetFixedFrameTime(1.0 / 60.0);
        world.SetFixedDeltaTime(1.0f / 60.0f);
    }
    World world;
};

}  // namespace

TEST_F(ObjectModel, CallbackOrderOfOneFrameAndDestroy) {
    Handle<SceneObject> o = SceneObject::Create("a");
    Handle<Recorder> r = AddRecorder(o.Get(), "a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.enable"}));
    g_calls.clear();
    world.RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.start", "a.fixed", "a.update", "a.late"}));
    g_calls.clear();
    Destroy(o.Get());
    EXPECT_TRUE(r);
    world.RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.fixed", "a.update", "a.late", "a.disable", "a.destroy"}));
    EXPECT_FALSE(r);
    EXPECT_FALSE(o);
    EXPECT_EQ(r->Owner(), o.Get());  // a dead component still knows its object
}

TEST_F(ObjectModel, InactiveTemplateIsCreatedAtFirstActivation) {
    auto* o = SceneObject::Create("t");
    o->SetActive(false);
    auto* r = AddRecorder(o, "t");
    r->SetEnabled(false);
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.create"}));  // disabled: created, not enabled
    r->SetEnabled(true);
    EXPECT_EQ(g_calls.back(), "t.enable");
    o->SetActive(false);
    EXPECT_EQ(g_calls.back(), "t.disable");
    o->SetActive(true);
    EXPECT_EQ(g_calls.back(), "t.enable");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "t.create"), 1);
}

TEST_F(ObjectModel, ChildrenGoWithParentChildrenFirst) {
    auto* parent = SceneObject::Create("p");
    auto* child = SceneObject::Create("c");
    child->GetTransform().SetParent(&parent->GetTransform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    world.RunFrame();
    g_calls.clear();
    Handle<SceneObject> childHandle(child);
    DestroyImmediate(parent);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.disable", "p.disable", "c.destroy", "p.destroy"}));
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(childHandle.IsNull());  // still reachable for identity
    EXPECT_EQ(world.ActiveScene()->Roots().size(), 0u);
}

TEST_F(ObjectModel, ParentDeactivationDisablesChildren) {
    auto* parent = SceneObject::Create("p");
    auto* child = SceneObject::Create("c");
    child->GetTransform().SetParent(&parent->GetTransform());
    auto* rc = AddRecorder(child, "c");
    parent->SetActive(false);
    EXPECT_FALSE(rc->IsActiveAndEnabled());
    EXPECT_EQ(g_calls.back(), "c.disable");
    parent->SetActive(true);
    EXPECT_EQ(g_calls.back(), "c.enable");
}

TEST_F(ObjectModel, SingleComponentDestroyAndTimedDestroy) {
    Handle<SceneObject> o = SceneObject::Create("o");
    Handle<Recorder> a = AddRecorder(o.Get(), "a");
    AddRecorder(o.Get(), "b");
    world.RunFrame();
    Destroy(a.Get());
    world.RunFrame();
    EXPECT_FALSE(a);
    EXPECT_TRUE(o);
    EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u);

    Destroy(o.Get(), 0.5f);
    world.RunFrames(25);  // ~0.42 s
    EXPECT_TRUE(o);
    world.RunFrames(10);
    EXPECT_FALSE(o);
}

namespace {
class Spawner : public Component {
public:
    int updates = 0;
    bool spawn = true;

protected:
    void OnUpdate() override {
        ++updates;
        if (spawn) {
            spawn = false;
            auto* o = SceneObject::Create("spawned");
            AddRecorder(o, "s");
            auto* self = SceneObject::Create("self-destroyer");
            AddRecorder(self, "x");
            DestroyImmediate(self);
            Destroy(Owner());
        }
    }
};
}  // namespace

TEST_F(ObjectModel, DispatchSurvivesChangesFromInsideCallbacks) {
    Handle<SceneObject> o = SceneObject::Create("spawner");
    Handle<Spawner> s = o->AddComponent<Spawner>();
    AddRecorder(SceneObject::Create("after"), "after");
    world.RunFrame();
    EXPECT_EQ(s->updates, 1);
    // the object made during update starts next frame; the one destroyed at once never updates
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s.update"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "x.update"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "after.update"), 1);
    world.RunFrame();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s.start"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s.update"), 1);
    EXPECT_FALSE(o);
}

TEST_F(ObjectModel, FixedStepsFromScaledAccumulator) {
    auto* o = SceneObject::Create("f");
    AddRecorder(o, "f");
    auto fixedCount = [] { return std::count(g_calls.begin(), g_calls.end(), "f.fixed"); };
    world.RunFrames(60);
    EXPECT_EQ(fixedCount(), 60);
    g_calls.clear();
    world.SetTimeScale(0.5f);
    world.RunFrames(60);
    EXPECT_EQ(fixedCount(), 30);
    g_calls.clear();
    world.SetTimeScale(0.0f);
    world.RunFrames(10);
    EXPECT_EQ(fixedCount(), 0);
    g_calls.clear();
    world.SetTimeScale(1.0f);
    world.SetFixedFrameTime(1.0);  // a long frame: the step count is capped
    world.RunFrame();
    EXPECT_EQ(fixedCount(), World::kMaxFixedStepsPerFrame);
}

TEST_F(ObjectModel, PauseAndQuitFromOutsideTheFrame) {
    AddRecorder(SceneObject::Create("q"), "q");
    g_calls.clear();
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    world.Quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"q.pause", "q.resume", "q.pause", "q.quit"}));
}

TEST_F(ObjectModel, KeptAcrossLoadsAndSceneUnload) {
    Scene* level = world.CreateScene("Level", 1);
    Handle<SceneObject> kept = world.CreateObject("kept", level);
    Handle<SceneObject> dropped = world.CreateObject("dropped", level);
    world.KeepAcrossLoads(kept.Get());
    EXPECT_EQ(kept->OwningScene(), world.PersistentScene());
    EXPECT_EQ(world.SceneIndex(world.PersistentScene()), -1);
    world.UnloadScene(level);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

// ---------------------------------------------------------------- routines

namespace {
class Runner : public Component {
public:
    std::vector<std::string> log;
    Routine Counting() {
        log.push_back("begin");
        co_await Wait::Seconds(0);
        log.push_back("after0");
        co_await Wait::Seconds(0.5);
        log.push_back("afterHalf");
        co_await Sub();
        log.push_back("end");
    }
    Routine Sub() {
        log.push_back("sub");
        co_await Wait::NextFrame();
        log.push_back("subEnd");
    }
    Routine Throwing() {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }
};
}  // namespace

TEST_F(ObjectModel, RoutineRunsToFirstWaitAndWaitsFrames) {
    auto* r = SceneObject::Create("r")->AddComponent<Runner>();
    auto h = r->StartRoutine(r->Counting());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    world.RunFrame();
    EXPECT_EQ(r->log.back(), "after0");  // a wait of 0 still yields a frame
    world.RunFrames(29);
    EXPECT_EQ(r->log.back(), "after0");
    for (int i = 0; i < 2 && r->log.back() == "after0"; ++i) world.RunFrame();
    EXPECT_EQ(r->log.back(), "sub");  // the sub-routine runs at once up to its own wait
    world.RunFrame();
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "after0", "afterHalf", "sub", "subEnd", "end"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(ObjectModel, RoutineGoesOnWhileDisabledAndStopsOnDeactivate) {
    auto* o = SceneObject::Create("r");
    auto* r = o->AddComponent<Runner>();
    auto h = r->StartRoutine(r->Counting());
    r->SetEnabled(false);
    world.RunFrame();
    EXPECT_EQ(r->log.back(), "after0");
    o->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    o->SetActive(true);
    world.RunFrames(60);
    EXPECT_EQ(r->log.back(), "after0");
}

TEST_F(ObjectModel, RoutineExceptionIsLoggedAndStopsIt) {
    LogCapture capture;
    auto* r = SceneObject::Create("r")->AddComponent<Runner>();
    auto h = r->StartRoutine(r->Throwing());
    world.RunFrame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(capture.Count("boom", LogLevel::Exception), 1);
}

TEST_F(ObjectModel, DestroyedObjectStopsItsRoutines) {
    auto* o = SceneObject::Create("r");
    Handle<Runner> r = o->AddComponent<Runner>();
    auto h = r->StartRoutine(r->Counting());
    Destroy(o);
    world.RunFrame();
    EXPECT_FALSE(h.IsRunning());
}

TEST(Transforms, WorldPoseFollowsParent) {
    World world;
    auto* p = SceneObject::Create("p");
    auto* c = SceneObject::Create("c");
    p->GetTransform().SetPosition({1, 0, 0});
    p->GetTransform().SetEuler({0, 90, 0});
    c->GetTransform().SetParent(&p->GetTransform(), false);
    c->GetTransform().SetLocalPosition({0, 0, 1});
    Vector3 pos = c->GetTransform().Position();
    EXPECT_NEAR(pos.x, 2.0f, 1e-5f);  // +Z turned 90 degrees about Y points to +X
    EXPECT_NEAR(pos.z, 0.0f, 1e-5f);
    c->GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(c->GetTransform().Position().x, 2.0f, 1e-5f);
    EXPECT_EQ(c->GetTransform().SiblingIndex(), 1);
}

namespace {
class Failing : public Component {
protected:
    void OnUpdate() override { throw std::runtime_error("update failed"); }
};
}  // namespace

TEST_F(ObjectModel, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    SceneObject::Create("bad")->AddComponent<Failing>();
    AddRecorder(SceneObject::Create("good"), "good");
    world.RunFrame();
    EXPECT_EQ(log.Count("update failed", LogLevel::Exception), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "good.late"), 1);
}

// The packed flags follow each component's own, and a slot freed by one component starts a
// new one alive and enabled.
TEST_F(ObjectModel, ComponentStatesMirrorAliveAndEnabled) {
    auto state = [](const Component* c) { return ComponentStates::Data()[c->StateSlot()]; };
    SceneObject* o = SceneObject::Create("o");
    Recorder* a = AddRecorder(o, "a");
    Recorder* b = AddRecorder(o, "b");
    EXPECT_NE(a->StateSlot(), b->StateSlot());
    EXPECT_EQ(state(a), ComponentStates::kAliveAndEnabled);
    a->SetEnabled(false);
    EXPECT_EQ(state(a), ComponentStates::kAlive);
    a->SetEnabled(true);
    EXPECT_EQ(state(a), ComponentStates::kAliveAndEnabled);
    b->SetEnabled(false);
    DestroyImmediate(b);
    EXPECT_EQ(state(b) & ComponentStates::kAlive, 0);
    {
        Handle<Recorder> kept = a;
        DestroyImmediate(a);
        EXPECT_EQ(state(a), ComponentStates::kEnabled);  // dead, still reachable through the handle
    }
    world.RunFrame();
    for (int i = 0; i < 4; ++i) {
        Recorder* fresh = AddRecorder(SceneObject::Create("n"), "n");
        EXPECT_EQ(state(fresh), ComponentStates::kAliveAndEnabled);
    }
}

namespace {
class ComponentLog : public IComponentObserver {
public:
    std::vector<std::string> calls;
    void OnComponentRegistered(Component& c) override { calls.push_back("+" + c.Owner()->Name()); }
    void OnComponentUnregistered(Component& c) override { calls.push_back("-" + c.Owner()->Name()); }
};
}  // namespace

TEST_F(ObjectModel, ComponentObserversHearOfEarlierLaterAndDestroyedComponents) {
    AddRecorder(SceneObject::Create("early"), "e");
    auto log = std::make_shared<ComponentLog>();
    world.AddComponentObserver(log);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"+early"}));  // told of what was there
    SceneObject* late = SceneObject::Create("late");
    Recorder* r = AddRecorder(late, "l");
    Destroy(r);
    world.RunFrame();
    Destroy(late);  // no components left: nothing to tell
    DestroyImmediate(SceneObject::Create("gone"));
    EXPECT_EQ(log->calls, (std::vector<std::string>{"+early", "+late", "-late"}));

    log.reset();  // a freed observer is dropped, not called
    AddRecorder(SceneObject::Create("after"), "a");
    world.RunFrame();
}
