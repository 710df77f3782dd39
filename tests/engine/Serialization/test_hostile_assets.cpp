// Configuration assets held to the rules of scene files: unknown fields, deep nesting and
// numbers that aren't finite are errors naming the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <stdexcept>
#include <variant>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Serialization/Json.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Engine::Assets;
using Engine::LogLevel;

struct Step {
    float delay = 0.0f;
    template <class V> void VisitFields(V& v) { v.Field("delay", delay); }
};

class PlanConfig : public Engine::Asset {
public:
    // Put's texts carry this same string as "$type"; with another one, the cases below would fail
    // on the type before reaching their fields.
    static constexpr std::string_view kTypeName = "Tests.PlanConfig";
    float speed = 1.0f;
    std::vector<Step> steps;
    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("speed", speed);
        v.Field("steps", steps);
    }
};

class HostileAssets : public ::testing::Test {
protected:
    // m_root is built before this body runs, although it is declared last, so its path is ready.
    HostileAssets() { Assets::SetRoot(m_root.Path()); }
    // Points Assets back at the project's own folder for later tests in the process. Members are
    // destroyed after this body, so the root has moved on before m_root goes.
    ~HostileAssets() override { Assets::SetRoot(BW_ASSETS_DIR); }

    void Put(const std::string& text) {
        const fs::path file = fs::path(m_root.Path()) / "resources" / "Plan.asset.json";
        fs::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the whole text is in
        // the file before a load can read it.
        std::ofstream(file, std::ios::binary) << text;
        Assets::ClearCache();
    }

    TestSupport::TempDir m_root;
};

TEST_F(HostileAssets, BadDataIsAnErrorNamingTheFileAndTheField) {
    std::string deep = R"({"$type":"Tests.PlanConfig","speed":2,"steps":[{"delay":)";
    // 5000 opening and 5000 closing brackets balance, so the text is well-formed JSON and depth
    // alone is left to refuse it.
    deep += std::string(5000, '[') + std::string(5000, ']') + "}]}";
    struct Case {
        std::string text;
        std::string problem;
    };
    // 1e39 and -1e300 are finite as doubles but lie beyond the largest float, about 3.4e38, so
    // they would become infinite in the float members. The misspelt names show that an unknown
    // field is reported with its full path, also inside a vector element.
    const Case cases[] = {
        {R"({"$type":"Tests.PlanConfig","sped":2})", "field 'sped': unknown field"},
        {R"({"$type":"Tests.PlanConfig","steps":[{"delay":1,"dleay":2}]})", "field 'steps[0].dleay': unknown field"},
        {R"({"$type":"Tests.PlanConfig","speed":1e39})", "field 'speed'"},
        {R"({"$type":"Tests.PlanConfig","steps":[{"delay":-1e300}]})", "field 'steps[0].delay'"},
        {deep, "nesting"},
    };
    for (const Case& c : cases) {
        // Cuts the trace to 80 characters, or the deep case would print some ten thousand
        // brackets.
        SCOPED_TRACE(c.text.substr(0, 80));
        Put(c.text);
        Engine::LogCapture log;
        EXPECT_FALSE(Assets::Load<PlanConfig>("Plan"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Count("Plan.asset.json"), 1) << log.Entries()[0].message;
        EXPECT_EQ(log.Count(c.problem), 1) << log.Entries()[0].message;
    }

    // A correct file under the same name loads after all the refusals, so a failed load leaves
    // nothing behind that blocks the next one.
    Put(R"({"$type":"Tests.PlanConfig","speed":3,"steps":[{"delay":0.5}]})");
    auto plan = Assets::Load<PlanConfig>("Plan");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->speed, 3.0f);
}

}  // namespace

namespace {

TEST(ReadableTypeNames, MessagesNameTypesAsTheCodeDoes) {
    try {
        // std::monostate holds no value and has no JSON form, so the call must throw and the
        // failure line after it is not reached.
        Engine::Json::ToJson(std::monostate{});
        ADD_FAILURE() << "a value without a JSON form was written";
    } catch (const Engine::JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("std::monostate"), std::string::npos) << e.what();
    }
    Engine::LogCapture log;
    Engine::Log::Exception(std::out_of_range("index 7"));
    ASSERT_EQ(log.Entries().size(), 1u);
    // The message is the exception's type as written in source, then a colon and what().
    EXPECT_EQ(log.Entries()[0].message, "std::out_of_range: index 7");
}

}  // namespace
