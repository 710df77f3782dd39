/*
 * Checks two small components in a bare test world: a level configuration looked up through the
 * object tracker, and a child that keeps a world-space offset from its parent.
 */
#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/Waves/LevelGameConfig.h"
#include "Game/Scenes/Gameplay/WorldOffsetFromParent.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/TestWorld.h"

using namespace Game;

TEST(LevelSetup, IsFoundThroughTheTracker) {
    TestSupport::TestWorld test;
    // The tracker is shared by the whole process, so objects registered by earlier tests must go
    // before the null check means anything.
    ObjectTracker::Clear();
    EXPECT_EQ(FindLevelGameConfig(), nullptr);
    auto* setup = Engine::SceneObject::Create("Setup")->AddComponent<LevelSetup>();
    auto config = std::make_shared<GameConfig>();
    setup->SetGameConfig(config);
    EXPECT_EQ(FindLevelGameConfig(), config);
    ObjectTracker::Clear();
}

TEST(WorldOffsetFromParent, FollowsTheParentWithoutTakingItsRotationOrScale) {
    TestSupport::TestWorld test;
    auto* parent = Engine::SceneObject::Create("Bridge");
    auto* child = Engine::SceneObject::Create("Marker");
    child->GetTransform().SetParent(&parent->GetTransform());
    child->GetTransform().SetLocalEuler({0, 10, 0});
    auto* offset = child->AddComponent<WorldOffsetFromParent>();
    offset->SetWorldOffset({0, 2, 0});
    test.World().RunFrame();
    EXPECT_NEAR(child->GetTransform().Position().y, 2.0f, 1e-5f);

    // The parent turns and shrinks: the child stays straight above the parent's position.
    parent->GetTransform().SetPosition({3, 0, 1});
    // An ordinary child would have its offset turned and halved along with the parent. Here (3, 0,
    // 1) plus the unrotated (0, 2, 0) must give (3, 2, 1).
    parent->GetTransform().SetEuler({90, 45, 0});
    parent->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    test.World().RunFrame();
    Engine::Vector3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 1.0f, 1e-4f);

    // An unchanged parent doesn't move the child again.
    child->GetTransform().SetPosition({9, 9, 9});
    // A component that rewrote the position each frame would pull x back from 9 to 3 here.
    test.World().RunFrame();
    EXPECT_NEAR(child->GetTransform().Position().x, 9.0f, 1e-4f);
}
