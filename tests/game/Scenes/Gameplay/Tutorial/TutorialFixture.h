/*
 * Builds a small tutorial scene from inline JSON and gives tests quick access to the objects in
 * it. SetUp prepares the global state (type registration, asset root, event bus, object tracker),
 * and a test or derived fixture then calls Build before using the lookups, which search the roots
 * that Build stored. Tests move time forward through the world, frame by frame or with RunSeconds.
 * TearDown drops the world before the services it was built on.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialController.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialFinger.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialText.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/TestWorld.h"

// A canvas with the caption, the hand, a buy button and a hidden wave counter; a bridge in the
// world; a level controller with one spawner. `withController` adds the tutorial controller.
class TutorialFixture : public ::testing::Test {
protected:
    // Tracker, bus and asset root are global, so they are set afresh for each test. Types must be
    // registered before Build, because the JSON names components by their type strings.
    void SetUp() override {
        Game::ObjectTracker::Clear();
        Game::RegisterGameTypes();
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
        Game::Services::Set<Game::IEventBus>(std::make_shared<Game::DefaultEventBus>(true));
    }
    void TearDown() override {
        // The world goes first, while the bus is still registered, so a component that
        // unsubscribes as it is destroyed can still reach it.
        m_world.reset();
        Game::Services::Set<Game::IEventBus>(nullptr);
        Game::ObjectTracker::Clear();
    }

    // Builds the scene without running a frame, so a test sees components before their first
    // update. A larger frameTime gives fewer, coarser steps: at 0.25 a second takes 4 frames, at
    // the default 60.
    void Build(bool withController, double frameTime = 1.0 / 60.0) {
        m_world = std::make_unique<TestSupport::TestWorld>(frameTime);
        // The literal leaves the "objects" array open so that another root can be appended. A
        // "$ref" names an object's "id", while Object() searches by "name": the button is "buy"
        // here and "BuyButton" in the tests.
        std::string text = R"({"objects": [
          {"id": "canvas", "name": "Canvas", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Canvas"}], "children": [
            {"id": "caption", "name": "Caption", "components": [
              {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup", "fields": {"alpha": 0}}, {"type": "Engine.Text"},
              {"type": "Game.TutorialText", "fields": {"m_container": {"$ref": "caption"}, "m_text": {"$ref": "caption"},
                                                       "m_fadingDuration": 0.2}}]},
            {"id": "hand", "name": "Hand", "components": [
              {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
              {"type": "Game.TutorialFinger", "fields": {"m_canvasGroup": {"$ref": "hand"}, "m_fadingDuration": 0.2,
                 "m_speed": 300, "m_fingerTransform": {"$ref": "image"}, "m_idleState": {"$ref": "idle"},
                 "m_pressedState": {"$ref": "pressed"}}}],
             "children": [{"id": "image", "name": "Image", "components": [{"type": "Engine.RectTransform"}], "children": [
               {"id": "idle", "name": "Idle"}, {"id": "pressed", "name": "Pressed"}]}]},
            {"id": "buy", "name": "BuyButton", "components": [{"type": "Engine.RectTransform", "fields": {
               "anchoredPosition": {"x": 100, "y": -200}, "sizeDelta": {"x": 80, "y": 40}}}]},
            {"id": "waves", "name": "WavesCounter", "active": false, "components": [{"type": "Engine.RectTransform"}]}]},
          {"id": "bridge", "name": "Bridge"},
          {"id": "level", "name": "Level", "components": [{"type": "Game.GameplaySceneController"}, {"type": "Game.EnemySpawner"}]})";
        // The added text starts with the comma that separates it from the level object. Its
        // m_links must name the same objects as Links() below, or tests with and without the
        // controller would drive different scenes.
        if (withController)
            text += R"(,
          {"name": "Tutorial", "components": [{"type": "Game.TutorialController", "fields": {"m_links": {
             "finger": {"$ref": "hand"}, "buyButton": {"$ref": "buy"}, "bridge": {"$ref": "bridge"},
             "text": {"$ref": "caption"}, "wavesCounter": {"$ref": "waves"}, "controller": {"$ref": "level"}}}}]})";
        text += "]}";
        m_objects = Engine::SceneLoader::Build(*Engine::SceneData::FromText("tutorial", text));
    }

    // Depth-first search: a root, then everything under it, then the next root. Finding "Image"
    // goes from Canvas past Caption into Hand. Inactive objects such as WavesCounter are found
    // too, an unknown name gives null, and objects created after Build outside these roots are not
    // seen.
    Engine::SceneObject* Object(const std::string& name) const {
        for (Engine::SceneObject* root : m_objects) {
            if (root->Name() == name) return root;
            if (auto* found = FindIn(root, name)) return found;
        }
        return nullptr;
    }
    static Engine::SceneObject* FindIn(Engine::SceneObject* root, const std::string& name) {
        Engine::Transform& t = root->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            Engine::SceneObject* child = t.Child(i)->Owner();
            if (child->Name() == name) return child;
            if (auto* found = FindIn(child, name)) return found;
        }
        return nullptr;
    }
    // These shortcuts use the result of Object() unchecked, so Build must have run and the named
    // object must still exist.
    Game::TutorialText* Caption() const { return Object("Caption")->GetComponent<Game::TutorialText>(); }
    Game::TutorialFinger* Finger() const { return Object("Hand")->GetComponent<Game::TutorialFinger>(); }
    Game::EnemySpawner* Spawner() const { return Object("Level")->GetComponent<Game::EnemySpawner>(); }

    // The links the scene would give the controller.
    Game::TutorialLinks Links() const {
        // Filled by hand for tests that run a stage without the controller. The handles point at
        // the live scene objects, so a change made through one set of links shows through another.
        Game::TutorialLinks links;
        links.finger = Engine::Handle<Game::TutorialFinger>(Finger());
        links.buyButton = Engine::Handle<Engine::SceneObject>(Object("BuyButton"));
        links.bridge = Engine::Handle<Engine::SceneObject>(Object("Bridge"));
        links.text = Engine::Handle<Game::TutorialText>(Caption());
        links.wavesCounter = Engine::Handle<Engine::SceneObject>(Object("WavesCounter"));
        links.controller = Engine::Handle<Game::GameplaySceneController>(
            Object("Level")->GetComponent<Game::GameplaySceneController>());
        return links;
    }

    Engine::World& World() { return m_world->World(); }
    // Runs whole frames until at least this much scaled time has passed, rounding up: 0.11 s at 60
    // frames a second takes 7 frames. Time scale must be above zero, or the end is never reached.
    void RunSeconds(double seconds) {
        // The loop compares with a tolerance of 1e-9, because summed frame times can land a hair
        // under the end. Without it 0.1 s could take 7 frames instead of 6.
        const double end = World().ScaledTime() + seconds;
        while (World().ScaledTime() < end - 1e-9) World().RunFrame();
    }

    // Must be filled before the scene is loaded, and must outlive the use of the pointers in
    // m_objects.
    std::unique_ptr<TestSupport::TestWorld> m_world;
    // Non-owning pointers to the roots. Tests may destroy children, as the search reads the child
    // list anew, but a destroyed root would leave a dangling pointer here.
    std::vector<Engine::SceneObject*> m_objects;
};
