#pragma once
#include <string>

#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialFinger.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialText.h"

namespace Game {

// The scene references the tutorial stages use, set on the tutorial controller.
struct TutorialLinks {
    Engine::Handle<TutorialFinger> finger;
    Engine::Handle<Engine::SceneObject> buyButton;
    Engine::Handle<Engine::SceneObject> bridge;
    Engine::Handle<TutorialText> text;
    Engine::Handle<Engine::SceneObject> wavesCounter;
    Engine::Handle<GameplaySceneController> controller;

    // The names of the links that are not set, comma separated; empty when all are.
    std::string Missing() const;

    // What the stages do through the links; an unset link does nothing.
    void SetCaption(const std::string& caption) const;
    void ShowClick(const Engine::Handle<Engine::SceneObject>& target) const;
    void ShowDrag(const Engine::Handle<Engine::SceneObject>& from, const Engine::Handle<Engine::SceneObject>& to) const;
    void HideFinger() const;
    void SetPaused(bool paused) const;
    void ShowWavesCounter() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("finger", finger);
        v.Field("buyButton", buyButton);
        v.Field("bridge", bridge);
        v.Field("text", text);
        v.Field("wavesCounter", wavesCounter);
        v.Field("controller", controller);
    }
};

}  // namespace Game
