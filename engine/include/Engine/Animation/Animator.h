#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/ClipSampler.h"
#include "Engine/Component.h"
#include "Engine/Serialization/Asset.h"

namespace Engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: non-zero = set

    template <class V> void VisitFields(V& v) {
        v.Field("name", name);
        v.Field("type", type);
        v.Field("defaultValue", defaultValue);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("parameter", parameter);
        v.Field("mode", mode);
        v.Field("threshold", threshold);
    }
};

struct AnimatorStateData {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    // A float parameter multiplying the speed (empty: none).
    std::string speedParameter;
    bool loop = true;

    template <class V> void VisitFields(V& v) {
        v.Field("name", name);
        v.Field("clip", clip);
        v.Field("speed", speed);
        v.Field("speedParameter", speedParameter);
        v.Field("loop", loop);
    }
};

// From `from` ("" = any state) to `to` when every condition holds (and, with
// `hasExitTime`, once the state's normalised time reached `exitTime`).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;

    template <class V> void VisitFields(V& v) {
        v.Field("from", from);
        v.Field("to", to);
        v.Field("conditions", conditions);
        v.Field("hasExitTime", hasExitTime);
        v.Field("exitTime", exitTime);
    }
};

// Parameters, states (one clip each) and transitions; a configuration asset.
class AnimatorController : public Asset {
public:
    static constexpr std::string_view kTypeName = "Engine.AnimatorController";

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("parameters", parameters);
        v.Field("states", states);
        v.Field("transitions", transitions);
        v.Field("defaultState", defaultState);
    }
};

// Holds parameter values and runs a controller's state machine, sampling the current
// state's clip every frame. Transitions switch at once (no blending).
class Animator : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Animator";

    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    template <class V> void VisitFields(V& v) {
        v.Field("controller", controller);
        v.Field("speed", speed);
    }

    static int StringToHash(std::string_view name);

    // Unknown parameters (or a type mismatch) log a warning and are ignored / answer a default.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    // Jumps to a state by name; false when unknown.
    bool Play(std::string_view state);
    const std::string& CurrentState() const;
    float StateTime() const { return m_time; }

    // Evaluates transitions and advances the current state.
    void Advance(float deltaTime);

    Animator();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void PrefetchDependents() const override;

private:
    struct Value {
        int id;
        AnimatorParameterType type;
        float value;
    };
    void Setup();
    Value* Find(int id, AnimatorParameterType type, const char* op);
    const Value* Find(int id, AnimatorParameterType type, const char* op) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Enter(int state);
    void Bind(const std::shared_ptr<AnimationClip>& clip);

    std::vector<Value> m_values;
    const AnimatorController* m_setupFor = nullptr;
    int m_state = -1;
    float m_time = 0;
    ClipSampler m_sampler;
};

}  // namespace Engine
