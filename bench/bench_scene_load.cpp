/*
 * Times building a 500-object scene from JSON, and instantiating the same objects as a template.
 * Objects() generates the JSON, and Fixture writes it to a temporary directory and points the
 * asset root there. Files() does this once, so both benchmarks must call it before they load
 * anything. Each loop tears its objects down with the timer paused. Reading the file counts in the
 * scene benchmark, while the template is loaded ahead.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

// The type name and field names must match the "type" and "fields" entries that Objects() writes.
class Spinner : public Component {
public:
    static constexpr std::string_view kTypeName = "Bench.Spinner";
    float speed = 0.0f;
    Vector3 axis{0.0f, 1.0f, 0.0f};
    std::string label;
    Handle<SceneObject> next;
    template <class V> void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("speed", speed);
        v.Field("axis", axis);
        v.Field("label", label);
        v.Field("next", next);
    }
};

// 100 roots with 4 children each (500 objects), every object with a component that
// refers to the next object; as a scene, and as a template under one extra root.
std::string Objects() {
    std::string out;
    for (int r = 0; r < 100; ++r) {
        if (r) out += ",";
        // Root r takes id r * 5 and its children the next four: root 2 is o10, with o11 to o14.
        // Each root refers to the next one, which comes later in the text, and root 99 wraps round
        // to o0. Children refer back to their own root.
        out += R"({"id": "o)" + std::to_string(r * 5) + R"(", "name": "Root)" + std::to_string(r) +
               R"(", "transform": {"position": {"x": )" + std::to_string(r) + R"(}}, "components": [{"type": "Bench.Spinner", "fields": {"speed": 2.5, "label": "r", "next": {"$ref": "o)" +
               std::to_string(((r + 1) % 100) * 5) + R"("}}}], "children": [)";
        for (int c = 1; c <= 4; ++c) {
            if (c > 1) out += ",";
            const int id = r * 5 + c;
            out += R"({"id": "o)" + std::to_string(id) + R"(", "name": "Child", "transform": {"position": {"y": 1}, "rotation": {"y": 45}}, "components": [{"type": "Bench.Spinner", "fields": {"axis": {"x": 1, "y": 0, "z": 0}, "next": {"$ref": "o)" +
                   std::to_string(r * 5) + R"("}}}]})";
        }
        out += "]}";
    }
    return out;
}

struct Fixture {
    std::string dir;
    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, which
        // afterwards holds the real path.
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        std::filesystem::create_directories(dir + "/scenes");
        std::filesystem::create_directories(dir + "/prefabs");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(dir + "/scenes/Big.json") << R"({"objects": [)" << Objects() << "]}";
        std::ofstream(dir + "/prefabs/Big.json")
            << R"({"objects": [{"name": "Holder", "children": [)" << Objects() << "]}]}";
        ComponentRegistry::Global().Register<Spinner>();
        Assets::SetRoot(dir);
        Log::SetConsoleEnabled(false);
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

Fixture& Files() {
    // Built on the first call and destroyed at normal process exit, which removes the directory.
    static Fixture fixture;
    return fixture;
}

void BM_LoadScene500(benchmark::State& state) {
    Files();
    World world;
    for (auto _ : state) {
        auto data = SceneData::Read("scenes/Big.json");
        Scene* scene = world.CreateScene("Big", -1);
        auto roots = SceneLoader::Build(*data, scene);
        benchmark::DoNotOptimize(roots.data());
        // Unloading and the frame after it stay out of the timing, and scenes do not pile up from
        // one iteration to the next.
        state.PauseTiming();
        world.UnloadScene(scene);
        world.RunFrame();
        state.ResumeTiming();
    }
    // 100 roots plus 400 children.
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

void BM_Instantiate500(benchmark::State& state) {
    Files();
    World world;
    const TemplateRef big("prefabs/Big");
    big.Data();  // parsed once, as in a running game
    for (auto _ : state) {
        SceneObject* copy = Instantiate(big, Vector3(1, 2, 3), Quaternion(1, 0, 0, 0));
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        world.DestroyImmediate(copy);
        world.RunFrame();
        state.ResumeTiming();
    }
    // The 500 objects plus the Holder root around them.
    state.SetItemsProcessed(state.iterations() * 501);
}
BENCHMARK(BM_Instantiate500)->Unit(benchmark::kMillisecond);

}  // namespace
