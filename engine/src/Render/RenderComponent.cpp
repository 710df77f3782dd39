/*
 * Keeps enabled components on their world's drawables list, so an OnEnable override must call the
 * base version to be drawn.
 */
#include "Engine/Render/RenderComponent.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "RenderLists.h"

namespace Engine {

Bounds ARenderComponent::WorldBounds() const { return {GetTransform().Position(), Vector3(0.0f)}; }

void ARenderComponent::OnEnable() { RenderLists::Of(*this).drawables.push_back(this); }
void ARenderComponent::OnDisable() { RenderLists::Remove(RenderLists::Of(*this).drawables, this); }

}  // namespace Engine
