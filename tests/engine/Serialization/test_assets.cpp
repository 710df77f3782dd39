/*
 * Loads assets from files that each test writes under a temporary root, and checks the returned
 * pointer, the reported kind and the captured log. Put writes a file by its full name, while
 * Assets is asked for it by the path without the extension. Assets keeps what it has loaded
 * between calls, so a test that rewrites a file clears the cache before loading again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Serialization/Assets.h"
#include "support/TempAssetsRoot.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetKind;
using Engine::Assets;
using Engine::LogLevel;

struct Entry {
    int cost = 0;
    std::string scene;
    // The strings given to Field are the JSON member names, and error paths such as
    // entries[0].cost are built from them too.
    template <class V> void VisitFields(V& v) {
        v.Field("cost", cost);
        v.Field("scene", scene);
    }
};

class TestConfig : public Engine::Asset {
public:
    // Has to equal the file's "$type" text; a file that names another type is refused.
    static constexpr std::string_view kTypeName = "Tests.TestConfig";
    int count = 1;
    std::vector<Entry> entries;
    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("count", count);
        v.Field("entries", entries);
    }
};

class OtherConfig : public Engine::Asset {};

class AssetsTest : public TestSupport::TempAssetsRootTest {};

TEST_F(AssetsTest, LoadsAConfigurationAssetAndCachesIt) {
    Put("Configs/Test.asset.json",
        R"({"$type":"Tests.TestConfig","entries":[{"cost":5,"scene":"Level1"},{"scene":"Level2"}]})");
    auto config = Assets::Load<TestConfig>("Configs/Test");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->count, 1) << "absent members keep their defaults";
    ASSERT_EQ(config->entries.size(), 2u);
    EXPECT_EQ(config->entries[0].cost, 5);
    EXPECT_EQ(config->entries[1].scene, "Level2");
    EXPECT_EQ(config->Name(), "Test");

    // TestConfig has no operator==, so pointers are compared: a repeated load gives the same
    // object, and a load after ClearCache gives a new one.
    EXPECT_EQ(Assets::Load<TestConfig>("Configs/Test"), config);
    Assets::ClearCache();
    EXPECT_NE(Assets::Load<TestConfig>("Configs/Test"), config);
}

TEST_F(AssetsTest, MissingResourcesAnswerNullWithoutAnError) {
    Engine::LogCapture log;
    EXPECT_FALSE(Assets::Load<TestConfig>("Configs/Nothing"));
    EXPECT_FALSE(Assets::Load<Engine::TextAsset>("Texts/Nothing"));
    EXPECT_EQ(Assets::GetKind("Configs/Nothing"), AssetKind::None);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AssetsTest, BadDataIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // The third text breaks off after a colon, so it fails in the parser before any type or field
    // is looked at. The last puts the mistake inside a vector element, so the path must carry both
    // index and member.
    const Case cases[] = {
        {R"({"$type":"Tests.OtherConfig"})", "Tests.OtherConfig"},
        {R"({"count":2})", "$type"},
        {R"({"$type":"Tests.TestConfig","count":)", "unreadable JSON"},
        {R"({"$type":"Tests.TestConfig","entries":[{"cost":"cheap"}]})", "field 'entries[0].cost'"},
    };
    for (const Case& c : cases) {
        Put("Bad.asset.json", c.text);
        // All cases share one file name, so the cache is emptied to make sure the new text is what
        // gets read.
        Assets::ClearCache();
        Engine::LogCapture log;
        EXPECT_FALSE(Assets::Load<TestConfig>("Bad")) << c.text;
        // Stops the test here if nothing was logged, because Entries()[0] below needs an entry.
        ASSERT_EQ(log.Entries().size(), 1u) << c.text;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Count("Bad.asset.json"), 1) << log.Entries()[0].message;
        EXPECT_EQ(log.Count(c.problem), 1) << log.Entries()[0].message;
    }
}

TEST_F(AssetsTest, TextAssetsAreAnyFileButConfigurationAssets) {
    Put("Texts/Save.json", R"({"a":1})");
    Put("Texts/Note.txt", "hello\n");
    // Also ends in .json like Save.json, so the kind must come from the longer .asset.json ending.
    Put("Texts/Levels.asset.json", R"({"$type":"Tests.TestConfig"})");

    EXPECT_EQ(Assets::GetKind("Texts/Save"), AssetKind::Text);
    EXPECT_EQ(Assets::GetKind("Texts/Note"), AssetKind::Text);
    EXPECT_EQ(Assets::GetKind("Texts/Levels"), AssetKind::Config);

    auto save = Assets::Load<Engine::TextAsset>("Texts/Save");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Text(), R"({"a":1})");
    EXPECT_EQ(Assets::Load<Engine::TextAsset>("Texts/Save"), save);
    EXPECT_EQ(Assets::Load<Engine::TextAsset>("Texts/Note")->Text(), "hello\n");
    EXPECT_FALSE(Assets::Load<Engine::TextAsset>("Texts/Levels"));
    EXPECT_FALSE(Assets::Load<TestConfig>("Texts/Save"));
}

TEST_F(AssetsTest, PathsOutsideTheResourcesFolderAreNotResources) {
    // This file really exists, so the None answers below come from refusing the path, not from a
    // missing file. "Texts/../../Outside" goes down one folder and up two, which ends at the same
    // place.
    Put("../Outside.txt", "secret");
    Put("Inside.txt", "fine");
    for (const char* path : {"../Outside", "Texts/../../Outside", "/etc/hostname", ""})
        EXPECT_EQ(Assets::GetKind(path), AssetKind::None) << path;
    EXPECT_FALSE(Assets::Load<Engine::TextAsset>("../Outside"));
    EXPECT_EQ(Assets::GetKind("Inside"), AssetKind::Text);
}

}  // namespace
