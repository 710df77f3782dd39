/*
 * Runs coroutines that can wait and can await one another. One RoutineState serves a whole chain:
 * its `top` moves to the child when a routine is awaited and back to the parent when the child
 * ends, while WaitAwaiter records there what the chain waits for.
 */
#include "Engine/Routine.h"

#include "Engine/World.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        // Emptying the source leaves one owner, so the frame is not destroyed twice.
        other.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        if (p.state) p.state->top = p.parent;
        // Returning the handle resumes the parent directly; with no parent, the no-op handle gives
        // control back to whoever resumed the routine.
        return p.parent;
    }
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::SubAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    // Sharing the state lets a wait deep inside the child land in the same record.
    child.promise().state = parent.promise().state;
    child.promise().parent = parent;
    if (parent.promise().state) parent.promise().state->top = child;
    return child;
}

void Routine::SubAwaiter::await_resume() {
    // An exception from the child surfaces at the parent's co_await.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    World& world = World::Current();
    state->wait = std::move(request);
    state->waitFrame = world.FrameCount();
    // The deadline is fixed when the wait begins: 2 seconds at time 10 gives 12.
    if (state->wait.kind == WaitKind::ScaledSeconds) state->waitUntil = world.ScaledTime() + state->wait.seconds;
    else if (state->wait.kind == WaitKind::RealSeconds) state->waitUntil = world.RealtimeSinceStartup() + state->wait.seconds;
}

namespace Wait {
WaitAwaiter NextFrame() { return WaitAwaiter{WaitRequest{WaitKind::Frame, 0, {}}}; }
WaitAwaiter Seconds(double seconds) { return WaitAwaiter{WaitRequest{WaitKind::ScaledSeconds, seconds, {}}}; }
WaitAwaiter RealSeconds(double seconds) { return WaitAwaiter{WaitRequest{WaitKind::RealSeconds, seconds, {}}}; }
WaitAwaiter Until(std::function<bool()> condition) {
    return WaitAwaiter{WaitRequest{WaitKind::Until, 0, std::move(condition)}};
}
WaitAwaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}
WaitAwaiter EndOfFrame() { return WaitAwaiter{WaitRequest{WaitKind::EndOfFrame, 0, {}}}; }
}  // namespace Wait

RoutineState::~RoutineState() { Destroy(); }

void RoutineState::Destroy() {
    if (root) {
        auto r = root;
        // Cleared before destroying, so a nested Destroy call from a local's destructor finds
        // nothing left to free.
        root = {};
        r.destroy();
    }
    top = {};
    finished = true;
}

}  // namespace Engine
