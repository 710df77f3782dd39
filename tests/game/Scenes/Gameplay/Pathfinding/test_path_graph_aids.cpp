// Path graph aids: thick lines and seven-segment digits, the path graph drawing, debug node placement.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render/DebugDraw.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Environment/PlivexCube.h"
#include "Game/Scenes/Gameplay/Pathfinding/GizmosExtra.h"
#include "Game/Scenes/Gameplay/Pathfinding/NodesCreationHelper.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathGraphGizmos.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/FieldSetter.h"
#include "support/TestWorld.h"

using namespace Game;

namespace {

// Gives each test a new world and an empty tracker. The switch for the graph drawing is static and
// would carry over, so TearDown turns it off even when a test stops early.
class PathGraphAids : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        ObjectTracker::Clear();
        m_world = std::make_unique<TestSupport::TestWorld>();
    }
    void TearDown() override {
        PathGraphGizmos::SetShown(false);
        m_world.reset();
        // Cleared once more after the world is gone, so that nothing registered by its objects
        // reaches the next test.
        ObjectTracker::Clear();
    }
    std::unique_ptr<TestSupport::TestWorld> m_world;
};

}  // namespace

TEST_F(PathGraphAids, DigitsLightTheirSegments) {
    // Segments lit for the digits 0 to 9: a 1 needs two, an 8 all seven. The table holds one flag
    // per segment, and adding the flags gives the count.
    const int lit[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    for (int digit = 0; digit < 10; ++digit) {
        int count = 0;
        for (bool on : GizmosExtra::m_digits[static_cast<size_t>(digit)]) count += on;
        EXPECT_EQ(count, lit[digit]) << digit;
    }
    if (!Engine::DebugDraw::kEnabled) GTEST_SKIP() << "debug drawing is off in this build";
    // Taken as a baseline so that only the shapes of this one call are counted.
    const int before = Engine::DebugDraw::Count();
    GizmosExtra::DrawDigit(Engine::Vector3(1, 0, 2), 18, 1.0f, 0.1f);  // the last digit: 8
    EXPECT_EQ(Engine::DebugDraw::Count() - before, 7);
    EXPECT_EQ(Engine::DebugDraw::GetMatrix(), Engine::Matrix4(1.0f));  // restored
}

TEST_F(PathGraphAids, LineIsOneFlatBoxAndResetsTheMatrix) {
    if (!Engine::DebugDraw::kEnabled) GTEST_SKIP() << "debug drawing is off in this build";
    // A shifted matrix is set first, since starting from identity would prove nothing. DrawLine
    // ends with identity and does not bring the caller's matrix back.
    Engine::DebugDraw::SetMatrix(glm::translate(Engine::Matrix4(1.0f), Engine::Vector3(5, 0, 0)));
    const int before = Engine::DebugDraw::Count();
    GizmosExtra::DrawLine(Engine::Vector3(0, 0, 0), Engine::Vector3(0, 0, 4), 0.1f);
    EXPECT_EQ(Engine::DebugDraw::Count() - before, 1);
    EXPECT_EQ(Engine::DebugDraw::GetMatrix(), Engine::Matrix4(1.0f));
}

TEST_F(PathGraphAids, GraphDrawingShowsNodesLinksAndDigits) {
    if (!Engine::DebugDraw::kEnabled) GTEST_SKIP() << "debug drawing is off in this build";
    auto* a = Engine::SceneObject::Create("a")->AddComponent<PathNode>();
    auto* b = Engine::SceneObject::Create("b")->AddComponent<PathNode>();
    b->Owner()->GetTransform().SetPosition(Engine::Vector3(2, 0, 0));
    // Only a lists the link, so one line is expected between the two nodes.
    a->Links().push_back({Engine::Handle<PathNode>(b)});
    a->Links().push_back({});  // no node: not drawn
    PathGraphGizmos::SetShown(true);
    m_world->World().RunFrame();
    // Per node a sphere and a digit (0: 6 segments, 1: 2), plus one line.
    EXPECT_EQ(Engine::DebugDraw::Count(), 1 + 6 + 1 + 1 + 2);
    PathGraphGizmos::SetShown(false);
    // Shapes last for one frame: with the drawing off, the next frame leaves the count at zero.
    m_world->World().RunFrame();
    EXPECT_EQ(Engine::DebugDraw::Count(), 0);
}

// A block 4 units long gets a node in the middle and one near each end, while blocks 1.5 units
// long get only the middle one. The nodes are named after their block.
TEST_F(PathGraphAids, DebugNodesSitOnTheBlocks) {
    Engine::SceneObject* level = Engine::SceneObject::Create("Blocks");
    auto block = [&](const char* name, Engine::Vector3 scale) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetParent(&level->GetTransform(), false);
        object->GetTransform().SetLocalScale(scale);
        return object->AddComponent<PlivexCube>();
    };
    block("long", {4, 1, 1});
    block("square", {1.5f, 1.5f, 1});
    block("short", {1.5f, 1, 1});
    Engine::SceneObject* helperObject = Engine::SceneObject::Create("Helper");
    helperObject->GetTransform().SetParent(&level->GetTransform(), false);
    auto* helper = helperObject->AddComponent<NodesCreationHelper>();
    // The helper creates its nodes from this prefab, so the field must be filled before the first
    // call.
    TestSupport::SetField(*helper, "m_nodePrefab", Engine::TemplateRef("prefabs/Debug/DebugPathNode"));

    helper->RecreateDebugNodes();
    helper->RecreateDebugNodes();  // one set, not two
    Engine::SceneObject* root = helper->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Debug");
    // Keyed by name, so the checks do not depend on the order of the children.
    std::map<std::string, Engine::Vector3> nodes;
    Engine::Transform& t = root->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::SceneObject* node = t.Child(i)->Owner();
        ASSERT_TRUE(node->GetComponent<PathNode>()->IsDebug());
        nodes[node->Name()] = node->GetTransform().Position();
    }
    EXPECT_EQ(nodes.size(), 5u);  // long: 3, square: 1, short: 1
    for (const char* name : {"long_center", "long_left", "long_right", "square_center", "short_center"})
        EXPECT_EQ(nodes.count(name), 1u) << name;
    // Half a unit in from each end of the 4-unit block, on its −Z face.
    EXPECT_NEAR(nodes["long_left"].x, -1.5f, 1e-5f);
    // The block is centred on the origin and ends at 2, so half a unit in is 1.5.
    EXPECT_NEAR(nodes["long_right"].x, 1.5f, 1e-5f);
    // The block is 1 deep, which puts its −Z face at −0.5.
    EXPECT_NEAR(nodes["long_center"].z, -0.5f, 1e-5f);
}
