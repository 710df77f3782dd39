/*
 * Works out where a clip ends, keeps a process-wide table of named property bindings, and writes a
 * clip's curves onto an object hierarchy. Bind resolves each curve's path and property once into a
 * list of targets, and Sample then evaluates those at a given time without any name lookup.
 * Bindings must be registered before Bind runs, since an unknown property is logged and skipped
 * there. Targets hold raw pointers, so Sample watches the world's destroy count and drops dead
 * targets before writing.
 */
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
#include "Engine/World.h"

namespace Engine {

// An explicit positive length wins; otherwise the later of the last key and the last event counts.
// Keys up to 1.5 and an event at 2 give 2; an empty clip gives 0.
float AnimationClip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (const auto& c : curves) end = std::max(end, c.curve.LastTime());
    for (const auto& e : events) end = std::max(end, e.time);
    return end;
}

// Stable, so events that share a time keep their listed order; playback walks them by index.
void AnimationClip::SortEvents() {
    std::stable_sort(events.begin(), events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

// ---- bindings

namespace {

// Map nodes never move, so the pointers that Find returns and samplers store stay valid as more
// bindings are registered.
std::map<std::pair<std::string, std::string>, AnimationBindings::Binding, std::less<>>& BindingTable() {
    static std::map<std::pair<std::string, std::string>, AnimationBindings::Binding, std::less<>> table;
    return table;
}

ClipEventHandler& HandlerSlot() {
    static ClipEventHandler handler;
    return handler;
}

}  // namespace

// Registering the same pair again assigns over the entry in place, so samplers already bound to it
// call the new setter.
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

// Walks down one name per level. An empty path means the root itself, empty segments are skipped
// ("a//b" equals "a/b"), and the first matching child wins among siblings.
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
    // These numbers, and the 3 for "active", are cast straight to ClipSampler::Kind in Bind, so
    // they must match that enum.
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

// Gathers the axis curves of one transform channel in a single target, so x, y and z cost one
// write per sample. Active and custom curves get a target each. The returned reference holds only
// until the next call, because growing m_more can move its elements.
ClipSampler::Target& ClipSampler::TargetFor(Kind kind, SceneObject* object, Component* component,
                                            const AnimationBindings::Binding* binding) {
    Target* targets = Targets();
    if (kind == Kind::Position || kind == Kind::Rotation || kind == Kind::Scale)
        for (size_t i = 0; i < m_count; ++i)
            if (targets[i].kind == kind && targets[i].transform == &object->GetTransform()) return targets[i];
    // The inline array is full: its targets are copied to the vector once, and later ones are
    // added there, so all of them stay contiguous.
    if (m_count == kInlineTargets && !m_spilled) {
        m_more.assign(m_inline, m_inline + m_count);
        m_spilled = true;
    }
    Target t;
    t.kind = kind;
    t.transform = &object->GetTransform();
    if (kind == Kind::Custom) t.custom = {component, binding};
    // Pushed in step with the targets, so m_alive[i] guards target i. A custom target follows its
    // component, which can be destroyed while the object lives on.
    m_alive.push_back(component ? component->weak_from_this() : object->weak_from_this());
    if (m_spilled) {
        m_more.push_back(t);
        ++m_count;
        return m_more.back();
    }
    m_inline[m_count] = t;
    return m_inline[m_count++];
}

// Targets point into the clip's curve list: m_clip keeps the clip alive, but the list must not be
// resized while bound. Curves that don't resolve are logged and skipped, and the rest still play.
void ClipSampler::Bind(SceneObject& root, std::shared_ptr<const AnimationClip> clip) {
    m_root = &root;
    m_world = root.OwningWorld();
    m_destroyCount = m_world ? m_world->DestroyCount() : 0;
    m_clip = std::move(clip);
    m_count = 0;
    m_spilled = false;
    m_more.clear();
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

// Marks targets as Gone instead of erasing them, which keeps the indices paired with m_alive. A
// destroyed object may still be held by a shared pointer, so a successful lock alone does not
// prove it alive.
void ClipSampler::ForgetDestroyed() {
    Target* targets = Targets();
    for (size_t i = 0; i < m_count; ++i) {
        if (targets[i].kind == Kind::Gone) continue;
        auto alive = m_alive[i].lock();
        if (!Object::IsAlive(alive.get())) targets[i].kind = Kind::Gone;
    }
}

void ClipSampler::Prefetch() const {
    const Target* targets = Targets();
    for (size_t i = 0; i < m_count; ++i) PrefetchLines(targets[i].transform, 2);
}

namespace {

// A turn about one axis; a zero angle is the identity exactly, as in `EulerToQuaternion`.
Quaternion AxisTurn(int axis, float degrees) {
    if (degrees == 0.0f) return Quaternion(1, 0, 0, 0);
    Vector3 direction(0.0f);
    direction[axis] = 1.0f;
    return glm::angleAxis(glm::radians(degrees), direction);
}

Quaternion Load(const float (&q)[4]) { return Quaternion(q[0], q[1], q[2], q[3]); }

void Store(float (&out)[4], const Quaternion& q) {
    out[0] = q.w;
    out[1] = q.x;
    out[2] = q.y;
    out[3] = q.z;
}

}  // namespace

// The rotation is the product y * x * z. Turns of axes without a curve are folded into pre (before
// the first animated axis) and post (after the last). With a curve on x only, pre is the y turn
// and post the z turn; with one on z only, pre is y * x and post the identity.
void ClipSampler::FixAxes(Target& t, const Vector3& pose) {
    auto& r = t.rotation;
    static constexpr int kOrder[3] = {1, 0, 2};  // y, x, z
    int first = 3, last = -1;
    for (int k = 0; k < 3; ++k)
        if (t.curves[kOrder[k]]) {
            first = std::min(first, k);
            last = k;
        }
    Quaternion pre(1, 0, 0, 0), post(1, 0, 0, 0);
    for (int k = 0; k < first; ++k) pre = pre * AxisTurn(kOrder[k], pose[kOrder[k]]);
    for (int k = last + 1; k < 3; ++k) post = post * AxisTurn(kOrder[k], pose[kOrder[k]]);
    // With y and z animated, the fixed x turn sits between them. Nothing precedes y, so pre is
    // free to hold it.
    r.middleX = first == 0 && last == 2 && !t.curves[0];
    if (r.middleX) pre = AxisTurn(0, pose.x);
    Store(r.pre, pre);
    Store(r.post, post);
}

void ClipSampler::SampleRotation(Target& t, float time) {
    auto& r = t.rotation;
    const Quaternion& current = t.transform->LocalRotation();
    // The fixed axes are worked out again only when something else has changed the rotation. Doing
    // it on every sample would let rounding and the ambiguity of Euler angles creep into axes that
    // have no curve.
    if (!(current.w == r.written[0] && current.x == r.written[1] && current.y == r.written[2] &&
          current.z == r.written[3]))
        FixAxes(t, t.transform->LocalEuler());
    // The same product as `EulerToQuaternion`, with the axes without a curve already multiplied out.
    Quaternion q = r.middleX ? Quaternion(1, 0, 0, 0) : Load(r.pre);
    if (t.curves[1]) q = q * AxisTurn(1, t.curves[1]->Evaluate(time));
    if (r.middleX) q = q * Load(r.pre);
    else if (t.curves[0]) q = q * AxisTurn(0, t.curves[0]->Evaluate(time));
    if (t.curves[2]) q = q * AxisTurn(2, t.curves[2]->Evaluate(time));
    q = q * Load(r.post);
    t.transform->SetLocalRotation(q);  // normalises
    // Read back after normalising; storing q itself could make the exact comparison above fail on
    // the next sample.
    Store(r.written, t.transform->LocalRotation());
}

// Counts from the start of the sampler to the end of its used inline targets; after a spill the
// targets live in m_more, so no inline ones count.
size_t ClipSampler::HotBytes() const {
    const size_t inlineTargets = m_spilled ? 0 : m_count;
    return static_cast<size_t>(reinterpret_cast<const char*>(m_inline + inlineTargets) -
                               reinterpret_cast<const char*>(this));
}

void ClipSampler::Sample(float time) {
    // Targets are raw pointers into the rig; they are checked again only when something was destroyed.
    const uint64_t destroyed = m_world ? m_world->DestroyCount() : m_destroyCount + 1;
    // Without a world the count is one off on every call, which forces the liveness check each
    // time.
    if (destroyed != m_destroyCount) {
        ForgetDestroyed();
        m_destroyCount = destroyed;
    }
    Target* targets = Targets();
    for (size_t i = 0; i < m_count; ++i) {
        Target& t = targets[i];
        switch (t.kind) {
        case Kind::Position:
        case Kind::Scale: {
            Vector3 v = t.kind == Kind::Position ? t.transform->LocalPosition() : t.transform->LocalScale();
            // Axes without a curve keep their present value, so a clip that animates only y leaves
            // x and z to other code.
            for (int a = 0; a < 3; ++a)
                if (t.curves[a]) v[a] = t.curves[a]->Evaluate(time);
            if (t.kind == Kind::Position) t.transform->SetLocalPosition(v);
            else t.transform->SetLocalScale(v);
            break;
        }
        case Kind::Rotation: SampleRotation(t, time); break;
        case Kind::Active: {
            SceneObject* object = t.transform->Owner();
            // Exactly 0.5 counts as off.
            bool on = t.curves[0]->Evaluate(time) > 0.5f;
            if (object->IsActiveSelf() != on) object->SetActive(on);
            break;
        }
        case Kind::Custom: t.custom.binding->set(*t.custom.component, t.curves[0]->Evaluate(time)); break;
        case Kind::Gone: break;
        }
    }
}

}  // namespace Engine
