/*
 * Builds debug menu containers for tests in a headless world. RootSection loads the registry of
 * templates and instantiates a section from it, and ContainerOver joins a section with that same
 * registry. The template cache is cleared on both sides of a test, so no template carries over.
 */
#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Game/RegisterGameTypes.h"
#include "Modules/UDM/UI/DefaultContainer.h"
#include "Modules/UDM/UI/MenuSection.h"
#include "support/TestWorld.h"

namespace TestSupport {

// A headless world with the debug menu's templates and a container over a fresh, shown section.
class DebugMenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterGameTypes();
        Engine::ClearTemplateCache();
        m_world = std::make_unique<TestWorld>();
    }
    void TearDown() override {
        m_world.reset();
        Engine::ClearTemplateCache();
    }
    Engine::World& World() { return m_world->World(); }

    // Also fills m_registry, which ContainerOver hands on, so call this before using ContainerOver
    // directly. Container keeps that order because its argument is evaluated first. The section
    // belongs to the world and must not be used after TearDown.
    UDM::UI::MenuSection& RootSection() {
        m_registry = Engine::Assets::Load<UDM::UI::DefaultContainerRegistry>("UDM/DefaultContainerRegistry");
        Engine::SceneObject* root = Engine::Instantiate(Engine::TemplateRef(m_registry->debugMenuSection),
                                                        Engine::Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
        return *root->GetComponent<UDM::UI::MenuSection>();
    }
    UDM::UI::DefaultContainer ContainerOver(UDM::UI::MenuSection& section) {
        return UDM::UI::DefaultContainer(section, m_registry);
    }
    // A container over a new root section.
    UDM::UI::DefaultContainer Container() { return ContainerOver(RootSection()); }

    std::unique_ptr<TestWorld> m_world;
    std::shared_ptr<const UDM::UI::DefaultContainerRegistry> m_registry;
};

}  // namespace TestSupport
