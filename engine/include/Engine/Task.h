#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

namespace detail {

// The state shared by a task's producer (its coroutine or completion source) and its Task handles.
// Continuations of awaiting coroutines resume on the main thread at the task point of a frame.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    bool IsCompleted() const;
    // Stores the error unless a result is already stored.
    bool TryResolveError(std::exception_ptr error);
    // Marks the stored result visible and resumes (or schedules) the awaiting coroutines.
    void Complete();
    // Registers an awaiting coroutine; false when it should go on at once.
    bool AddContinuation(std::coroutine_handle<> continuation);
    // The producer went away without a result: awaiting coroutines can never resume, so their frames go.
    void Abandon();
    // Exceptions ending a forgotten task are logged.
    void Forget();
    // Throws the stored error, or std::logic_error when no result is there.
    void CheckResult() const;

protected:
    mutable std::mutex m_mutex;
    bool m_resolved = false;

private:
    bool m_completed = false;
    bool m_abandoned = false;
    bool m_forgotten = false;
    bool m_errorLogged = false;
    std::exception_ptr m_error;
    std::vector<std::coroutine_handle<>> m_continuations;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    bool TryResolveValue(T value) {
        std::lock_guard lock(m_mutex);
        if (m_resolved) return false;
        m_resolved = true;
        m_value.emplace(std::move(value));
        return true;
    }
    const T& Value() const {
        CheckResult();
        return *m_value;
    }
    T TakeValue() {
        CheckResult();
        return std::move(*m_value);
    }

private:
    std::optional<T> m_value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TryResolveValue() {
        std::lock_guard lock(m_mutex);
        if (m_resolved) return false;
        m_resolved = true;
        return true;
    }
    void Value() const { CheckResult(); }
    void TakeValue() { CheckResult(); }
};

// Completion sources share one producer; when the last one goes without a result, the task is abandoned.
template <class T>
struct TaskProducer {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskProducer() = default;
    TaskProducer(const TaskProducer&) = delete;
    TaskProducer& operator=(const TaskProducer&) = delete;
    ~TaskProducer() { state->Abandon(); }
};

struct TaskPromiseTag {};

template <class T>
struct TaskPromiseCommon : TaskPromiseTag {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    TaskPromiseCommon() = default;
    TaskPromiseCommon(const TaskPromiseCommon&) = delete;
    TaskPromiseCommon& operator=(const TaskPromiseCommon&) = delete;
    // A frame destroyed before finishing (its awaited work was abandoned) abandons its own task.
    ~TaskPromiseCommon() {
        if (state) state->Abandon();
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> self) noexcept {
            auto finished = std::move(self.promise().state);
            self.destroy();
            finished->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->TryResolveError(std::current_exception()); }
};

template <class T>
struct TaskPromise : TaskPromiseCommon<T> {
    void return_value(T value) { this->state->TryResolveValue(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseCommon<void> {
    void return_void() { state->TryResolveValue(); }
};

template <class T, bool TakeResult>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const { return state->IsCompleted(); }
    template <class P>
        requires std::derived_from<P, TaskPromiseTag>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        return state->AddContinuation(awaiting);
    }
    T await_resume() {
        if constexpr (TakeResult) return state->TakeValue();
        else return state->Value();
    }
};

template <class T>
struct TaskResultRef { using Type = const T&; };
template <>
struct TaskResultRef<void> { using Type = void; };

}  // namespace detail

// An eager coroutine task: the coroutine runs up to its first suspension inside the call.
// `co_await` another task from a task coroutine; its result or exception reaches the awaiter.
// Copies share one state; a handle may be dropped before the work completes.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_state(std::move(state)) {}

    bool IsCompleted() const { return m_state && m_state->IsCompleted(); }
    // The result of a completed task (rethrows its exception); std::logic_error when not completed.
    typename detail::TaskResultRef<T>::Type Result() const { return Require().Value(); }
    // Fire-and-forget: an exception ending the task is logged.
    void Forget() const { Require().Forget(); }

    // Awaiting a temporary task takes its result out.
    detail::TaskAwaiter<T, false> operator co_await() const& { return {Shared()}; }
    detail::TaskAwaiter<T, true> operator co_await() && { return {Shared()}; }

private:
    detail::TaskState<T>& Require() const { return *Shared(); }
    const std::shared_ptr<detail::TaskState<T>>& Shared() const {
        if (!m_state) throw std::logic_error("empty task");
        return m_state;
    }
    std::shared_ptr<detail::TaskState<T>> m_state;
};

template <class T>
Task<T> detail::TaskPromiseCommon<T>::get_return_object() {
    return Task<T>(state);
}

namespace detail {
template <class T>
class TaskCompletionSourceBase {
public:
    // Thread-safe. Throws std::logic_error when the task already has a result.
    void SetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("error");
        if (!m_producer->state->TryResolveError(std::move(error))) throw std::logic_error("task already completed");
        m_producer->state->Complete();
    }
    Engine::Task<T> Task() const { return Engine::Task<T>(m_producer->state); }

protected:
    std::shared_ptr<TaskProducer<T>> m_producer = std::make_shared<TaskProducer<T>>();
};
}  // namespace detail

// A task completed by hand, from any thread. Copies complete the same task.
template <class T = void>
class TaskCompletionSource : public detail::TaskCompletionSourceBase<T> {
public:
    // Throws std::logic_error when the task already has a result.
    void SetResult(T value) {
        if (!TrySetResult(std::move(value))) throw std::logic_error("task already completed");
    }
    bool TrySetResult(T value) {
        if (!this->m_producer->state->TryResolveValue(std::move(value))) return false;
        this->m_producer->state->Complete();
        return true;
    }
};

template <>
class TaskCompletionSource<void> : public detail::TaskCompletionSourceBase<void> {
public:
    void SetResult() {
        if (!TrySetResult()) throw std::logic_error("task already completed");
    }
    bool TrySetResult() {
        if (!m_producer->state->TryResolveValue()) return false;
        m_producer->state->Complete();
        return true;
    }
};

namespace detail {
template <class F>
Task<void> RunForgotten(F fn) {
    co_await fn();
}
}  // namespace detail

namespace Tasks {

// Completes at the task point of a later frame, once `seconds` of real time have passed.
Task<void> Delay(double seconds);

// Starts `fn()` (a callable returning a Task) fire-and-forget; the callable lives until the task ends.
template <class F>
void Run(F fn) {
    detail::RunForgotten(std::move(fn)).Forget();
}

}  // namespace Tasks

}  // namespace Engine
