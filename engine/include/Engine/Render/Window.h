#pragma once
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class World;

struct WindowSettings {
    std::string title = "Bridgewarden";
    int width = 540;   // portrait
    int height = 960;
    bool resizable = true;
    bool vsync = true;
};

// The game window with an OpenGL 3.3 core context. Its event pump feeds the world: close ->
// quit request, minimise/restore and focus -> application pause, keys, mouse and touches.
class Window {
public:
    // Throws std::runtime_error when SDL or the GL context cannot start.
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains the platform events into `world` and updates Engine::Screen.
    void PumpEvents(World& world);
    void SwapBuffers();

    int Width() const { return m_width; }    // drawable pixels
    int Height() const { return m_height; }
    SDL_Window* Native() const { return m_window; }

private:
    void UpdateScreen();
    void ForwardPointerEvent(const SDL_Event& e);
    float ToScreenY(float windowY) const;
    int FingerIdFor(long long sdlFinger, bool release);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_minimised = false;
    bool m_focused = true;
    std::vector<std::pair<long long, int>> m_fingers;  // SDL finger id -> our id (1.., 0 is the mouse)
};

}  // namespace Engine
