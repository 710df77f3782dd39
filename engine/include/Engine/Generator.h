/*
 * Wraps a coroutine frame so a caller can pull its values one by one: MoveNext resumes the body up
 * to its next co_yield, and Current reads what that step left in the promise. The generator owns
 * the frame and destroys it, finished or not.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {

// A resumable step sequence: `co_yield value` between steps.
template <class T>
class Generator {
public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr error;
        Generator get_return_object() { return Generator(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so MoveNext can still query done() and read
        // `error`.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) { current = std::move(value); return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Generator() = default;
    explicit Generator(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    Generator(Generator&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Generator& operator=(Generator&& o) noexcept {
        if (this != &o) { Reset(); m_handle = std::exchange(o.m_handle, {}); }
        return *this;
    }
    ~Generator() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // Advances to the next step; false when the sequence is over.
    bool MoveNext() {
        if (!m_handle || m_handle.done()) return false;
        m_handle.promise().current.reset();
        m_handle.resume();
        // A body that threw is already done, so its exception surfaces here once and later calls
        // return false.
        if (m_handle.promise().error) std::rethrow_exception(std::exchange(m_handle.promise().error, {}));
        return !m_handle.done();
    }
    // Call only after MoveNext returned true; the next MoveNext empties `current`, invalidating
    // the reference.
    const T& Current() const { return *m_handle.promise().current; }

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace Engine
