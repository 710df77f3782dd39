/*
 * Opens an SDL window with an OpenGL context and turns SDL events into input, quit requests and
 * pauses. PumpEvents drains the queue, handles window, app and key events itself and passes the
 * rest to ForwardPointerEvent, which converts positions and hands them on through DeliverPointer.
 * That conversion uses m_width and m_height, so UpdateScreen must run after size changes and
 * before later pointer events. The constructor and destructor bring SDL's parts up and down in
 * opposite orders.
 */
#include "Engine/Render/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "Engine/Input.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Math.h"
#include "Engine/Time.h"
#include "Engine/World.h"

namespace Engine {
namespace {

// Keys without a mapping give None, which PumpEvents drops.
KeyCode MapKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        default: break;
    }
    // Relies on the KeyCode letters being consecutive, as SDL's are: SDLK_c is 2 past SDLK_a and
    // becomes A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    return KeyCode::None;
}

}  // namespace

// Pointer events for the input module. Positions are screen pixels, origin bottom-left.
namespace {
enum class PointerKind { MouseButton, MouseMove, Wheel, TouchBegan, TouchMoved, TouchEnded, TouchCanceled };
// `down` matters only for mouse buttons, and for Wheel `position` carries the scroll amount, not a
// place.
void DeliverPointer(PointerKind kind, int idOrButton, bool down, Vector2 position) {
    switch (kind) {
        case PointerKind::MouseButton:
            // The position goes in first, so the button change is not applied at an outdated
            // place.
            TouchInput::InjectMousePosition(position);
            TouchInput::InjectMouseButton(idOrButton, down);
            break;
        case PointerKind::MouseMove: TouchInput::InjectMousePosition(position); break;
        case PointerKind::Wheel: TouchInput::InjectWheel(position); break;
        case PointerKind::TouchBegan: TouchInput::InjectTouch(idOrButton, TouchPhase::Began, position); break;
        case PointerKind::TouchMoved: TouchInput::InjectTouch(idOrButton, TouchPhase::Moved, position); break;
        case PointerKind::TouchEnded: TouchInput::InjectTouch(idOrButton, TouchPhase::Ended, position); break;
        case PointerKind::TouchCanceled: TouchInput::InjectTouch(idOrButton, TouchPhase::Canceled, position); break;
    }
}
}  // namespace

Window::Window(const WindowSettings& settings) {
    // A constructor that throws never reaches the destructor, so each later failure branch has to
    // undo the earlier steps itself.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video failed to start: ") + SDL_GetError());
    // SDL reads these attributes while creating the window and context; set afterwards they would
    // not affect this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as themselves
    // With both hints at 0, one press is not reported as a mouse event and a touch event as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With high DPI allowed, the drawable can have more pixels than the window has units, hence
    // the scaling in ForwardPointerEvent.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
    if (!m_window) {
        // Copied before the cleanup, since later SDL calls may replace the error text.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("could not open the window: " + error);
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("could not create an OpenGL 3.3 context: " + error);
    }
    // Acts on the current context, so it must follow SDL_GL_CreateContext, which makes the new one
    // current.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    UpdateScreen();
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Other subsystems may still be running, so SDL as a whole is shut down only when none is
    // left.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also lets go of SDL's D-Bus connection
}

// Measures the drawable in pixels, not window units, and publishes it with the refresh rate. If
// the display can't be queried or reports a rate of 0, which SDL uses for unknown, the refresh
// field keeps its default.
void Window::UpdateScreen() {
    SDL_GL_GetDrawableSize(m_window, &m_width, &m_height);
    DisplayInfo info;
    info.width = m_width;
    info.height = m_height;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(m_window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        info.refresh.numerator = static_cast<uint32_t>(mode.refresh_rate);
        info.refresh.denominator = 1;
    }
    Screen::SetCurrentResolution(info);
}

void Window::PumpEvents(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                world.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: world.RequestQuit(); break;
                    case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: m_minimised = false; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: m_focused = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: m_focused = false; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateScreen(); break;
                    default: break;
                }
                // Worked out again after each window event from both flags: a window that is
                // restored but has no focus stays paused.
                world.SetApplicationPaused(m_minimised || !m_focused);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                world.SetApplicationPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                world.SetApplicationPaused(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is left out, so a held key gives one press and one release.
                if (!e.key.repeat) {
                    KeyCode key = MapKey(e.key.keysym.sym);
                    if (key != KeyCode::None) Input::InjectKey(key, e.type == SDL_KEYDOWN);
                }
                break;
            default:
                ForwardPointerEvent(e);
                break;
        }
    }
}

// Takes a y already scaled to drawable pixels, measured from the top: with a height of 1080, 100
// becomes 980.
float Window::ToScreenY(float windowY) const { return static_cast<float>(m_height) - windowY; }

// Maps SDL's finger ids to small ones that stay the same until release. The lowest free number
// from 1 is used: if fingers 1 and 2 are down and 1 lifts, the next finger gets 1 again.
int Window::FingerIdFor(long long sdlFinger, bool release) {
    for (size_t i = 0; i < m_fingers.size(); ++i)
        if (m_fingers[i].first == sdlFinger) {
            int id = m_fingers[i].second;
            if (release) m_fingers.erase(m_fingers.begin() + static_cast<long>(i));
            return id;
        }
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& f : m_fingers) taken = taken || f.second == id;
        // Leaving here skips the loop's ++id, so id is still the free number.
        if (!taken) break;
    }
    // A release from an unknown finger gets an id but is not stored; otherwise that entry would
    // hold its number with no release to come.
    if (!release) m_fingers.emplace_back(sdlFinger, id);
    return id;
}

void Window::ForwardPointerEvent(const SDL_Event& e) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    // Mouse events come in window units: an 800 unit window with 1600 pixels gives 2, so x = 100
    // becomes 200.
    float sx = ww > 0 ? static_cast<float>(m_width) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(m_height) / static_cast<float>(wh) : 1.0f;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL made this mouse event from a touch, and the finger events report the same
            // movement.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            DeliverPointer(PointerKind::MouseMove, 0, false,
                           {static_cast<float>(e.motion.x) * sx, ToScreenY(static_cast<float>(e.motion.y) * sy)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL counts left, middle, right as 1, 2, 3, while here left, right, middle are 0, 1,
            // 2. Further buttons just drop by one, so 4 becomes 3.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                       : e.button.button == SDL_BUTTON_MIDDLE ? 2 : e.button.button - 1;
            DeliverPointer(PointerKind::MouseButton, button, e.type == SDL_MOUSEBUTTONDOWN,
                           {static_cast<float>(e.button.x) * sx, ToScreenY(static_cast<float>(e.button.y) * sy)});
            break;
        }
        case SDL_MOUSEWHEEL:
            DeliverPointer(PointerKind::Wheel, 0, false, {e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool up = e.type == SDL_FINGERUP;
            int id = FingerIdFor(static_cast<long long>(e.tfinger.fingerId), up);
            // Finger positions run from 0 to 1 with the origin at the top, so they need no window
            // scale: y = 0.25 at a height of 1000 gives 750.
            Vector2 p{e.tfinger.x * static_cast<float>(m_width), (1.0f - e.tfinger.y) * static_cast<float>(m_height)};
            PointerKind kind = e.type == SDL_FINGERDOWN ? PointerKind::TouchBegan
                             : up ? PointerKind::TouchEnded : PointerKind::TouchMoved;
            DeliverPointer(kind, id, !up, p);
            break;
        }
        default:
            break;
    }
}

}  // namespace Engine

namespace Engine {
void Window::SwapBuffers() { SDL_GL_SwapWindow(m_window); }
}  // namespace Engine
