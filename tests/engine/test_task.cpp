#include "Engine/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

namespace {

using Engine::LogLevel;
using Engine::Task;
using Engine::TaskCompletionSource;
namespace Tasks = Engine::Tasks;

using Trace = std::vector<std::string>;

class TaskTest : public ::testing::Test {
protected:
    TaskTest() { world.SetFixedFrameTime(0.25); }
    Engine::World world;
    Trace trace;
};

// Sets a flag when destroyed: shows that a coroutine frame went away.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

Task<int> Forward(Task<int> inner, Trace* trace) {
    trace->push_back("before");
    int value = co_await inner;
    trace->push_back("after " + std::to_string(value));
    co_return value + 1;
}

Task<int> Immediate(int value) { co_return value; }

Task<void> Throwing(std::string message) {
    throw std::runtime_error(message);
    co_return;
}

Task<void> DelayThenThrow(double seconds, std::string message) {
    co_await Tasks::Delay(seconds);
    throw std::runtime_error(message);
}

Task<std::string> CatchFrom(Task<void> inner) {
    try {
        co_await inner;
    } catch (const std::exception& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "no error";
}

Task<void> DelayAndMark(double seconds, Trace* trace, std::string mark) {
    co_await Tasks::Delay(seconds);
    trace->push_back(mark);
}

Task<void> AwaitGuarded(Task<void> inner, bool* destroyed) {
    FrameGuard guard{destroyed};
    co_await inner;
}

Task<void> RecordThread(Task<int> inner, std::thread::id* resumedOn, int* value) {
    *value = co_await inner;
    *resumedOn = std::this_thread::get_id();
}

TEST_F(TaskTest, TaskRunsEagerlyUpToItsFirstSuspension) {
    TaskCompletionSource<int> source;
    Task<int> task = Forward(source.Task(), &trace);
    EXPECT_EQ(trace, (Trace{"before"}));
    EXPECT_FALSE(task.IsCompleted());

    Task<int> done = Immediate(5);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_EQ(done.Result(), 5);

    // Awaiting a completed task goes on without suspending.
    Task<int> chained = Forward(Immediate(1), &trace);
    ASSERT_TRUE(chained.IsCompleted());
    EXPECT_EQ(chained.Result(), 2);

    source.SetResult(0);
    world.RunFrame();
    EXPECT_EQ(task.Result(), 1);
}

TEST_F(TaskTest, ContinuationResumesAtTheTaskPointOfTheFrame) {
    struct Recorder : Engine::Component {
        Trace* trace = nullptr;
        void OnUpdate() override { trace->push_back("update"); }
        void OnLateUpdate() override { trace->push_back("late update"); }
    };
    auto* recorder = Engine::SceneObject::Create("recorder")->AddComponent<Recorder>();
    recorder->trace = &trace;

    TaskCompletionSource<int> source;
    Task<int> task = Forward(source.Task(), &trace);
    source.SetResult(7);
    EXPECT_EQ(trace, (Trace{"before"}));  // not inside SetResult
    EXPECT_FALSE(task.IsCompleted());

    world.RunFrame();
    EXPECT_EQ(trace, (Trace{"before", "update", "after 7", "late update"}));
    EXPECT_EQ(task.Result(), 8);
}

TEST_F(TaskTest, CompletionFromAnotherThreadResumesOnTheMainThread) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    int value = 0;
    Task<void> task = RecordThread(source.Task(), &resumedOn, &value);

    std::thread worker([source]() mutable { source.SetResult(3); });
    worker.join();
    EXPECT_EQ(value, 0);

    world.RunFrame();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, ChainedTasksAllFinishInTheFrameTheirWorkCompletes) {
    TaskCompletionSource<int> source;
    Task<int> inner = Forward(source.Task(), &trace);
    Task<int> outer = Forward(inner, &trace);
    source.SetResult(10);
    world.RunFrame();
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 12);
    EXPECT_EQ(trace, (Trace{"before", "before", "after 10", "after 11"}));
}

TEST_F(TaskTest, EveryAwaiterOfOneTaskResumes) {
    TaskCompletionSource<int> source;
    Task<int> first = Forward(source.Task(), &trace);
    Task<int> second = Forward(source.Task(), &trace);
    source.SetResult(1);
    world.RunFrame();
    EXPECT_EQ(first.Result(), 2);
    EXPECT_EQ(second.Result(), 2);
}

TEST_F(TaskTest, ExceptionsReachTheAwaiterAndResult) {
    Task<void> thrown = Throwing("boom");
    ASSERT_TRUE(thrown.IsCompleted());
    EXPECT_THROW(thrown.Result(), std::runtime_error);

    Task<std::string> caught = CatchFrom(Throwing("early"));
    ASSERT_TRUE(caught.IsCompleted());
    EXPECT_EQ(caught.Result(), "caught early");

    TaskCompletionSource<void> source;
    Task<std::string> later = CatchFrom(source.Task());
    source.SetException(std::make_exception_ptr(std::runtime_error("late")));
    world.RunFrame();
    EXPECT_EQ(later.Result(), "caught late");
}

TEST_F(TaskTest, MisuseThrowsLogicError) {
    TaskCompletionSource<int> source;
    EXPECT_THROW(source.Task().Result(), std::logic_error);
    EXPECT_THROW(Task<int>().Result(), std::logic_error);

    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("x"))), std::logic_error);
    EXPECT_EQ(source.Task().Result(), 1);
}

TEST_F(TaskTest, DelayCompletesAfterItsRealTimeInALaterFrame) {
    Task<void> delay = Tasks::Delay(1.0);
    EXPECT_FALSE(delay.IsCompleted());
    world.RunFrames(3);
    EXPECT_FALSE(delay.IsCompleted());
    world.RunFrame();  // 1.0 s of real time
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(TaskTest, ZeroDelayNeverCompletesInTheFrameItStarts) {
    struct Starter : Engine::Component {
        Task<void> delay;
        void OnUpdate() override {
            if (Engine::World::Current().FrameCount() == 1) delay = Tasks::Delay(0);
        }
    };
    Task<void> outside = Tasks::Delay(0);
    EXPECT_FALSE(outside.IsCompleted());

    auto* starter = Engine::SceneObject::Create("starter")->AddComponent<Starter>();
    world.RunFrame();
    EXPECT_TRUE(outside.IsCompleted());
    EXPECT_FALSE(starter->delay.IsCompleted());
    world.RunFrame();
    EXPECT_TRUE(starter->delay.IsCompleted());
}

TEST_F(TaskTest, ForgottenTaskExceptionIsLogged) {
    Engine::LogCapture log;
    Throwing("already failed").Forget();
    EXPECT_EQ(log.Count("already failed", LogLevel::Exception), 1);

    DelayThenThrow(0.25, "failed later").Forget();
    EXPECT_EQ(log.Count("failed later"), 0);
    world.RunFrames(2);
    EXPECT_EQ(log.Count("failed later", LogLevel::Exception), 1);
}

TEST_F(TaskTest, RunKeepsTheCallableAliveAndLogsItsException) {
    Engine::LogCapture log;
    auto captured = std::make_shared<std::string>("captured text");
    Tasks::Run([captured, this]() -> Task<void> {
        co_await Tasks::Delay(0.5);
        trace.push_back(*captured);
        throw std::runtime_error("run failed");
    });
    captured.reset();
    world.RunFrames(3);
    EXPECT_EQ(trace, (Trace{"captured text"}));
    EXPECT_EQ(log.Count("run failed", LogLevel::Exception), 1);
}

TEST_F(TaskTest, DroppedHandlesDoNotStopTheWork) {
    {
        TaskCompletionSource<int> source;
        { Task<int> dropped = Forward(source.Task(), &trace); }
        source.SetResult(4);
    }
    { Task<void> dropped = DelayAndMark(0.25, &trace, "delay done"); }
    world.RunFrames(2);
    EXPECT_EQ(trace, (Trace{"before", "after 4", "delay done"}));
}

TEST_F(TaskTest, WorkThatCanNeverCompleteReleasesItsAwaiters) {
    bool sourceAwaiterDestroyed = false;
    {
        TaskCompletionSource<void> source;
        Task<void> task = AwaitGuarded(source.Task(), &sourceAwaiterDestroyed);
        EXPECT_FALSE(sourceAwaiterDestroyed);
    }
    EXPECT_TRUE(sourceAwaiterDestroyed);

    // A world torn down with pending delays and posted continuations.
    bool delayAwaiterDestroyed = false;
    bool postedAwaiterDestroyed = false;
    TaskCompletionSource<void> completed;
    Task<void> afterDelay;
    Task<void> afterPost;
    {
        Engine::World inner;
        afterDelay = AwaitGuarded(Tasks::Delay(10), &delayAwaiterDestroyed);
        afterPost = AwaitGuarded(completed.Task(), &postedAwaiterDestroyed);
        completed.SetResult();
    }
    EXPECT_TRUE(delayAwaiterDestroyed);
    EXPECT_TRUE(postedAwaiterDestroyed);
    EXPECT_FALSE(afterDelay.IsCompleted());
    EXPECT_THROW(afterDelay.Result(), std::logic_error);
}

}  // namespace
