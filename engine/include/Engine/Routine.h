#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class Component;
struct RoutineState;

// A frame-stepped routine on C++20 coroutines. Started through
// Component::StartRoutine, it runs to its first wait inside that call.
// A routine may `co_await` another Routine, which runs as part of it.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(m_handle); }
    HandleType Release() { auto h = m_handle; m_handle = {}; return h; }

    // co_await of a sub-routine.
    struct SubAwaiter {
        HandleType child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
        void await_resume();
    };
    SubAwaiter operator co_await() & { return SubAwaiter{m_handle}; }
    SubAwaiter operator co_await() && { return SubAwaiter{m_handle}; }

private:
    HandleType m_handle;
};

enum class WaitKind { None, Frame, ScaledSeconds, RealSeconds, Until, EndOfFrame };

// What a running routine waits for.
struct WaitRequest {
    WaitKind kind = WaitKind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

// Awaitable waits.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

namespace Wait {
WaitAwaiter NextFrame();
// Scaled time; a wait of <= 0 still yields one frame.
WaitAwaiter Seconds(double seconds);
WaitAwaiter RealSeconds(double seconds);
WaitAwaiter Until(std::function<bool()> condition);
WaitAwaiter While(std::function<bool()> condition);
WaitAwaiter EndOfFrame();
}  // namespace Wait

struct RoutineState {
    Component* owner = nullptr;
    Routine::HandleType root;
    std::coroutine_handle<> top;
    WaitRequest wait;
    int64_t waitFrame = 0;   // frame in which the wait began
    double waitUntil = 0;    // time at which a seconds-wait ends
    bool finished = false;
    bool running = false;
    bool stopRequested = false;

    ~RoutineState();
    void Destroy();
};

// Refers to a started routine; empty when the routine finished within its start call.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_state(std::move(state)) {}
    bool IsRunning() const { return m_state && !m_state->finished; }
    const std::shared_ptr<RoutineState>& State() const { return m_state; }

private:
    std::shared_ptr<RoutineState> m_state;
};

}  // namespace Engine
