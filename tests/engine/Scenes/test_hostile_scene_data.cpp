// Scene files that try to break the loader: deep nesting, numbers that aren't finite, and sizes
// or masses that can't be meant. Each is a data error naming the file, object and field.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Scene.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Engine/Scenes/SceneLoader.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class HostileSceneData : public ::testing::Test {
protected:
    // Without the engine types the component cases would stop at an unknown type and never reach
    // the bad number.
    HostileSceneData() { RegisterEngineTypes(ComponentRegistry::Global()); }

    // Gives the loader's error as a copy that outlives the catch block, or nullopt when the text
    // loaded. After a success the objects stay in m_world, so later root counts in the same test
    // include them.
    std::optional<SceneDataError> LoadError(const std::string& text) {
        try {
            // The path is just a label for messages, as the text is passed in directly. Parsing
            // and building share the try, so an error from either stage is returned.
            SceneLoader::Build(*SceneData::FromText("scenes/Bad.json", text));
        } catch (const SceneDataError& e) {
            return e;
        }
        return std::nullopt;
    }

    TestSupport::TestWorld m_world;
};

// Builds `depth` objects inside one another with a leaf at the bottom, so depth 2 gives N, N,
// Leaf. Each pass of the first loop opens one object and one array, and the second loop closes
// them with as many "]}" pairs; the last pair closes the file's own list.
std::string NestedChildren(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

TEST_F(HostileSceneData, NestingDeeperThanTheLimitIsAnErrorNotAStackOverflow) {
    auto deep = LoadError(NestedChildren(60000));
    // Stops the test if nothing was thrown, since the next lines read through the optional.
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->File(), "scenes/Bad.json");
    EXPECT_NE(deep->Problem().find("nesting"), std::string::npos) << deep->what();

    // A parent chain built from flat "parent" ids is held to the same kind of limit.
    std::string chain = R"({"objects": [{"id": "o0", "name": "O0"})";
    // Object o1 names o0 as parent, and so on up to o200 naming o199: 201 objects in one chain.
    // The JSON itself stays shallow, so a limit on text nesting alone wouldn't catch it.
    for (int i = 1; i <= 200; ++i)
        chain += ",{\"id\": \"o" + std::to_string(i) + "\", \"name\": \"O" + std::to_string(i) + "\", \"parent\": \"o" +
                 std::to_string(i - 1) + "\"}";
    auto flat = LoadError(chain + "]}");
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->FieldName(), "parent");
    EXPECT_NE(flat->Problem().find("deeper"), std::string::npos) << flat->what();

    // What the shipped scenes need still loads.
    EXPECT_FALSE(LoadError(NestedChildren(20)));
    // One root in total: the outermost N of the last load. Both failed loads before it therefore
    // left no root behind.
    EXPECT_EQ(m_world.World().ActiveScene()->Roots().size(), 1u);
}

TEST_F(HostileSceneData, MeaninglessNumbersAreErrorsNamingObjectAndField) {
    struct Case {
        const char* object;  // the object's JSON after its name
        const char* component;
        const char* field;
    };
    // 1e39 and 1e300 are valid doubles but exceed the largest float, about 3.4e38, so they stop
    // being finite once narrowed. Zero and negative values are finite and fail on meaning instead.
    // An overflowing vector part is reported by axis ("center.z"), while a zero box extent is
    // reported for the whole "size". Transform cases belong to no component, so that name is
    // empty.
    const Case cases[] = {
        {R"("transform": {"position": {"x": 1e39}})", "", "transform.position.x"},
        {R"("transform": {"scale": {"y": -1e300}})", "", "transform.scale.y"},
        {R"("components": [{"type": "Engine.RigidBody", "fields": {"mass": 0}}])", "Engine.RigidBody", "mass"},
        {R"("components": [{"type": "Engine.RigidBody", "fields": {"mass": -2}}])", "Engine.RigidBody", "mass"},
        {R"("components": [{"type": "Engine.RigidBody", "fields": {"mass": 1e39}}])", "Engine.RigidBody", "mass"},
        {R"("components": [{"type": "Engine.RigidBody", "fields": {"drag": -1}}])", "Engine.RigidBody", "drag"},
        {R"("components": [{"type": "Engine.BoxCollider", "fields": {"size": {"x": 0}}}])", "Engine.BoxCollider",
         "size"},
        {R"("components": [{"type": "Engine.BoxCollider", "fields": {"center": {"z": 1e300}}}])",
         "Engine.BoxCollider", "center.z"},
        {R"("components": [{"type": "Engine.SphereCollider", "fields": {"radius": -0.5}}])",
         "Engine.SphereCollider", "radius"},
        {R"("components": [{"type": "Engine.CapsuleCollider", "fields": {"height": 0}}])",
         "Engine.CapsuleCollider", "height"},
        {R"("components": [{"type": "Engine.CapsuleCollider", "fields": {"radius": 0}}])",
         "Engine.CapsuleCollider", "radius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        auto error = LoadError(std::string(R"({"objects": [{"name": "Crate", )") + c.object + "}]}");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->File(), "scenes/Bad.json");
        EXPECT_EQ(error->ObjectName(), "Crate");
        EXPECT_EQ(error->ComponentType(), c.component);
        EXPECT_EQ(error->FieldName(), c.field) << error->what();
        // The cases share one world, so a root left by any failed build would show here and in the
        // cases after it.
        EXPECT_EQ(m_world.World().ActiveScene()->Roots().size(), 0u);
    }
}

}  // namespace
