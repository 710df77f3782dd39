#pragma once
#include <string_view>
#include <vector>

namespace Engine {

// One key of a designer curve: value at a time with incoming and outgoing slopes.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("time", time);
        v.Field("value", value);
        v.Field("inTangent", inTangent);
        v.Field("outTangent", outTangent);
    }
};

// A curve of keys, evaluated with cubic Hermite segments. Outside the keys it holds
// the first / last value; an infinite tangent makes a step.
class AnimationCurve {
public:
    static constexpr std::string_view kTypeName = "Engine.AnimationCurve";

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    static AnimationCurve Constant(float time0, float time1, float value);
    static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

    // Keeps the keys sorted by time.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }
    bool Empty() const { return keys.empty(); }
    // Time of the last key (0 without keys).
    float LastTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    // 0 without keys.
    float Evaluate(float time) const;

    template <class V> void VisitFields(V& v) { v.Field("keys", keys); }

    std::vector<Keyframe> keys;
};

}  // namespace Engine
