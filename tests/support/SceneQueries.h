#pragma once
// Finding objects of the open scene by name and the screen pixels a player taps to reach them.
#include <string>

#include "Engine/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/Utility/Extensions/TransformExtensions.h"

namespace TestSupport {

// The first descendant of that name, depth first; null when there is none.
inline Engine::SceneObject* FindChild(Engine::SceneObject* root, const std::string& name) {
    return Game::TransformExtensions::FindDescendant(root, name);
}

// The first object of that name in the active scene, roots first; null when there is none.
inline Engine::SceneObject* FindInScene(const std::string& name) {
    Engine::Scene* scene = Engine::SceneManager::ActiveScene();
    if (!scene) return nullptr;
    for (Engine::SceneObject* root : scene->Roots())
        if (root->Name() == name) return root;
    for (Engine::SceneObject* root : scene->Roots())
        if (Engine::SceneObject* found = FindChild(root, name)) return found;
    return nullptr;
}

// The screen pixel the main camera shows a world point at.
inline Engine::Vector2 WorldPixel(const Engine::Vector3& world) {
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The screen pixel at the centre of a laid-out interface element.
inline Engine::Vector2 UiPixel(Engine::SceneObject* target) {
    Engine::UI::Canvas::RootCanvasOf(target)->UpdateCanvas();
    const auto corners = target->GetComponent<Engine::UI::RectTransform>()->WorldCorners();
    return Engine::Vector2((corners[0] + corners[2]) * 0.5f);
}

}  // namespace TestSupport
