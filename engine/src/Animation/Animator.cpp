/*
 * Runs a controller's state machine and poses the owner object from the current state's clip.
 * Setup copies the controller's parameters into m_values as hashed ids with float values;
 * parameter access, Play and Advance run it first, so it rebuilds them when the controller is
 * swapped. On update, Advance takes at most one transition, moves the state's time on and samples
 * the clip through m_sampler. Transition conditions and speed parameters read the same m_values
 * that the setters write.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

#include "Engine/Log.h"
#include "Engine/Prefetch.h"
#include "Engine/Time.h"

namespace Engine {

// Bytes go through uint8_t so that names with non-ASCII characters hash alike whether char is
// signed or not. Hashes from 2^31 up come out as negative ids; an empty name gives -2128831035.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Setup() {
    // The controller's address is the key, so this is cheap to call often, but parameters later
    // added to the same controller aren't picked up.
    if (m_setupFor == controller.get()) return;
    m_setupFor = controller.get();
    m_values.clear();
    m_state = -1;
    m_time = 0;
    if (!controller) return;
    for (const auto& p : controller->parameters) m_values.push_back({StringToHash(p.name), p.type, p.defaultValue});
    // Without a state of the default name the first one starts. Among duplicate names the last
    // wins here, while Play takes the first.
    int start = controller->states.empty() ? -1 : 0;
    for (size_t i = 0; i < controller->states.size(); ++i)
        if (controller->states[i].name == controller->defaultState) start = static_cast<int>(i);
    if (start >= 0) Enter(start);
}

Animator::Value* Animator::Find(int id, AnimatorParameterType type, const char* op) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(id, type, op));
}

// Runs Setup even on a const object, so parameters can be read or set before the component is
// first enabled. The pointer holds only until m_values is next rebuilt. Null means the id is
// unknown or has another type, and a warning has been logged.
const Animator::Value* Animator::Find(int id, AnimatorParameterType type, const char* op) const {
    const_cast<Animator*>(this)->Setup();
    for (const auto& v : m_values) {
        if (v.id != id) continue;
        if (v.type == type) return &v;
        Log::Warningf("Animator on '{}': {} of a parameter of another type", Owner() ? Owner()->Name() : "", op);
        return nullptr;
    }
    Log::Warningf("Animator on '{}': {} of an unknown parameter", Owner() ? Owner()->Name() : "", op);
    return nullptr;
}

void Animator::SetBool(int id, bool value) {
    if (Value* v = Find(id, AnimatorParameterType::Bool, "SetBool")) v->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const {
    const Value* v = Find(id, AnimatorParameterType::Bool, "GetBool");
    return v && v->value != 0.0f;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Find(id, AnimatorParameterType::Float, "SetFloat")) v->value = value;
}
float Animator::GetFloat(int id) const {
    const Value* v = Find(id, AnimatorParameterType::Float, "GetFloat");
    return v ? v->value : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    // Every parameter is stored as a float, so integers are exact up to 16777216 in size.
    if (Value* v = Find(id, AnimatorParameterType::Int, "SetInteger")) v->value = static_cast<float>(value);
}
int Animator::GetInteger(int id) const {
    const Value* v = Find(id, AnimatorParameterType::Int, "GetInteger");
    return v ? static_cast<int>(v->value) : 0;
}
void Animator::SetTrigger(int id) {
    // Stays set until ResetTrigger or until Advance finds a transition that names it and whose
    // conditions all hold.
    if (Value* v = Find(id, AnimatorParameterType::Trigger, "SetTrigger")) v->value = 1.0f;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Find(id, AnimatorParameterType::Trigger, "ResetTrigger")) v->value = 0.0f;
}

// Compares the stored float whatever the parameter's type, so If also works on a float of 0.5. An
// unknown parameter fails the condition in every mode, IfNot included.
bool Animator::Holds(const AnimatorCondition& c) const {
    const int id = StringToHash(c.parameter);
    for (const auto& v : m_values) {
        if (v.id != id) continue;
        switch (c.mode) {
        case AnimatorConditionMode::If: return v.value != 0.0f;
        case AnimatorConditionMode::IfNot: return v.value == 0.0f;
        case AnimatorConditionMode::Greater: return v.value > c.threshold;
        case AnimatorConditionMode::Less: return v.value < c.threshold;
        case AnimatorConditionMode::Equals: return v.value == c.threshold;
        case AnimatorConditionMode::NotEqual: return v.value != c.threshold;
        }
    }
    return false;
}

// Needs a controller and a valid state index. Sampling at 0 shows the new pose at once, without
// waiting for the next Advance; a state with no clip leaves the pose as it is.
void Animator::Enter(int state) {
    m_state = state;
    m_time = 0;
    const auto& data = controller->states[static_cast<size_t>(state)];
    if (data.clip && Owner()) {
        Bind(data.clip);
        m_sampler.Sample(0.0f);
    }
}

bool Animator::Play(std::string_view state) {
    // Must come before Enter: a Setup run later for a new controller would put the default state
    // back.
    Setup();
    if (!controller) return false;
    for (size_t i = 0; i < controller->states.size(); ++i)
        if (controller->states[i].name == state) {
            Enter(static_cast<int>(i));
            return true;
        }
    return false;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    // After a controller swap m_state still indexes the old controller's states until Setup runs,
    // so no name is given.
    if (!controller || m_state < 0 || m_setupFor != controller.get()) return none;
    return controller->states[static_cast<size_t>(m_state)].name;
}

void Animator::Advance(float deltaTime) {
    Setup();
    if (!controller || m_state < 0) return;
    const std::string& current = controller->states[static_cast<size_t>(m_state)].name;
    // List order is priority: the first transition that passes every test is taken and ends the
    // loop.
    for (const auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != current) continue;
        if (t.from.empty() && t.to == current) continue;  // any-state transitions don't re-enter
        if (t.hasExitTime) {
            const auto& data = controller->states[static_cast<size_t>(m_state)];
            const float length = data.clip ? data.clip->Length() : 0.0f;
            // Exit time is in clip lengths: with a 2 s clip, 0.75 holds the transition back until
            // m_time is 1.5. As m_time isn't wrapped, 2.5 waits for two and a half loops. States
            // with no clip or an empty one don't wait.
            if (length > 0 && m_time / length < t.exitTime) continue;
        }
        bool all = true;
        for (const auto& c : t.conditions) all = all && Holds(c);
        if (!all) continue;
        // Only triggers named by this transition are used up; others stay set for a later one.
        for (const auto& c : t.conditions) {
            const int id = StringToHash(c.parameter);
            for (auto& v : m_values)
                if (v.id == id && v.type == AnimatorParameterType::Trigger) v.value = 0.0f;
        }
        int target = -1;
        for (size_t i = 0; i < controller->states.size(); ++i)
            if (controller->states[i].name == t.to) target = static_cast<int>(i);
        if (target < 0) {
            Log::Warningf("Animator on '{}': no state named '{}'", Owner() ? Owner()->Name() : "", t.to);
            continue;
        }
        Enter(target);
        break;
    }
    // Looked up again because Enter may have changed m_state.
    const auto& data = controller->states[static_cast<size_t>(m_state)];
    float rate = data.speed * speed;
    if (!data.speedParameter.empty()) {
        const int id = StringToHash(data.speedParameter);
        for (const auto& v : m_values)
            if (v.id == id) rate *= v.value;
    }
    m_time += deltaTime * rate;
    if (!data.clip) return;
    const float length = data.clip->Length();
    float t = m_time;
    if (length <= 0) t = 0;
    else if (data.loop) t = m_time - std::floor(m_time / length) * length;
    else t = std::clamp(m_time, 0.0f, length);
    // Enter binds only when a state starts, so a clip swapped inside the current state is caught
    // here.
    if (!m_sampler.IsBoundTo(Owner(), data.clip.get())) Bind(data.clip);
    m_sampler.Sample(t);
}

Animator::Animator() { SetFetchAhead(sizeof(Animator), true); }

// Needs an owner. The fetch size is set again on each bind because the sampler's bytes depend on
// what it holds.
void Animator::Bind(const std::shared_ptr<AnimationClip>& clip) {
    m_sampler.Bind(*Owner(), clip);
    // A frame reads this component up to the end of the bones it holds.
    const auto samplerOffset = reinterpret_cast<const char*>(&m_sampler) - reinterpret_cast<const char*>(this);
    SetFetchAhead(static_cast<size_t>(samplerOffset) + m_sampler.HotBytes(), true);
}

void Animator::PrefetchDependents() const {
    m_sampler.Prefetch();
    // The values live in their own heap block, outside the lines fetched for the component.
    if (!m_values.empty()) PrefetchLines(m_values.data());
}

void Animator::OnEnable() { Setup(); }
void Animator::OnUpdate() { Advance(Time::DeltaTime()); }

}  // namespace Engine
