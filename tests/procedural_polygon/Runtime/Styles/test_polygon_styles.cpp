/*
 * Applies style assets to a polygon through stylizer components and checks which settings change,
 * how often the change event is raised and when the mesh is refilled. The Apply helper carries the
 * common path: it adds a stylizer, points it at the polygon, subscribes and then sets the style.
 * Settings are read back from the polygon, and its fill counter shows whether a style marked it
 * for a rebuild. The styles come partly from asset files and partly from objects built in the
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "procedural_polygon/Runtime/Styles/ProceduralPolygonStylizers.h"

using namespace Parvenox::ProceduralPolygons;
using Engine::Color;

namespace {

class PolygonStylesTest : public ::testing::Test {
protected:
    // Types are registered and the asset root is set here, ahead of the loads in the tests. The
    // rect transform is added before the polygon and gives it a size of 200 by 100.
    PolygonStylesTest() {
        Game::RegisterGameTypes();
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
        auto* o = Engine::SceneObject::Create("Polygon");
        o->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 100});
        polygon = o->AddComponent<ProceduralPolygon>();
    }

    template <class Stylizer, class Style>
    int Apply(const std::shared_ptr<Style>& style) {
        // A new stylizer is added on each call and stays on the object, so several of them can
        // target the same polygon within one test.
        auto* stylizer = polygon->AddComponent<Stylizer>();
        stylizer->SetPolygon(polygon);
        // The handler writes to this local by reference, so it must not run after Apply returns.
        // Declared before the subscription, it is destroyed after it.
        int raised = 0;
        // Subscribing after SetPolygon and before SetStyle means that only events raised by
        // setting the style are counted.
        auto subscription = stylizer->OnStyleChanged.Subscribe([&] { ++raised; });
        stylizer->SetStyle(style);
        return raised;
    }

    Engine::World world;
    ProceduralPolygon* polygon = nullptr;
};

TEST_F(PolygonStylesTest, SettingsStylesFromAssetsGoThroughTheSetters) {
    auto body = Engine::Assets::Load<BodyStyle>("UI/Styles/CardSlotBody");
    auto stroke = Engine::Assets::Load<StrokeStyle>("UI/Styles/CardSlotStroke");
    auto shadow = Engine::Assets::Load<ShadowStyle>("UI/Styles/CardSlotShadow");
    // Stops the test if an asset failed to load, since the styles are applied right after this.
    ASSERT_TRUE(body && stroke && shadow);

    // Clears the initial dirty state, so the fill count read next is a steady baseline.
    polygon->Rebuild();
    const int fills = polygon->FillCount();
    EXPECT_EQ((Apply<BodyStylizer>(body)), 1);
    EXPECT_FLOAT_EQ(polygon->GetBodySettings().color().b, 1.0f);
    EXPECT_FLOAT_EQ(polygon->GetBodySettings().color().r, 0.93f);
    EXPECT_EQ((Apply<StrokeStylizer>(stroke)), 1);
    EXPECT_EQ(polygon->GetStrokeSettings().width(), 6.0f);
    EXPECT_EQ(polygon->GetStrokeSettings().position(), OutlinePosition::Inside);
    EXPECT_EQ((Apply<ShadowStylizer>(shadow)), 1);
    EXPECT_TRUE(polygon->GetShadowSettings().hasShadow());
    EXPECT_EQ(polygon->GetShadowSettings().angle(), 270.0f);

    // Marked for a rebuild: the next canvas pass refills.
    Engine::UI::UIMesh mesh;
    polygon->PopulateMesh(mesh, 1.0f);
    // Three styles were applied, yet the mesh is filled once: setters only mark the polygon, and
    // the next pass does the work for all of them.
    EXPECT_EQ(polygon->FillCount(), fills + 1);
    EXPECT_GT(mesh.vertices.size(), 16u) << "the shadow adds rings";
}

TEST_F(PolygonStylesTest, PerCornerStylesChangeOnlyTheirFields) {
    auto corners = Engine::Assets::Load<CornersStyle>("UI/Styles/CardSlotCorners");
    auto rounding = Engine::Assets::Load<RoundingStyle>("UI/Styles/CardSlotRounding");
    ASSERT_TRUE(corners && rounding);
    // Held by value, so it keeps the state from before the styles are applied.
    const ProceduralPolygon::CornerList before = polygon->corners();

    Apply<RoundingStylizer>(rounding);
    ASSERT_EQ(polygon->corners().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // The rounding style replaces the value and its percent flag, while anchor and colour must
        // match the earlier copy.
        EXPECT_EQ(polygon->corners()[i].value, 24.0f);
        EXPECT_FALSE(polygon->corners()[i].isPercentValue);
        EXPECT_EQ(polygon->corners()[i].anchor, before[i].anchor);
        EXPECT_EQ(polygon->corners()[i].color, before[i].color);
    }
    Apply<CornersStylizer>(corners);
    EXPECT_FLOAT_EQ(polygon->corners()[0].color.r, 0.85f);
    EXPECT_EQ(polygon->corners()[1].color, Color(1, 1, 1, 1));
    EXPECT_EQ(polygon->corners()[0].value, 24.0f) << "colours leave the rounding";

    // A shorter list applies over its own length.
    auto two = std::make_shared<CornersStyle>();
    // Two colours for four corners: corners 0 and 1 are recoloured, and corner 2 keeps its red of
    // 1.
    two->cornersColors = {Color(0, 0, 0, 1), Color(0, 0, 1, 1)};
    Apply<CornersStylizer>(two);
    EXPECT_EQ(polygon->corners()[1].color, Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(polygon->corners()[2].color.r, 1.0f);
}

TEST_F(PolygonStylesTest, CompositeStyleAppliesItsPartsAndSkipsUnsetOnes) {
    auto style = Engine::Assets::Load<ProceduralPolygonStyle>("UI/Styles/CardSlot");
    ASSERT_TRUE(style);
    Apply<ProceduralPolygonStylizer>(style);
    EXPECT_FLOAT_EQ(polygon->GetBodySettings().color().r, 0.93f);
    EXPECT_EQ(polygon->GetStrokeSettings().width(), 6.0f);
    EXPECT_TRUE(polygon->GetShadowSettings().hasShadow());
    EXPECT_FLOAT_EQ(polygon->corners()[0].color.r, 0.85f);
    // The corners start sharp, and a composite without a rounding part leaves them so.
    EXPECT_EQ(polygon->corners()[0].value, 0.0f) << "no rounding in the composite";

    // Built without a stroke style, so one part has to be skipped while the others are applied.
    auto partial = std::make_shared<ProceduralPolygonStyle>();
    partial->bodyStyle = style->bodyStyle;
    partial->shadowStyle = style->shadowStyle;
    partial->cornersStyle = style->cornersStyle;
    // Puts the width back to the default 3. If the 6 from the first composite were still there, a
    // skipped stroke could not be told from an applied one.
    polygon->SetStrokeSettings(StrokeSettings::DefaultValues());
    Engine::LogCapture log;
    Apply<ProceduralPolygonStylizer>(partial);
    // The unset stroke is reported with exactly one warning.
    EXPECT_EQ(log.Count("stroke style", Engine::LogLevel::Warning), 1);
    EXPECT_EQ(polygon->GetStrokeSettings().width(), 3.0f);
    EXPECT_TRUE(polygon->GetShadowSettings().hasShadow());
}

TEST_F(PolygonStylesTest, AssigningNoStyleChangesNothing) {
    polygon->Rebuild();
    const int fills = polygon->FillCount();
    // A null style raises no event, and the unchanged fill count below shows that it does not mark
    // the polygon dirty either.
    EXPECT_EQ((Apply<BodyStylizer>(std::shared_ptr<BodyStyle>())), 0);
    Engine::UI::UIMesh mesh;
    polygon->PopulateMesh(mesh, 1.0f);
    EXPECT_EQ(polygon->FillCount(), fills);
}

}  // namespace
