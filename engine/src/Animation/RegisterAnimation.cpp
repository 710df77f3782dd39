/*
 * Makes the animation components and assets known to the registry and routes clip events to
 * component methods. RegisterAnimationTypes installs DispatchClipEvent as the clip event handler;
 * for each event it looks up the named method on the object's components and calls it with the
 * argument kind that method takes.
 */
#include "Engine/Animation/RegisterAnimation.h"

#include "Engine/Animation/AnimationBindings.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Serialization/AssetReferenceConverter.h"

namespace Engine {
namespace {

// The receiving method's kind, not the event, picks the field. Bool shares the int field: 0 is
// false, anything else true.
MethodArgument ArgumentFor(MethodArgumentKind kind, const ClipEvent& e) {
    switch (kind) {
    case MethodArgumentKind::None: return {};
    case MethodArgumentKind::Bool: return e.intParameter != 0;
    case MethodArgumentKind::Int: return e.intParameter;
    case MethodArgumentKind::Float: return e.floatParameter;
    case MethodArgumentKind::String: return e.stringParameter;
    }
    return {};
}

// Calls the event's method on every component of the object that has one.
void DispatchClipEvent(SceneObject& object, const ClipEvent& e) {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    bool received = false;
    const auto components = object.Components();  // a receiver may add or remove components
    for (const auto& c : components) {
        // An earlier receiver may have destroyed this component during the same event.
        if (!Object::IsAlive(c.get())) continue;
        const ComponentRegistry::MethodInfo* method = registry.FindMethod(c.get(), e.function);
        if (!method) continue;
        // Set before the call, so a receiver that throws still counts and no missing-receiver
        // warning follows.
        received = true;
        // Caught per component, so one failing receiver doesn't keep the event from the others.
        try {
            method->call(c.get(), ArgumentFor(method->argument, e));
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    if (!received) Log::Warningf("Clip event '{}' on '{}' has no receiver", e.function, object.Name());
}

}  // namespace

void RegisterAnimationTypes(ComponentRegistry& registry) {
    registry.Register<AnimationPlayer>();
    registry.Register<Animator>();
    registry.RegisterAsset<AnimationClip>();
    registry.RegisterAsset<AnimatorController>();
    // Animator controllers name their states' clips by path.
    Assets::AddConverter(std::make_shared<AssetReferenceConverter<AnimationClip>>());

    // The casts pick one overload each; a plain member pointer would be ambiguous where a name is
    // overloaded.
    registry.Method<AnimationPlayer>("Play", static_cast<bool (AnimationPlayer::*)(std::string_view)>(&AnimationPlayer::Play));
    registry.Method<AnimationPlayer>("Stop", static_cast<void (AnimationPlayer::*)()>(&AnimationPlayer::Stop));
    registry.Method<Animator>("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));

    SetClipEventHandler(&DispatchClipEvent);
}

}  // namespace Engine
