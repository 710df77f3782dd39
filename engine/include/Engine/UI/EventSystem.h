#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/EventData.h"

namespace Engine::UI {

// Turns the touches of each frame into pointer events on UI objects. An event goes to the
// nearest object, from the hit one up through its ancestors, that has a handler for it.
// Enter/exit go to every object entered or left along the hit object's ancestor chain.
class EventSystem : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.EventSystem";
    template <class V> void VisitFields(V& v) { v.Field("dragThreshold", dragThreshold); }

    // Pixels a press must move before it becomes a drag.
    float dragThreshold = 10.0f;

    ~EventSystem() override;

    // The most recently enabled event system.
    static EventSystem* Current();

    // Every UI graphic under the screen point, topmost first: overlay canvases (highest sort
    // order first), then world-space canvases (nearest first).
    static void RaycastAll(const Vector2& screen, std::vector<RaycastResult>& out);
    static bool IsPointerOverUI(const Vector2& screen);
    // Whether the given finger (or, with -1, any current finger) is over a UI graphic.
    static bool IsPointerOverUI(int pointerId = -1);

    // Runs the pointers of the current frame (called every frame from OnUpdate).
    void Process();

    // The first object from `from` up that has an active handler of type H.
    template <class H> static SceneObject* FindHandler(SceneObject* from);
    // Calls `fn` on the handlers of type H of the first such object; returns it (or null).
    template <class H, class F> static SceneObject* Execute(SceneObject* from, F&& fn);
    // Calls `fn` on the handlers of type H on exactly this object.
    template <class H, class F> static bool ExecuteOn(SceneObject* object, F&& fn);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { Process(); }

private:
    struct Pointer {
        PointerEventData data;
        std::vector<SceneObject*> hovered;  // hit object and its ancestors
        bool active = false;
    };
    Pointer& PointerFor(int id);
    void UpdateHover(Pointer& p, SceneObject* hit);
    void Press(Pointer& p);
    void Move(Pointer& p);
    void Release(Pointer& p, bool canceled);
    RaycastResult FirstHit(const Vector2& screen);

    std::vector<Pointer> m_pointers;
    std::vector<RaycastResult> m_hits;
    std::vector<SceneObject*> m_chain;
};

template <class H, class F>
bool EventSystem::ExecuteOn(SceneObject* object, F&& fn) {
    if (!object || !object->IsAlive() || !object->IsActiveInHierarchy()) return false;
    bool any = false;
    for (size_t i = 0; i < object->Components().size(); ++i) {
        auto c = object->Components()[i];  // a handler may add components
        if (!c || !c->IsAlive() || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) {
            fn(*h);
            any = true;
        }
    }
    return any;
}

template <class H>
SceneObject* EventSystem::FindHandler(SceneObject* from) {
    for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
        SceneObject* o = t->Owner();
        if (!o->IsAlive() || !o->IsActiveInHierarchy()) continue;
        for (auto& c : o->Components())
            if (c && c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    }
    return nullptr;
}

template <class H, class F>
SceneObject* EventSystem::Execute(SceneObject* from, F&& fn) {
    SceneObject* target = FindHandler<H>(from);
    if (target) ExecuteOn<H>(target, fn);
    return target;
}

}  // namespace Engine::UI
