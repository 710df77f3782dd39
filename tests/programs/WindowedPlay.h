/*
 * Sets up the engine, a window and the GL renderer around one World, then lets a program drive the
 * game frame by frame. The constructor installs hooks that pump window events at the start of a
 * frame and draw at its end. A program opens a level, injects taps or drags, runs frames so the
 * game can react, and takes shots in between. Time advances by a fixed 1/60 s per frame, so frame
 * counts stand for game time: 60 frames are one second.
 */
#pragma once
// A level played in a window through taps at screen pixels, with screenshots; shared by the
// screenshot programs.
#include <memory>
#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GlRenderer.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/GameplaySceneSettings.h"
#include "Modules/Scenes/Scenes.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/SceneQueries.h"

namespace PlayPrograms {

class WindowedPlay {
public:
    WindowedPlay(const std::string& assets, const std::string& data) {
        Engine::Assets::SetRoot(assets);
        // The data path has to be set before the store below builds its file name from it.
        Engine::DataFolder::SetPath(data);
        Engine::KeyValueStore::SetDefault(std::make_shared<Engine::KeyValueStore>(
            Engine::Files::Join(Engine::DataFolder::Path(), "keyvalue.json")));
        world.SetFixedFrameTime(1.0 / 60.0);
        m_window = std::make_unique<Engine::Window>();
        m_renderer = std::make_unique<Engine::GlRenderer>();  // needs the window's GL context
        // Both hooks capture this, so the object must stay where it is; the unique_ptr members
        // already rule out copying.
        world.SetFrameBeginHook([this] { m_window->PumpEvents(world); });
        world.SetRenderHook([this] {
            if (!draw) return;
            m_renderer->RenderFrame();
            m_window->SwapBuffers();
        });
        Engine::AudioOutput::Open(true);
        Game::RegisterGameTypes();
        Game::Preloading::BeforeSceneLoad();
    }
    ~WindowedPlay() {
        world.Quit();
        // The world is declared before the window and renderer and so is destroyed after them.
        // Clearing the hooks keeps it from holding callbacks that use them.
        world.SetRenderHook(nullptr);
        world.SetFrameBeginHook(nullptr);
        Engine::AudioOutput::Close();
    }

    // A level scene opened as level `levelNumber`, with the legal terms accepted, once uncovered.
    void OpenLevel(const std::string& scene, int levelNumber) {
        Engine::KeyValueStore::Default().SetInt("TOS_AND_PP_1_ACCEPTED", 1);
        auto settings = std::make_shared<Game::GameplaySceneSettings>();
        settings->levelNumber = levelNumber;
        Game::Scenes::SwitchTo<Game::GameplaySceneController>(settings, scene);
        // The wait ends after 600 frames, 10 s of game time, so a level that doesn't open can't
        // hang the program. The 120 frames that follow give the opening 2 s to finish.
        for (int i = 0; i < 600 && !Game::ObjectTracker::GetAny<Game::GameplaySceneController>(); ++i)
            world.RunFrame();
        Frames(120);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame();
    }
    // Draws a frame and writes it; false (logged) when it can't.
    bool Shot(const std::string& path) {
        // With draw off the render hook returns early and nothing would be rendered to capture. It
        // stays on after the shot.
        draw = true;
        // The capture is requested before the frame runs and read back after it.
        m_renderer->CaptureNextFrame();
        world.RunFrame();
        Engine::Image image;
        if (m_renderer->CaptureFrame(image) && image.WritePng(path)) return true;
        Engine::Log::Error("No screenshot written to " + path);
        return false;
    }

    static Engine::SceneObject* FindChild(Engine::SceneObject* root, const std::string& name) {
        return TestSupport::FindChild(root, name);
    }
    // The first object of that name in the active scene, roots first; null when there is none.
    static Engine::SceneObject* Find(const std::string& name) { return TestSupport::FindInScene(name); }
    static Engine::Vector2 WorldPixel(const Engine::Vector3& world) { return TestSupport::WorldPixel(world); }
    static Engine::Vector2 UiPixel(Engine::SceneObject* target) { return TestSupport::UiPixel(target); }
    // Only queues the tap. The finger goes down in one frame and up in the next, so run at least
    // two frames before expecting a click.
    static void TapWorld(const Engine::Vector3& world) {
        const Engine::Vector2 p = WorldPixel(world);
        Engine::TouchInput::InjectTap(p.x, p.y);
    }
    static void TapUi(Engine::SceneObject* target) {
        const Engine::Vector2 p = UiPixel(target);
        Engine::TouchInput::InjectTap(p.x, p.y);
    }

    Engine::World world;
    bool draw = true;  // off: frames run without drawing

private:
    // Declared before the renderer so that it is destroyed after it, while the GL context is still
    // there.
    std::unique_ptr<Engine::Window> m_window;
    std::unique_ptr<Engine::GlRenderer> m_renderer;
};

}  // namespace PlayPrograms
