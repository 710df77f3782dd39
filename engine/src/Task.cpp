/*
 * Completes tasks and resumes the coroutines that wait on them. A task's state takes its first
 * outcome, and Complete then hands the waiting handles to Dispatch. That resumes them at once when
 * this thread is inside a TaskPointScope or has no current world, and otherwise posts them to the
 * world as one batch. Handles leave the state's list under its mutex and are resumed or destroyed
 * after it is released. Delay uses the same path, through a callable posted to the world.
 */
#include "Engine/Task.h"

#include "Engine/Log.h"
#include "Engine/World.h"

namespace Engine {
namespace detail {
namespace {

// Depth of task-point work on this thread: continuations completed there resume at once.
thread_local int t_taskPointDepth = 0;

// Counts nesting instead of setting a flag, so the end of an inner scope leaves an outer one in
// force.
struct TaskPointScope {
    TaskPointScope() { ++t_taskPointDepth; }
    ~TaskPointScope() { --t_taskPointDepth; }
    TaskPointScope(const TaskPointScope&) = delete;
    TaskPointScope& operator=(const TaskPointScope&) = delete;
};

// Empties the caller's list before the first resume, so a ResumeBatch that has started to run has
// nothing left for its destructor to destroy.
void ResumeAll(std::vector<std::coroutine_handle<>>& handles, std::exception_ptr toLog) {
    if (toLog) Log::Exception(toLog);
    auto running = std::move(handles);
    handles.clear();
    for (auto handle : running) handle.resume();
}

// Posted continuations; frames never resumed (the world went away first) are destroyed.
class ResumeBatch {
public:
    ResumeBatch(std::vector<std::coroutine_handle<>> handles, std::exception_ptr toLog)
        : m_handles(std::move(handles)), m_toLog(std::move(toLog)) {}
    ResumeBatch(const ResumeBatch&) = delete;
    ResumeBatch& operator=(const ResumeBatch&) = delete;
    ~ResumeBatch() {
        for (auto handle : m_handles) handle.destroy();
    }
    void Run() {
        TaskPointScope scope;
        ResumeAll(m_handles, std::exchange(m_toLog, nullptr));
    }

private:
    std::vector<std::coroutine_handle<>> m_handles;
    std::exception_ptr m_toLog;
};

void Dispatch(std::vector<std::coroutine_handle<>> handles, std::exception_ptr toLog) {
    if (handles.empty() && !toLog) return;
    World* world = World::TryCurrent();
    if (t_taskPointDepth > 0 || !world) {
        ResumeAll(handles, std::move(toLog));
        return;
    }
    // The lambda can be copied but the batch can't; copies share one batch, so its handles are
    // destroyed at most once.
    auto batch = std::make_shared<ResumeBatch>(std::move(handles), std::move(toLog));
    world->Post([batch] { batch->Run(); });
}

}  // namespace

bool TaskStateBase::IsCompleted() const {
    std::lock_guard lock(m_mutex);
    return m_completed;
}

// Records the outcome without waking anyone: waiters stay suspended until Complete. A later error
// is dropped and reported as false.
bool TaskStateBase::TryResolveError(std::exception_ptr error) {
    std::lock_guard lock(m_mutex);
    if (m_resolved) return false;
    m_resolved = true;
    m_error = std::move(error);
    return true;
}

void TaskStateBase::Complete() {
    std::vector<std::coroutine_handle<>> handles;
    std::exception_ptr toLog;
    {
        std::lock_guard lock(m_mutex);
        if (m_completed) return;
        m_completed = true;
        handles.swap(m_continuations);
        // Complete and Forget can come in either order. Whichever comes second logs the error, and
        // m_errorLogged keeps it to one entry.
        if (m_forgotten && m_error && !m_errorLogged) {
            m_errorLogged = true;
            toLog = m_error;
        }
    }
    Dispatch(std::move(handles), std::move(toLog));
}

// False means the handle was not stored, so this state will neither resume nor destroy it.
bool TaskStateBase::AddContinuation(std::coroutine_handle<> continuation) {
    std::lock_guard lock(m_mutex);
    if (m_completed || m_abandoned) return false;
    m_continuations.push_back(continuation);
    return true;
}

// Does nothing once an outcome is recorded, because Complete still has to resume the waiters.
void TaskStateBase::Abandon() {
    std::vector<std::coroutine_handle<>> handles;
    {
        std::lock_guard lock(m_mutex);
        if (m_resolved || m_abandoned) return;
        m_abandoned = true;
        handles.swap(m_continuations);
    }
    // Destroying a frame runs the destructors of its locals, which may call back into this state,
    // so the mutex must be free by now.
    for (auto handle : handles) handle.destroy();
}

void TaskStateBase::Forget() {
    std::exception_ptr toLog;
    {
        std::lock_guard lock(m_mutex);
        m_forgotten = true;
        if (m_completed && m_error && !m_errorLogged) {
            m_errorLogged = true;
            toLog = m_error;
        }
    }
    if (toLog) Log::Exception(toLog);
}

void TaskStateBase::CheckResult() const {
    std::exception_ptr error;
    {
        std::lock_guard lock(m_mutex);
        if (!m_completed) throw std::logic_error(m_abandoned ? "task abandoned" : "task not completed");
        error = m_error;
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace detail

namespace {

// Fires the delay at the task point, but never in the frame in which it was started.
struct DelayFire {
    TaskCompletionSource<void> source;
    int64_t startFrame;

    void operator()() {
        World& world = World::Current();
        // A zero delay started in frame 10 is posted again while the count is 10 and fires from
        // frame 11 on.
        if (world.FrameCount() <= startFrame) {
            world.Post(*this);
            return;
        }
        detail::TaskPointScope scope;
        source.SetResult();
    }
};

}  // namespace

Task<void> Tasks::Delay(double seconds) {
    World& world = World::Current();
    // Written as a negation so that NaN also becomes 0.
    if (!(seconds > 0)) seconds = 0;
    TaskCompletionSource<void> source;
    Task<void> task = source.Task();
    world.PostAt(world.RealtimeSinceStartup() + seconds, DelayFire{std::move(source), world.FrameCount()});
    return task;
}

}  // namespace Engine
