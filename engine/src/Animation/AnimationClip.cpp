#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Engine/Animation/AnimationBindings.h"
#include "Engine/Animation/ClipSampler.h"
#include "Engine/Log.h"
#include "Engine/Prefetch.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine {

float AnimationClip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (const auto& c : curves) end = std::max(end, c.curve.LastTime());
    for (const auto& e : events) end = std::max(end, e.time);
    return end;
}

void AnimationClip::SortEvents() {
    std::stable_sort(events.begin(), events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

// ---- bindings

namespace {

std::map<std::pair<std::string, std::string>, AnimationBindings::Binding, std::less<>>& BindingTable() {
    static std::map<std::pair<std::string, std::string>, AnimationBindings::Binding, std::less<>> table;
    return table;
}

ClipEventHandler& HandlerSlot() {
    static ClipEventHandler handler;
    return handler;
}

}  // namespace

void AnimationBindings::Register(std::string_view component, std::string_view property, Finder find, Setter set) {
    if (component.empty()) throw std::invalid_argument("component");
    if (property.empty()) throw std::invalid_argument("property");
    if (!find) throw std::invalid_argument("find");
    if (!set) throw std::invalid_argument("set");
    BindingTable()[{std::string(component), std::string(property)}] = Binding{std::move(find), std::move(set)};
}

const AnimationBindings::Binding* AnimationBindings::Find(std::string_view component, std::string_view property) {
    auto& table = BindingTable();
    auto it = table.find(std::pair<std::string, std::string>(component, property));
    return it == table.end() ? nullptr : &it->second;
}

void SetClipEventHandler(ClipEventHandler handler) { HandlerSlot() = std::move(handler); }
const ClipEventHandler& GetClipEventHandler() { return HandlerSlot(); }

// ---- sampler

namespace {

SceneObject* FindPath(SceneObject& root, std::string_view path) {
    SceneObject* current = &root;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) continue;
        Transform& t = current->GetTransform();
        SceneObject* next = nullptr;
        for (int i = 0; i < t.ChildCount(); ++i)
            if (t.Child(i)->Owner()->Name() == name) { next = t.Child(i)->Owner(); break; }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

// "localPosition.y" -> (Position, 1)
bool ParseBuiltIn(std::string_view property, int& kind, int& axis) {
    static const std::pair<std::string_view, int> prefixes[] = {
        {"localPosition.", 0}, {"localRotation.", 1}, {"localScale.", 2}};
    if (property == "active") {
        kind = 3;
        axis = 0;
        return true;
    }
    for (auto& [prefix, k] : prefixes) {
        if (property.size() == prefix.size() + 1 && property.substr(0, prefix.size()) == prefix) {
            char c = property.back();
            if (c < 'x' || c > 'z') return false;
            kind = k;
            axis = c - 'x';
            return true;
        }
    }
    return false;
}

}  // namespace

ClipSampler::Target& ClipSampler::TargetFor(Kind kind, SceneObject* object, Component* component,
                                            const AnimationBindings::Binding* binding) {
    if (kind == Kind::Position || kind == Kind::Rotation || kind == Kind::Scale)
        for (auto& t : m_targets)
            if (t.kind == kind && t.object == object) return t;
    Target t;
    t.kind = kind;
    t.object = object;
    t.transform = &object->GetTransform();
    t.component = component;
    t.binding = binding;
    m_targets.push_back(t);
    m_alive.push_back(component ? component->weak_from_this() : object->weak_from_this());
    return m_targets.back();
}

void ClipSampler::Bind(SceneObject& root, std::shared_ptr<const AnimationClip> clip) {
    m_root = &root;
    m_clip = std::move(clip);
    m_targets.clear();
    m_alive.clear();
    if (!m_clip) return;
    for (const ClipCurve& c : m_clip->curves) {
        SceneObject* object = FindPath(root, c.path);
        if (!object) {
            Log::Warningf("Animation clip '{}': no object at path '{}' under '{}'", m_clip->Name(), c.path, root.Name());
            continue;
        }
        if (c.component.empty()) {
            int kind = 0, axis = 0;
            if (!ParseBuiltIn(c.property, kind, axis)) {
                Log::Warningf("Animation clip '{}': unknown property '{}'", m_clip->Name(), c.property);
                continue;
            }
            Target& t = TargetFor(static_cast<Kind>(kind), object, nullptr, nullptr);
            t.curves[axis] = &c.curve;
        } else {
            const AnimationBindings::Binding* binding = AnimationBindings::Find(c.component, c.property);
            Component* component = binding ? binding->find(*object) : nullptr;
            if (!component) {
                Log::Warningf("Animation clip '{}': no '{}.{}' on '{}'", m_clip->Name(), c.component, c.property,
                              object->Name());
                continue;
            }
            Target& t = TargetFor(Kind::Custom, object, component, binding);
            t.curves[0] = &c.curve;
        }
    }
}

void ClipSampler::Prefetch() const {
    for (const Target& t : m_targets) {
        PrefetchLines(t.object);  // with the control block made beside it
        PrefetchLines(t.transform);
        if (t.component) PrefetchLines(t.component);
    }
}

void ClipSampler::Sample(float time) {
    for (size_t i = 0; i < m_targets.size(); ++i) {
        Target& t = m_targets[i];
        auto alive = m_alive[i].lock();
        if (!Object::IsAlive(alive.get())) continue;
        switch (t.kind) {
        case Kind::Position:
        case Kind::Scale: {
            Vector3 v = t.kind == Kind::Position ? t.transform->LocalPosition() : t.transform->LocalScale();
            for (int a = 0; a < 3; ++a)
                if (t.curves[a]) v[a] = t.curves[a]->Evaluate(time);
            if (t.kind == Kind::Position) t.transform->SetLocalPosition(v);
            else t.transform->SetLocalScale(v);
            break;
        }
        case Kind::Rotation: {
            // Axes without a curve keep the pose's angle; the three go together so angles beyond 90 survive.
            Vector3 e = t.transform->LocalEuler();
            for (int a = 0; a < 3; ++a)
                if (t.curves[a]) e[a] = t.curves[a]->Evaluate(time);
            t.transform->SetLocalEuler(e);
            break;
        }
        case Kind::Active: {
            bool on = t.curves[0]->Evaluate(time) > 0.5f;
            if (t.object->IsActiveSelf() != on) t.object->SetActive(on);
            break;
        }
        case Kind::Custom: t.binding->set(*t.component, t.curves[0]->Evaluate(time)); break;
        }
    }
}

}  // namespace Engine
