/*
 * Gives combat tests a small headless game: an event bus, an empty object tracker and an assets
 * folder of their own. SetUp fills the process-wide registries and points the asset root at a
 * temporary folder, and TearDown puts them back. Tests write assets, build objects from scene text
 * or code, and then advance scaled time. A fake path agent stands in for real movement and records
 * the orders it gets.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Game/Configs/GameConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Units/IPathfindingAgent.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/EventBus/Subscriptions.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/TestWorld.h"

namespace TestSupport {

// A movement agent that only records what it was told.
class FakePathAgent : public Engine::Component, public Game::IPathfindingAgent {
public:
    static constexpr std::string_view kTypeName = "Test.FakePathAgent";

    Engine::Handle<Game::PathNode> from;
    Engine::Handle<Game::PathNode> destination;
    int initCalls = 0;
    int moveCalls = 0;
    // Set by MoveTowards and cleared by Disable. The agent never arrives by itself: a test sets
    // reached to simulate arrival.
    bool moving = false;
    bool reached = false;
    bool disabled = false;

    void Init(const Engine::Handle<Game::PathNode>& node) override {
        from = node;
        ++initCalls;
    }
    void MoveTowards(const Engine::Handle<Game::PathNode>& target) override {
        destination = target;
        ++moveCalls;
        moving = true;
    }
    bool IsMoving() const override { return moving; }
    bool HasReachedDestination() const override { return reached; }
    void Disable() override {
        disabled = true;
        moving = false;
        SetEnabled(false);
    }

    template <class V>
    void VisitFields(V&) {}
};

// A headless world with an event bus, an empty tracker, the game's types and a private assets folder.
class CombatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Game::ObjectTracker::Clear();
        Game::RegisterGameTypes();
        // Registers the fake alongside the game's types, so scene text given to Build can use it
        // by its type name.
        Engine::ComponentRegistry::Global().Register<FakePathAgent>();
        Game::Services::Set<Game::IEventBus>(std::make_shared<Game::DefaultEventBus>(true));
        m_world = std::make_unique<TestWorld>();
        Engine::Assets::SetRoot(m_assets.Path());
        // Cleared after the root has changed, so nothing loaded from the earlier root is served in
        // place of this test's files.
        Engine::Assets::ClearCache();
        Engine::ClearTemplateCache();
    }

    void TearDown() override {
        // The world goes first, while the bus and tracker are still in place for components that
        // use them as they are destroyed.
        m_world.reset();
        Engine::Assets::ClearCache();
        Engine::ClearTemplateCache();
        // The temporary folder disappears with the fixture, so later tests in the process need the
        // shipped assets as root again.
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
        Game::Services::Set<Game::IEventBus>(nullptr);
        Game::ObjectTracker::Clear();
    }

    Engine::World& World() { return m_world->World(); }
    // Dereferences the service unchecked, so it is valid only between SetUp and TearDown.
    Game::IEventBus& Bus() { return *Game::Services::Get<Game::IEventBus>(); }

    // Writes <assets>/<relativePath>.
    void WriteAsset(const std::string& relativePath, std::string_view text) {
        const auto path = std::filesystem::path(m_assets.Path()) / relativePath;
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the method returns.
        std::ofstream(path) << text;
    }

    // Builds scene objects from file text into the active scene.
    std::vector<Engine::SceneObject*> Build(std::string_view text) {
        return Engine::SceneLoader::Build(*Engine::SceneData::FromText("test", text));
    }

    // A tracked LevelSetup with a fresh default configuration.
    std::shared_ptr<Game::GameConfig> AddLevelSetup() {
        auto config = std::make_shared<Game::GameConfig>();
        Engine::SceneObject::Create("LevelSetup")->AddComponent<Game::LevelSetup>()->SetGameConfig(config);
        return config;
    }

    // Runs frames until `seconds` of scaled time have passed.
    void RunSeconds(double seconds) {
        // The small slack absorbs rounding: ten steps of 0.1 add up to just under 1.0 in doubles,
        // and without it an eleventh frame would run. Scaled time must be advancing, since the
        // loop has no frame limit.
        const double end = World().ScaledTime() + seconds - 1e-9;
        while (World().ScaledTime() < end) World().RunFrame();
    }

    TempDir m_assets;
    std::unique_ptr<TestWorld> m_world;
};

}  // namespace TestSupport
