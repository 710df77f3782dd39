#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Input/TouchInput.h"
#include "Engine/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Configs/LevelsConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/GameplaySceneSettings.h"
#include "Game/Scenes/Gameplay/TemplateSpawner.h"
#include "Game/Startup/Preloading.h"
#include "Game/Startup/UserConsentService.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/Utility/BackButtonListener.h"
#include "support/ConsentTaps.h"
#include "support/SceneQueries.h"
#include "support/TestWorld.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"

namespace TestSupport {

// Opens a shipped level as the start-up scene does and plays it through taps at screen pixels.
class LevelPlay : public ::testing::Test {
protected:
    static void ClearServices() {
        Game::Services::Set<Game::IEventBus>(nullptr);
        Game::Services::Set<Game::IStorage>(nullptr);
        Game::Services::Set<Game::SessionTracker>(nullptr);
        Game::Services::Set<Game::BackButtonListener>(nullptr);
        Game::Services::Set<Game::LevelsConfig>(nullptr);
        Game::Services::Set<Game::UserConsentService>(nullptr);
        Parvenox::UserConsent::UserConsentModule::Reset();
    }
    void SetUp() override {
        ClearServices();
        Game::ObjectTracker::Clear();
        Game::RegisterGameTypes();
        Engine::ClearTemplateCache();
    }
    void TearDown() override {
        m_test.reset();
        ClearServices();
        Game::ObjectTracker::Clear();
        Engine::ClearTemplateCache();
    }

    // Answers the scaled time once the level is open and `settleFrames` more frames ran.
    double Open(const std::string& scene, int levelNumber, double frameTime, int settleFrames = 2) {
        m_test = std::make_unique<TestWorld>(frameTime);
        // These play levels: the legal terms count as accepted (the popup has tests of its own),
        // so the level's clock starts with its first frame.
        Engine::KeyValueStore::Default().SetInt("TOS_AND_PP_1_ACCEPTED", 1);
        Game::Preloading::BeforeSceneLoad();
        auto settings = std::make_shared<Game::GameplaySceneSettings>();
        settings->levelNumber = levelNumber;
        Game::Scenes::SwitchTo<Game::GameplaySceneController>(settings, scene);
        for (int i = 0; i < 30 && !Game::ObjectTracker::GetAny<Game::GameplaySceneController>(); ++i)
            World().RunFrame();
        EXPECT_NE(Game::ObjectTracker::GetAny<Game::GameplaySceneController>(), nullptr) << scene << " did not open";
        EXPECT_EQ(ConsentCanvas(), nullptr);
        World().RunFrames(settleFrames);
        return World().ScaledTime();
    }

    Engine::World& World() { return m_test->World(); }

    static Engine::SceneObject* FindChild(Engine::SceneObject* root, const std::string& name) {
        return TestSupport::FindChild(root, name);
    }
    // The first object of that name in the active scene, roots first; throws when there is none.
    static Engine::SceneObject* Find(const std::string& name) {
        if (!Engine::SceneManager::ActiveScene()) throw std::logic_error("no active scene");
        if (Engine::SceneObject* found = FindInScene(name)) return found;
        throw std::invalid_argument(name);
    }
    // The template copy placed by the spawner object of that name.
    static Engine::SceneObject* Spawned(const std::string& spawnerName) {
        auto* spawner = Find(spawnerName)->GetComponent<Game::TemplateSpawner>();
        if (!spawner || !spawner->Instance()) throw std::invalid_argument(spawnerName);
        return spawner->Instance();
    }

    static Engine::Vector2 WorldPixel(const Engine::Vector3& world) { return TestSupport::WorldPixel(world); }
    static Engine::Vector2 UiPixel(Engine::SceneObject* target) { return TestSupport::UiPixel(target); }
    // Screen rows (from the bottom) of the band the HUD's top bar and the attack bar leave free:
    // {the attack bar's top, the top bar's bottom}.
    static Engine::Vector2 FreeRows() {
        auto rows = [](Engine::SceneObject* target) {
            Engine::UI::Canvas::RootCanvasOf(target)->UpdateCanvas();
            const auto corners = target->GetComponent<Engine::UI::RectTransform>()->WorldCorners();
            return Engine::Vector2(corners[0].y, corners[2].y);
        };
        return {rows(FindChild(Find("AttackButtonScreen"), "Panel")).y, rows(Find("TopBar")).x};
    }
    static bool OnScreen(const Engine::Vector2& p) {
        return p.x > 0 && p.y > 0 && p.x < Engine::Screen::Width() && p.y < Engine::Screen::Height();
    }

    // A tap, then frames until the tap cooldowns ran out.
    void TapAt(const Engine::Vector2& pixel, int settleFrames) {
        EXPECT_TRUE(OnScreen(pixel)) << pixel.x << ", " << pixel.y;
        Engine::TouchInput::InjectTap(pixel.x, pixel.y);
        for (int i = 0; i < settleFrames; ++i) Frame();
    }

    // One frame; fixtures hook their observations here.
    virtual void Frame() { World().RunFrame(); }

    std::unique_ptr<TestWorld> m_test;
};

}  // namespace TestSupport
