#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Serialization/Asset.h"

namespace Engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 3, ClampForever = 4 };

// One animated float. `path` names a descendant by child names ("Body/Arm"; empty = the
// animated object). Without `component` the property is built in: "localPosition.x|y|z",
// "localRotation.x|y|z" (Euler degrees), "localScale.x|y|z", "active" (on above 0.5).
// With `component` (a type name such as "Engine.RectTransform") it is a float setter
// registered in `AnimationBindings` (e.g. "size.x").
struct ClipCurve {
    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;

    template <class V> void VisitFields(V& v) {
        v.Field("path", path);
        v.Field("component", component);
        v.Field("property", property);
        v.Field("curve", curve);
    }
};

// A method called by name on the animated object's components at `time`.
struct ClipEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("time", time);
        v.Field("function", function);
        v.Field("stringParameter", stringParameter);
        v.Field("floatParameter", floatParameter);
        v.Field("intParameter", intParameter);
    }
};

// Curves and events over time; a configuration asset ("$type": "Engine.AnimationClip").
class AnimationClip : public Asset {
public:
    static constexpr std::string_view kTypeName = "Engine.AnimationClip";

    // `length` (0 = the last key or event time).
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  // kept sorted by time when read through `Length()` users

    float Length() const;
    // Sorts the events by time (call after changing them).
    void SortEvents();

    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("length", length);
        v.Field("wrapMode", wrapMode);
        v.Field("curves", curves);
        v.Field("events", events);
    }
};

}  // namespace Engine
