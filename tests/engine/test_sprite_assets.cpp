#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Log.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/UI/Image.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Engine::Assets;
using Engine::Color;
using Engine::Sprite;

class WithIcon : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Tests.WithIcon";
    std::shared_ptr<Sprite> icon;
    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("icon", icon);
    }
};

class SpriteAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();  // the sprite reference converter
        std::string pattern = (fs::temp_directory_path() / "bw-sprites-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        Assets::SetRoot(m_root);
        fs::create_directories(fs::path(m_root) / "resources" / "Icons");
    }
    void TearDown() override {
        Assets::SetRoot("assets");
        fs::remove_all(m_root);
    }
    std::string File(const std::string& relative) { return (fs::path(m_root) / "resources" / relative).string(); }
    std::string m_root;
};

// A 2 x 3 picture: red bottom-left, blue top-right, the rest half-transparent green.
Engine::Image Picture() {
    Engine::Image image(2, 3, Color(0, 1, 0, 0.5f));
    image.SetPixel(0, 0, Color(1, 0, 0, 1));
    image.SetPixel(1, 2, Color(0, 0, 1, 1));
    return image;
}

TEST_F(SpriteAssetsTest, APngLoadsAsASpriteRowsBottomUpAndIsCached) {
    ASSERT_TRUE(Picture().WritePng(File("Icons/Tower.png")));
    Engine::LogCapture log;
    auto sprite = Assets::Load<Sprite>("Icons/Tower");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "Tower");
    ASSERT_TRUE(sprite->Texture());
    const Engine::Image& image = *sprite->Texture();
    ASSERT_EQ(image.Width(), 2);
    ASSERT_EQ(image.Height(), 3);
    EXPECT_EQ(image.GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(image.GetPixel(1, 2), Color(0, 0, 1, 1));
    EXPECT_NEAR(image.GetPixel(1, 1).a, 0.5f, 0.01f);
    EXPECT_EQ(sprite->PixelSize(), Engine::Vector2(2, 3));
    EXPECT_EQ(Assets::Load<Sprite>("Icons/Tower"), sprite);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SpriteAssetsTest, AMissingPictureIsSilentAndABadOneIsAnErrorNamingTheFile) {
    Engine::LogCapture log;
    EXPECT_FALSE(Assets::Load<Sprite>("Icons/None"));
    EXPECT_FALSE(Assets::Load<Sprite>("../Icons/None"));
    EXPECT_TRUE(log.Entries().empty());
    std::ofstream(File("Icons/Broken.png"), std::ios::binary) << "not a picture";
    EXPECT_FALSE(Assets::Load<Sprite>("Icons/Broken"));
    EXPECT_EQ(log.Count("Broken.png", Engine::LogLevel::Error), 1);
}

TEST_F(SpriteAssetsTest, ConfigurationAssetsAndImagesReferToSpritesByPath) {
    ASSERT_TRUE(Picture().WritePng(File("Icons/Tower.png")));
    std::ofstream(File("Good.asset.json")) << R"({"$type": "Tests.WithIcon", "icon": {"$asset": "Icons/Tower"}})";
    std::ofstream(File("Bad.asset.json")) << R"({"$type": "Tests.WithIcon", "icon": {"$asset": "Icons/None"}})";
    Engine::LogCapture log;
    auto good = Assets::Load<WithIcon>("Good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->icon, Assets::Load<Sprite>("Icons/Tower"));
    EXPECT_FALSE(Assets::Load<WithIcon>("Bad"));
    EXPECT_EQ(log.Count("Bad.asset.json"), 1);
    EXPECT_EQ(log.Count("icon"), 1) << "the error names the field";

    TestSupport::TestWorld test;
    auto* object = Engine::SceneObject::Create("Icon");
    auto* image = object->AddComponent<Engine::UI::Image>();
    EXPECT_EQ(image->MainTexture(), nullptr);
    image->SetSprite(good->icon);
    EXPECT_EQ(image->MainTexture(), good->icon->Texture().get());
    EXPECT_EQ(image->GetLayoutSizes(Engine::UI::Axis::Vertical).preferred, 3.0f);
    image->SetSprite(nullptr);
    EXPECT_EQ(image->MainTexture(), nullptr);
}

}  // namespace
