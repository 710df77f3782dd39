#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftShift = 304,
    Count = 512
};

// Key state per frame. Injected and platform events are applied at the start of the next frame.
class Input {
public:
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame

    static void InjectKey(KeyCode key, bool down);
    // A press and release: down in the next frame, up in the one after.
    static void InjectKeyPress(KeyCode key);
};

// Per-world key state; owned by the World.
class KeyState {
public:
    void Queue(KeyCode key, bool down);
    void BeginFrame();
    bool Held(KeyCode key) const { return m_held[Index(key)]; }
    bool Down(KeyCode key) const { return m_down[Index(key)]; }
    bool Up(KeyCode key) const { return m_up[Index(key)]; }

private:
    static size_t Index(KeyCode key) { int k = static_cast<int>(key); return (k >= 0 && k < 512) ? static_cast<size_t>(k) : 0; }
    struct Event { KeyCode key; bool down; };
    std::vector<Event> m_queue;
    std::vector<Event> m_deferred;
    std::array<bool, 512> m_held{};
    std::array<bool, 512> m_down{};
    std::array<bool, 512> m_up{};
};

}  // namespace Engine
