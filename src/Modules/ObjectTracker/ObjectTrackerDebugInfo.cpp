/*
 * Creates a scene object carrying the marker component, without checking whether an earlier call
 * already made one.
 */
#include "Modules/ObjectTracker/ObjectTrackerDebugInfo.h"

#include "Engine/SceneObject.h"
#include "Engine/World.h"

namespace Game {

void ObjectTrackerDebugInfo::ShowDebugInfo() {
    Engine::SceneObject* object = Engine::SceneObject::Create("ObjectTrackerDebugInfo");
    object->AddComponent<ObjectTrackerDebugInfo>();
    Engine::KeepAcrossLoads(object);
}

}  // namespace Game
