/*
 * Turns touches and the mouse wheel into pointer events on scene objects. For each touch, Process
 * finds or makes a pointer slot, raycasts all canvases for the front hit and then runs Press, Move
 * or Release by phase. The slot carries the press target, drag target and hovered objects from one
 * call to the next, which is how clicks, drags and enter/exit pairs are recognised. A slot stays
 * active from its press until Release, which also handles cancelled and vanished fingers.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Input/TouchInput.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/World.h"

namespace Engine::UI {

namespace {
// A world's event systems (the last enabled one is current) and the buffers raycasts reuse.
struct EventSystemState {
    std::vector<EventSystem*> systems;
    std::vector<Canvas*> canvases;
    std::vector<RaycastResult> hits;
};
std::vector<EventSystem*>& Systems(World* world = nullptr) { return World::StateOf<EventSystemState>(world).systems; }
std::vector<Canvas*>& CanvasScratch() { return World::CurrentState<EventSystemState>().canvases; }
std::vector<RaycastResult>& HitScratch() { return World::CurrentState<EventSystemState>().hits; }
}  // namespace

EventSystem* EventSystem::Current() {
    auto& s = Systems();
    return s.empty() ? nullptr : s.back();
}

EventSystem::~EventSystem() { std::erase(Systems(), this); }

void EventSystem::OnEnable() {
    auto& systems = Systems(Owner()->OwningWorld());
    // Removing before adding moves a system that is enabled again to the back, where Current
    // looks, without listing it twice.
    std::erase(systems, this);
    systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(Owner()->OwningWorld()), this);
    // Pointers still down are released as cancelled, so their targets get a pointer-up and an exit
    // but no click.
    for (auto& p : m_pointers)
        if (p.active) Release(p, true);
}

// The first result is the frontmost: overlay hits come first, from the canvas drawn last, and
// world-space hits follow by distance, however near they are.
void EventSystem::RaycastAll(const Vector2& screen, std::vector<RaycastResult>& out) {
    out.clear();
    auto& canvases = CanvasScratch();
    CanvasesInDrawOrder(canvases);
    // Overlay canvases: the last drawn is on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if ((*it)->GetRenderMode() == RenderMode::ScreenSpaceOverlay) (*it)->Raycast(screen, out);
    size_t worldStart = out.size();
    for (Canvas* c : canvases)
        if (c->GetRenderMode() == RenderMode::WorldSpace) c->Raycast(screen, out);
    // A stable sort keeps each canvas's topmost-first order between graphics at equal distance.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(worldStart), out.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
}

bool EventSystem::IsPointerOverUI(const Vector2& screen) {
    auto& hits = HitScratch();
    RaycastAll(screen, hits);
    return !hits.empty();
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    // A negative id asks about every finger. With no touches the answer is false.
    for (const Touch& t : TouchInput::Touches())
        if ((pointerId < 0 || t.fingerId == pointerId) && IsPointerOverUI(t.position)) return true;
    return false;
}

RaycastResult EventSystem::FirstHit(const Vector2& screen) {
    RaycastAll(screen, m_hits);
    return m_hits.empty() ? RaycastResult{} : m_hits.front();
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (auto& p : m_pointers)
        if (p.data.pointerId == id && p.active) return p;
    // Finished slots are reused before the list grows, with their data reset so nothing of the old
    // press leaks in. The slot is handed back inactive, and Process marks it.
    for (auto& p : m_pointers)
        if (!p.active) {
            p.data = PointerEventData{};
            p.data.pointerId = id;
            p.hovered.clear();
            return p;
        }
    m_pointers.emplace_back();
    m_pointers.back().data.pointerId = id;
    return m_pointers.back();
}

void EventSystem::UpdateHover(Pointer& p, SceneObject* hit) {
    // The chain is the hit object followed by its ancestors. Moving from one button to another in
    // the same panel sends exit and enter to the buttons only, since the panel is in both chains.
    m_chain.clear();
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) m_chain.push_back(t->Owner());
    p.data.pointerEnter = hit;
    // Leave what is no longer under the pointer (deepest first), then enter the new (outermost first).
    for (SceneObject* o : p.hovered)
        if (std::find(m_chain.begin(), m_chain.end(), o) == m_chain.end())
            ExecuteOn<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    for (auto it = m_chain.rbegin(); it != m_chain.rend(); ++it)
        if (std::find(p.hovered.begin(), p.hovered.end(), *it) == p.hovered.end())
            ExecuteOn<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    // Stored deepest first, which gives the next round of exits its order.
    p.hovered.assign(m_chain.begin(), m_chain.end());
}

void EventSystem::Press(Pointer& p) {
    auto& d = p.data;
    d.pressPosition = d.position;
    d.pressRaycast = d.currentRaycast;
    d.eligibleForClick = true;
    d.dragging = false;
    SceneObject* hit = d.currentRaycast.object;
    // Sent before the pointer-down, so a handler hears enter before press even for a finger that
    // lands directly on it.
    UpdateHover(p, hit);
    d.rawPointerPress = hit;
    SceneObject* press = Execute<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not pointer-down still has to become the press target, or
    // Release would send it no click.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    d.pointerPress = press;
    d.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::Move(Pointer& p) {
    auto& d = p.data;
    UpdateHover(p, d.currentRaycast.object);
    if (!d.pointerDrag) return;
    // The distance is taken from the press position, not the last step, so slow movement adds up.
    // With a threshold of 10, an offset of (6, 8) has length 10 and starts the drag.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
        ExecuteOn<IBeginDragHandler>(d.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            // A drag taken by another object ends the press without a click.
            ExecuteOn<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
            d.eligibleForClick = false;
        }
    }
    // A drag can begin and send its first OnDrag in the same call. A finger at rest sends none.
    if (d.dragging && (d.delta.x != 0.0f || d.delta.y != 0.0f))
        ExecuteOn<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, bool canceled) {
    auto& d = p.data;
    if (d.pointerPress) {
        // A cancelled press hears of it before its pointer-up, so it can undo rather than complete.
        if (canceled)
            Execute<IPointerCancelHandler>(d.pointerPress, [&](IPointerCancelHandler& h) { h.OnPointerCancel(d); });
        ExecuteOn<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    // A click needs the click handler under the lifted finger to be the pressed object, so sliding
    // off a button before lifting cancels it.
    SceneObject* clickTarget = FindHandler<IPointerClickHandler>(d.currentRaycast.object);
    if (!canceled && d.eligibleForClick && d.pointerPress && clickTarget == d.pointerPress) {
        ++d.clickCount;
        ExecuteOn<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging && d.pointerDrag)
        ExecuteOn<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    UpdateHover(p, nullptr);  // a lifted finger leaves everything
    // Cleared last, so the slot isn't given to another finger while handlers still run on its
    // data.
    p.active = false;
}

void EventSystem::Process() {
    for (const Touch& t : TouchInput::Touches()) {
        Pointer& p = PointerFor(t.fingerId);
        // Read before the flag is set, as it tells a finger already being followed from one seen
        // for the first time.
        bool wasActive = p.active;
        p.active = true;
        auto& d = p.data;
        d.position = t.position;
        d.delta = t.deltaPosition;
        d.currentRaycast = FirstHit(t.position);
        switch (t.phase) {
            case TouchPhase::Began: Press(p); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (!wasActive) Press(p);  // a finger that was down before this system ran
                else Move(p);
                break;
            case TouchPhase::Ended:
                // Move runs first so the final step still counts towards hover and drag before the
                // release.
                if (wasActive) { Move(p); Release(p, false); }
                else p.active = false;
                break;
            case TouchPhase::Canceled:
                if (wasActive) Release(p, true);
                else p.active = false;
                break;
        }
    }
    // Fingers that vanished without an end.
    for (auto& p : m_pointers) {
        if (!p.active) continue;
        bool present = false;
        for (const Touch& t : TouchInput::Touches()) present |= t.fingerId == p.data.pointerId;
        // Treated as cancelled, so a lost finger ends its press and drag without a click.
        if (!present) Release(p, true);
    }
    Vector2 wheel = TouchInput::MouseScrollDelta();
    if (wheel.x != 0.0f || wheel.y != 0.0f) {
        // The wheel gets an event of its own and leaves the press and hover state of the pointers
        // alone.
        PointerEventData d;
        d.pointerId = -1;
        d.position = TouchInput::MousePosition();
        d.scrollDelta = wheel;
        d.currentRaycast = FirstHit(d.position);
        Execute<IScrollHandler>(d.currentRaycast.object, [&](IScrollHandler& h) { h.OnScroll(d); });
    }
}

}  // namespace Engine::UI
