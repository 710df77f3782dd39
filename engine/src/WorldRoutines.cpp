// Routines (resumed at the frame's yield points) and work posted to the main thread.
#include "Engine/World.h"

#include <algorithm>

#include "Engine/Component.h"
#include "Engine/Log.h"

namespace Engine {

// ---------------------------------------------------------------- posted work

void World::Post(std::function<void()> fn) {
    // The lock covers only the queue, so work can be posted from another thread while the main
    // thread is running callbacks.
    std::lock_guard lock(m_postMutex);
    m_posted.push_back(std::move(fn));
}

void World::PostAt(double realtimeSeconds, std::function<void()> fn) {
    std::lock_guard lock(m_postMutex);
    m_timers.push_back({realtimeSeconds, std::move(fn)});
}

// Due timers join the queue behind the work already posted, then the whole batch is swapped out
// and run without the lock. A callback can therefore call Post() or PostAt() without deadlocking,
// and what it posts waits for the next call.
void World::RunPosted() {
    double now = RealtimeSinceStartup();
    {
        std::lock_guard lock(m_postMutex);
        // Erasing moves the next timer into slot i, so i advances only past a timer that stays.
        // Due timers keep the order they were added in: with now at 6, one added for 5 runs before
        // a later one for 3.
        for (size_t i = 0; i < m_timers.size();) {
            if (m_timers[i].at <= now) {
                m_posted.push_back(std::move(m_timers[i].fn));
                m_timers.erase(m_timers.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        if (m_posted.empty()) return;
        m_postedRunning.swap(m_posted);
    }
    for (auto& fn : m_postedRunning) {
        // Caught per callback, so one that throws doesn't keep the rest of the batch from running.
        try {
            fn();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    m_postedRunning.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (!owner || !owner->IsAlive() || !owner->m_owner || !owner->m_owner->IsActiveInHierarchy()) {
        Log::Error("a routine can't start on an inactive or destroyed object");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->root = routine.Release();
    state->top = state->root;
    state->root.promise().state = state.get();
    // The first stretch runs here, before the caller has its handle; a routine that finishes in it
    // never enters m_routines.
    ResumeState(*state);
    if (!state->finished) m_routines.push_back(state);
    return RoutineHandle(state);
}

// While `running` is set, a stop request only marks the state, because a coroutine can't be
// destroyed while it is executing. The request is carried out here once resume() has returned.
void World::ResumeState(RoutineState& state) {
    state.running = true;
    state.top.resume();
    state.running = false;
    if (state.finished && state.root) {
        if (auto error = state.root.promise().error) {
            state.root.promise().error = nullptr;
            Log::Exception(error);
        }
        state.Destroy();
    } else if (state.stopRequested) {
        state.Destroy();
    }
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto& state = handle.State();
    if (!state || state->finished) return;
    state->stopRequested = true;
    if (!state->running) state->Destroy();
}

void World::StopRoutines(Component* owner) {
    for (auto& s : m_routines) {
        if (s->owner != owner || s->finished) continue;
        s->stopRequested = true;
        if (!s->running) s->Destroy();
    }
}

bool World::WaitSatisfied(RoutineState& s, bool endOfFrame) const {
    const WaitRequest& w = s.wait;
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    // A wait lasts at least until a later frame, even one of zero seconds: with waitFrame 10,
    // frame 10 fails and frame 11 can pass.
    if (m_frameCount <= s.waitFrame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::Frame: return true;
        case WaitKind::ScaledSeconds: return m_scaledTime >= s.waitUntil;
        case WaitKind::RealSeconds: return RealtimeSinceStartup() >= s.waitUntil;
        case WaitKind::Until: return !w.condition || w.condition();
        case WaitKind::EndOfFrame: return false;
    }
    return true;
}

void World::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass land past `count` and are not resumed by it.
    size_t count = m_routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto* s = m_routines[i].get();
        if (s->finished || s->stopRequested) continue;
        bool ready;
        try {
            ready = WaitSatisfied(*s, endOfFrame);
        } catch (...) {
            Log::Exception(std::current_exception());
            s->Destroy();
            continue;
        }
        if (ready) {
            // keep the state alive even if the vector grows during the resume
            auto keep = m_routines[i];
            ResumeState(*keep);
        }
    }
    // Erasing waits until the loop is over, since it would shift the entries still to be visited.
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                    [](const std::shared_ptr<RoutineState>& s) { return s->finished; }),
                     m_routines.end());
}

}  // namespace Engine
