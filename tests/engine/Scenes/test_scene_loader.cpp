/*
 * Writes small scene and template files into a temporary assets folder and checks what the loader
 * builds from them, or which error it raises. Test components expose their fields through
 * VisitFields, and the registry turns type and method names in the JSON into those classes and
 * functions. Types have to be registered and the assets root redirected before a file is read,
 * which the shared fixture does for each test. The success tests follow references, overrides and
 * event calls into the built objects; the failure tests check the file, object, component and
 * field named in the error, and that the world holds no leftovers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/World.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// A minimal shared asset. The fixture writes Cfg.asset.json with value 7, so reading 7 instead of
// the default 0 proves the file was used.
class TestConfig : public Asset {
public:
    static constexpr std::string_view kTypeName = "Test.Config";
    int value = 0;
    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("value", value);
    }
};

// Carries one field of each kind the loader has to fill: numbers, text, vector, handles to objects
// and components, a list, a template, an event and an asset. Its defaults differ from the values
// used in the tests, so an untouched field is noticed.
class Mover : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Mover";
    float speed = 1.0f;
    int count = 0;
    int pings = 0;
    std::string label;
    Vector3 offset{0.0f};
    Handle<SceneObject> target;
    Handle<Mover> other;
    std::vector<Handle<SceneObject>> list;
    TemplateRef spawn;
    BoundEvent onHit;
    std::shared_ptr<TestConfig> config;
    // what OnCreate saw
    bool targetSetAtCreate = false;
    float speedAtCreate = 0.0f;

    // The strings here are the keys accepted under "fields" in JSON. count, pings and the two
    // AtCreate members aren't listed, so they change through method calls and OnCreate and not
    // through scene data.
    template <class V> void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("target", target);
        v.Field("other", other);
        v.Field("list", list);
        v.Field("spawn", spawn);
        v.Field("onHit", onHit);
        v.Field("config", config);
    }
    void Ping() { ++pings; }
    void Add(int n) { count += n; }

protected:
    // Takes a snapshot of two loaded fields. Had the loader filled them after creation, target
    // would be null here and speed still 1.
    void OnCreate() override {
        targetSetAtCreate = !target.IsNull();
        speedAtCreate = speed;
    }
};

// Exists to trigger the missing-field error: a scene that adds it without "target" is refused,
// while Mover's fields may all be left out.
class Needy : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Needy";
    static constexpr std::string_view kRequiredFields[] = {"target"};
    Handle<SceneObject> target;
    template <class V> void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("target", target);
    }
};

// Compares by distance, as positions that pass through rotations and parent transforms pick up
// rounding error.
bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-4f; }

// Runs for each test, because the fixture's constructor calls it, so registering the same types
// again in the global registry has to be harmless.
void RegisterTestTypes() {
    auto& registry = ComponentRegistry::Global();
    RegisterEngineTypes(registry);
    registry.Register<Mover>();
    registry.Register<Needy>();
    // Bound events find methods by these strings, so a method not registered here can't be called
    // from scene data; "Fly" in the error cases relies on that.
    registry.Method<Mover>("Ping", &Mover::Ping);
    registry.Method<Mover>("Add", &Mover::Add);
    registry.RegisterAsset<TestConfig>();
}

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        RegisterTestTypes();
        Assets::SetRoot(m_assets.Path());
        Write("resources/Cfg.asset.json", R"({"$type": "Test.Config", "value": 7})");
    }
    // The root is global, so it goes back to the real folder for tests that run later. The body
    // runs before m_assets is destroyed, so the root doesn't point at the temporary folder when
    // that goes.
    ~SceneLoaderTest() override { Assets::SetRoot(BW_ASSETS_DIR); }

    void Write(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(m_assets.Path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // on disk before anything reads it.
        std::ofstream(path) << text;
    }
    // Goes through a real file rather than text in memory, so path lookup and reading are tested
    // along with the build. The result holds the root objects only; children are reached through
    // transforms.
    std::vector<SceneObject*> Load(const std::string& relative, const std::string& text) {
        Write(relative, text);
        return SceneLoader::Build(*SceneData::Read(relative));
    }

    TestSupport::TestWorld m_world;
    TestSupport::TempDir m_assets;
};

TEST_F(SceneLoaderTest, BuildsNestedAndFlatChildrenWithTransformsAndFields) {
    auto roots = Load("scenes/S.json", R"({"objects": [
      {"id": "root", "name": "Root", "tag": "Player", "layer": 5,
       "transform": {"position": {"x": 1, "y": 2, "z": 3}, "rotation": {"y": 90}, "scale": {"x": 2, "y": 2, "z": 2}},
       "components": [{"type": "Test.Mover", "id": "rootMover",
                       "fields": {"speed": 4.5, "label": "hi", "offset": {"x": 1}, "target": {"$ref": "child"},
                                  "other": {"$ref": "flat", "component": "Test.Mover"},
                                  "list": [{"$ref": "root"}, null, {"$ref": "child"}],
                                  "config": {"$asset": "Cfg"}}}],
       "children": [{"id": "child", "name": "Child", "active": false, "transform": {"position": {"z": 5}}}]},
      {"id": "flat", "name": "Flat", "parent": "root",
       "components": [{"type": "Test.Mover", "enabled": false, "fields": {"other": {"$ref": "thirdMover"}}}]},
      {"name": "Third", "components": [{"type": "Test.Mover", "id": "thirdMover"}]}
    ]})");
    // Three objects stand in the top-level list, but "flat" names "root" as its parent, which
    // leaves Root and Third.
    ASSERT_EQ(roots.size(), 2u);
    SceneObject* root = roots[0];
    EXPECT_EQ(root->Name(), "Root");
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(root->OwningScene(), m_world.World().ActiveScene());
    EXPECT_TRUE(Near(root->GetTransform().LocalPosition(), Vector3(1, 2, 3)));
    EXPECT_NEAR(root->GetTransform().LocalEuler().y, 90.0f, 1e-3f);
    EXPECT_TRUE(Near(root->GetTransform().LocalScale(), Vector3(2, 2, 2)));

    // The nested child comes first and the one attached by "parent" second; the two lookups below
    // depend on that order.
    ASSERT_EQ(root->GetTransform().ChildCount(), 2);
    SceneObject* child = root->GetTransform().Child(0)->Owner();
    SceneObject* flat = root->GetTransform().Child(1)->Owner();
    EXPECT_EQ(child->Name(), "Child");
    EXPECT_EQ(flat->Name(), "Flat");
    EXPECT_FALSE(child->IsActiveSelf());
    EXPECT_TRUE(Near(child->GetTransform().LocalPosition(), Vector3(0, 0, 5)));

    auto* mover = root->GetComponent<Mover>();
    auto* flatMover = flat->GetComponent<Mover>();
    ASSERT_TRUE(mover && flatMover);
    EXPECT_FLOAT_EQ(mover->speed, 4.5f);
    EXPECT_EQ(mover->label, "hi");
    // Axes missing from the JSON keep the default of zero, so {"x": 1} reads as (1, 0, 0).
    EXPECT_TRUE(Near(mover->offset, Vector3(1, 0, 0)));
    // The reference stands in the file before the child it names, so ids can't be resolved in a
    // single pass from top to bottom.
    EXPECT_EQ(mover->target.Get(), child);
    // Here the reference gives an object's id plus a component type. flatMover's reference further
    // down uses the component's own id, "thirdMover", so both ways of naming a component are
    // covered.
    EXPECT_EQ(mover->other.Get(), flatMover);
    ASSERT_EQ(mover->list.size(), 3u);
    EXPECT_EQ(mover->list[0].Get(), root);
    // A null entry keeps its place in the list; dropping it would shift the child to index 1.
    EXPECT_TRUE(mover->list[1].IsNull());
    EXPECT_EQ(mover->list[2].Get(), child);
    ASSERT_TRUE(mover->config);
    EXPECT_EQ(mover->config->value, 7);
    EXPECT_EQ(flatMover->other.Get(), roots[1]->GetComponent<Mover>());
    EXPECT_FALSE(flatMover->IsEnabled());
    // fields are in place before the components are created
    EXPECT_TRUE(mover->targetSetAtCreate);
    EXPECT_FLOAT_EQ(mover->speedAtCreate, 4.5f);
}

// Both objects of the template refer to each other, so each copy must have its handles pointing at
// its own parts and not at the template's or the other copy's.
TEST_F(SceneLoaderTest, InstantiateRemapsReferencesToTheCopy) {
    Write("prefabs/Turret.json", R"({"objects": [
      {"id": "base", "name": "Turret", "components": [{"type": "Test.Mover",
         "fields": {"target": {"$ref": "barrel"}, "other": {"$ref": "barrel", "component": "Test.Mover"},
                    "spawn": {"$template": "prefabs/Turret"}}}],
       "children": [{"id": "barrel", "name": "Barrel", "transform": {"position": {"y": 1}},
                     "components": [{"type": "Test.Mover", "fields": {"target": {"$ref": "base"}}}]}]}
    ]})");
    SceneObject* holder = SceneObject::Create("Holder");
    // The offset makes world and local space differ: if the position passed to Instantiate were
    // taken as local, b would end up at x = 10 instead of 0.
    holder->GetTransform().SetPosition(Vector3(10, 0, 0));
    const TemplateRef turret("prefabs/Turret");
    SceneObject* a = Instantiate(turret, Vector3(1, 0, 0), Quaternion(1, 0, 0, 0));
    SceneObject* b = Instantiate(turret, Vector3(0, 0, 7), EulerToQuaternion(Vector3(0, 90, 0)), &holder->GetTransform());

    for (SceneObject* copy : {a, b}) {
        auto* mover = copy->GetComponent<Mover>();
        SceneObject* barrel = copy->GetTransform().Child(0)->Owner();
        EXPECT_EQ(mover->target.Get(), barrel);
        EXPECT_EQ(mover->other.Get(), barrel->GetComponent<Mover>());
        EXPECT_EQ(barrel->GetComponent<Mover>()->target.Get(), copy);
        EXPECT_EQ(mover->spawn, turret);
    }
    EXPECT_NE(a->GetTransform().Child(0), b->GetTransform().Child(0));
    EXPECT_TRUE(Near(a->GetTransform().Position(), Vector3(1, 0, 0)));
    EXPECT_EQ(b->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_TRUE(Near(b->GetTransform().Position(), Vector3(0, 0, 7)));
    EXPECT_NEAR(b->GetTransform().Euler().y, 90.0f, 1e-3f);
    // The barrel sits at local (0, 1, 0). Turning 90 degrees about y leaves that offset alone, so
    // adding the copy's position (0, 0, 7) gives (0, 1, 7).
    EXPECT_TRUE(Near(b->GetTransform().Child(0)->Position(), Vector3(0, 1, 7)));
}

// Overrides are keyed by object id, then component type, then field. They are laid over the
// template's values for one copy, and are themselves read like scene data, with references and
// assets allowed.
TEST_F(SceneLoaderTest, InstantiateOverridesFieldsOfOneCopyBeforeItIsCreated) {
    Write("prefabs/Pair.json", R"({"objects": [
      {"id": "a", "name": "A", "components": [{"type": "Test.Mover", "fields": {"speed": 2, "label": "a"}}],
       "children": [{"id": "b", "name": "B", "components": [{"type": "Test.Mover"}]}]}
    ]})");
    const TemplateRef pair("prefabs/Pair");
    const JsonValue overrides = Json::Parse(
        R"({"a": {"Test.Mover": {"speed": 9, "target": {"$ref": "b"}}}, "b": {"Test.Mover": {"config": {"$asset": "Cfg"}}}})");
    // The null parent makes the copy a root. The overrides are passed by pointer, and leaving them
    // out means the plain template.
    SceneObject* copy = Instantiate(pair, Vector3(0.0f), Quaternion(1, 0, 0, 0), nullptr, &overrides);
    auto* a = copy->GetComponent<Mover>();
    auto* b = copy->GetTransform().Child(0)->Owner()->GetComponent<Mover>();
    EXPECT_FLOAT_EQ(a->speed, 9.0f);
    EXPECT_FLOAT_EQ(a->speedAtCreate, 9.0f) << "in place before OnCreate";
    EXPECT_EQ(a->label, "a") << "fields the override doesn't name keep the template's";
    EXPECT_EQ(a->target.Get(), b->Owner()) << "references resolve inside the copy";
    ASSERT_TRUE(b->config);
    EXPECT_EQ(b->config->value, 7);
    // A second copy without overrides would show speed 9 if the first call had written into the
    // template's stored data.
    SceneObject* plain = Instantiate(pair, Vector3(0.0f), Quaternion(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(plain->GetComponent<Mover>()->speed, 2.0f) << "the template itself is unchanged";

    // Counted after the two good copies, so the failing calls below have to leave the number as it
    // is.
    const size_t objects = m_world.World().ActiveScene()->Roots().size();
    // In turn: an id the template lacks, a component its object lacks, a misspelt field, a
    // reference to an unknown id, a number where an object's overrides belong, and an array at the
    // top.
    for (const char* bad : {R"({"nobody": {"Test.Mover": {}}})", R"({"a": {"Engine.Camera": {}}})",
                            R"({"a": {"Test.Mover": {"speeed": 1}}})", R"({"a": {"Test.Mover": {"target": {"$ref": "zz"}}}})",
                            R"({"a": 3})", R"([1])"}) {
        SCOPED_TRACE(bad);
        const JsonValue json = Json::Parse(bad);
        EXPECT_THROW(Instantiate(pair, Vector3(0.0f), Quaternion(1, 0, 0, 0), nullptr, &json), SceneDataError);
    }
    EXPECT_EQ(m_world.World().ActiveScene()->Roots().size(), objects) << "a failed copy leaves nothing behind";
}

TEST_F(SceneLoaderTest, BoundEventCallsRegisteredMethodsByName) {
    auto roots = Load("scenes/E.json", R"({"objects": [
      {"id": "button", "name": "Button", "components": [{"type": "Test.Mover", "fields": {"onHit": [
          {"target": {"$ref": "panel", "component": "Test.Mover"}, "method": "Add", "argument": 3},
          {"target": {"$ref": "panelMover"}, "method": "Add", "argument": 4},
          {"target": {"$ref": "panel"}, "method": "Ping"},
          {"target": {"$ref": "panel"}, "method": "SetActive", "argument": false}]}}]},
      {"id": "panel", "name": "Panel", "components": [{"type": "Test.Mover", "id": "panelMover"}]}
    ]})");
    auto* button = roots[0]->GetComponent<Mover>();
    auto* panel = roots[1]->GetComponent<Mover>();
    // All four entries must survive loading: two aimed at the component, by type and by id, and
    // two at the object itself.
    ASSERT_EQ(button->onHit.Calls().size(), 4u);
    button->onHit.Invoke();
    // Add ran through both ways of naming the component, 3 + 4 = 7. Ping was aimed at the object
    // and still reached its Mover.
    EXPECT_EQ(panel->count, 7);
    EXPECT_EQ(panel->pings, 1);
    EXPECT_FALSE(roots[1]->IsActiveSelf());

    // Takes effect at once, with no frame in between, so the next Invoke meets dead targets. The
    // panel pointer mustn't be used from here on.
    DestroyImmediate(roots[1]);
    EXPECT_NO_THROW(button->onHit.Invoke());  // dead targets are skipped
}

// One broken scene and the error expected from it. `component` is empty when the fault lies in the
// object's own data, `problem` need only be part of the message, and `label` becomes the test's
// name.
struct ErrorCase {
    const char* label;
    const char* objects;  // the "objects" array
    const char* object;
    const char* component;
    const char* field;
    const char* problem;
};

// Inherits the fixture, so each case gets its own world and its own assets folder.
class SceneLoaderErrorTest : public SceneLoaderTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SceneLoaderErrorTest, NamesFileObjectAndFieldAndLeavesNothingBehind) {
    const ErrorCase& c = GetParam();
    Write("scenes/Bad.json", std::string(R"({"objects": )") + c.objects + "}");
    // Reading stays outside the try: the file is well-formed JSON in these cases, and the expected
    // error has to come from Build.
    auto data = SceneData::Read("scenes/Bad.json");
    // Counts live objects rather than roots, so a half-built child or component left over would be
    // noticed too.
    const size_t before = m_world.World().LiveObjectCount();
    try {
        SceneLoader::Build(*data);
        // FAIL returns from the test, so a case that loads without an error doesn't go on to the
        // count at the end.
        FAIL() << "no error for " << c.label;
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.File(), "scenes/Bad.json");
        EXPECT_EQ(e.ObjectName(), c.object);
        EXPECT_EQ(e.ComponentType(), c.component);
        EXPECT_EQ(e.FieldName(), c.field);
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        const std::string what = e.what();
        // The full text has to carry the file and field as well, since that is what a person reads
        // in the log.
        EXPECT_NE(what.find("scenes/Bad.json"), std::string::npos);
        EXPECT_NE(what.find(c.field), std::string::npos);
    }
    EXPECT_EQ(m_world.World().LiveObjectCount(), before);
}

// Field names are paths into the value: "offset.x" is one axis, and "list[1]" counts from zero,
// with the null at index 0. A bad event call is reported on its method, as "onHit[0].method", even
// when the argument is at fault. An object without a name is called by its place, "objects[0]".
// For a duplicate id the second object, B, is blamed, and a child's error names the child rather
// than its parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrorTest,
    ::testing::Values(
        ErrorCase{"unknown component type", R"([{"name": "A", "components": [{"type": "Test.Nope"}]}])", "A",
                  "Test.Nope", "type", "unknown component type 'Test.Nope'"},
        ErrorCase{"mistyped field", R"([{"name": "A", "components": [{"type": "Test.Mover", "fields": {"speed": "fast"}}]}])",
                  "A", "Test.Mover", "speed", "expected a number"},
        ErrorCase{"mistyped nested value", R"([{"name": "A", "components": [{"type": "Test.Mover", "fields": {"offset": {"x": true}}}]}])",
                  "A", "Test.Mover", "offset.x", "expected a number"},
        ErrorCase{"missing required field", R"([{"name": "A", "components": [{"type": "Test.Needy"}]}])", "A",
                  "Test.Needy", "target", "missing required field"},
        ErrorCase{"unknown field", R"([{"name": "A", "components": [{"type": "Test.Mover", "fields": {"sped": 1}}]}])",
                  "A", "Test.Mover", "sped", "unknown field"},
        ErrorCase{"dangling reference", R"([{"name": "A", "components": [{"type": "Test.Mover", "fields": {"target": {"$ref": "ghost"}}}]}])",
                  "A", "Test.Mover", "target", "dangling reference 'ghost'"},
        ErrorCase{"dangling reference in a list", R"([{"name": "A", "components": [{"type": "Test.Mover", "fields": {"list": [null, {"$ref": "ghost"}]}}]}])",
                  "A", "Test.Mover", "list[1]", "dangling reference 'ghost'"},
        ErrorCase{"reference without the component", R"([{"id": "b", "name": "B"}, {"name": "A", "components": [{"type": "Test.Mover", "fields": {"other": {"$ref": "b"}}}]}])",
                  "A", "Test.Mover", "other", "has no component Test.Mover"},
        ErrorCase{"missing asset", R"([{"name": "A", "components": [{"type": "Test.Mover", "fields": {"config": {"$asset": "Nope"}}}]}])",
                  "A", "Test.Mover", "config", "asset 'Nope' is missing"},
        ErrorCase{"missing template", R"([{"name": "A", "components": [{"type": "Test.Mover", "fields": {"spawn": {"$template": "prefabs/Nope"}}}]}])",
                  "A", "Test.Mover", "spawn", "template 'prefabs/Nope' can't be loaded"},
        ErrorCase{"unknown bound method", R"([{"id": "a", "name": "A", "components": [{"type": "Test.Mover", "fields": {"onHit": [{"target": {"$ref": "a"}, "method": "Fly"}]}}]}])",
                  "A", "Test.Mover", "onHit[0].method", "no designer-callable method 'Fly'"},
        ErrorCase{"mistyped bound argument", R"([{"id": "a", "name": "A", "components": [{"type": "Test.Mover", "fields": {"onHit": [{"target": {"$ref": "a"}, "method": "Add", "argument": "x"}]}}]}])",
                  "A", "Test.Mover", "onHit[0].method", "doesn't fit method 'Add'"},
        ErrorCase{"missing object name", R"([{"id": "a"}])", "objects[0]", "", "name", "missing required field"},
        ErrorCase{"mistyped object field", R"([{"name": "A", "active": "yes"}])", "A", "", "active", "expected true or false"},
        ErrorCase{"dangling parent", R"([{"name": "A", "parent": "ghost"}])", "A", "", "parent", "dangling reference 'ghost'"},
        ErrorCase{"duplicate id", R"([{"id": "a", "name": "A"}, {"id": "a", "name": "B"}])", "B", "", "id", "duplicate id 'a'"},
        ErrorCase{"mistyped transform", R"([{"name": "A", "children": [{"name": "C", "transform": {"position": {"x": "1"}}}]}])",
                  "C", "", "transform.position.x", "expected a number"}),
    [](const auto& info) {
        // Test names can't contain spaces or punctuation, so "missing object name" becomes
        // "missing_object_name". Labels have to stay distinct after this change, as GoogleTest
        // refuses duplicate names.
        std::string name = info.param.label;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(SceneLoaderTest, UnreadableAndMissingFilesNameTheFile) {
    // The text ends inside the array, so it fails as JSON before any object is looked at.
    Write("scenes/Broken.json", "{\"objects\": [");
    EXPECT_THROW(
        {
            try {
                SceneData::Read("scenes/Broken.json");
            } catch (const SceneDataError& e) {
                EXPECT_EQ(e.File(), "scenes/Broken.json");
                // Passed on after the file name is checked, because the surrounding EXPECT_THROW
                // has to see the exception as well.
                throw;
            }
        },
        SceneDataError);
    EXPECT_THROW(SceneData::Read("scenes/Missing.json"), SceneDataError);
    // A path that climbs out of the assets root is reported as the same kind of error as a missing
    // file.
    EXPECT_THROW(SceneData::Read("../outside.json"), SceneDataError);
    EXPECT_THROW(Instantiate(TemplateRef("prefabs/Missing"), Vector3(0.0f), Quaternion(1, 0, 0, 0)), SceneDataError);
    // An empty reference is a mistake by the caller and not in a file, so it has its own exception
    // type.
    EXPECT_THROW(Instantiate(TemplateRef(), Vector3(0.0f), Quaternion(1, 0, 0, 0)), std::invalid_argument);
}

TEST_F(SceneLoaderTest, TemplateNeedsExactlyOneRoot) {
    Write("prefabs/Two.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    const size_t before = m_world.World().LiveObjectCount();
    // Instantiate returns a single object and places it, so a template with roots A and B has no
    // clear answer. It is refused, and neither of the two may stay in the world.
    EXPECT_THROW(Instantiate(TemplateRef("prefabs/Two"), Vector3(0.0f), Quaternion(1, 0, 0, 0)), SceneDataError);
    EXPECT_EQ(m_world.World().LiveObjectCount(), before);
}

}  // namespace
