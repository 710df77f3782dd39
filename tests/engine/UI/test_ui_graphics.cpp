/*
 * Checks what UI graphics and layout groups produce: byte colours, fill and glyph quads, child
 * placement, rich text runs, and the batched draw lists of several canvases. Most tests build
 * rectangles through the fixture's Make, which places them by their bottom-left corner on a 400 x
 * 800 overlay, so expected positions are plain pixels. Layout results are read after UpdateCanvas,
 * mesh tests call PopulateMesh directly, and drawing tests go through CollectDrawLists. The last
 * test looks up components by name in a registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Render/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/World.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A float whose product with 255 is exactly `k + 0.5`.
float Half(int k) {
    float target = static_cast<float>(k) + 0.5f;
    float v = target / 255.0f;
    // The division rounds, so multiplying back can miss the target. Stepping to neighbouring
    // floats finds a value that lands on the tie; 2 and -1 only give the direction of the step.
    for (int i = 0; i < 8 && v * 255.0f != target; ++i) v = std::nextafter(v, v * 255.0f < target ? 2.0f : -1.0f);
    return v;
}

TEST(ColorTo32, ClampsScalesAndRoundsHalfToEven) {
    struct Case { float in; uint8_t out; };
    // Exact ties go to the even byte: 1.5 and 2.5 both become 2, and 254.5 becomes 254. NaN must
    // become 0, which a plain clamp by comparisons may not ensure.
    const Case cases[] = {
        {0.0f, 0}, {1.0f, 255}, {-0.5f, 0}, {2.0f, 255}, {NAN, 0},
        {Half(0), 0}, {Half(1), 2}, {Half(2), 2}, {Half(126), 126}, {Half(127), 128}, {Half(254), 254},
        {0.2f, 51}, {0.499f, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ToColor32(Color(c.in, 0, 0, 1)).r, c.out);
        // Alpha is checked on its own with black, so it has to follow the same rounding as red
        // without affecting it.
        EXPECT_EQ(ToColor32(Color(0, 0, 0, c.in)).a, c.out);
    }
}

class UiGraphicsTest : public ::testing::Test {
protected:
    // The old resolution is stored before the body replaces it, and the destructor puts it back
    // for tests that follow.
    UiGraphicsTest() : m_previous(Screen::CurrentResolution()) {
        world.SetFixedFrameTime(1.0 / 60);
        DisplayInfo d = m_previous;
        d.width = 400;
        d.height = 800;
        Screen::SetCurrentResolution(d);
        canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        // Gives the canvas its 400 x 800 size before any child is placed.
        canvas->UpdateCanvas();
    }
    ~UiGraphicsTest() override { Screen::SetCurrentResolution(m_previous); }

    // A rectangle at [min, min + size) on the overlay (or inside `parent`, from its bottom-left).
    template <class T = RectTransform>
    T* Make(const char* name, Vector2 min, Vector2 size, Transform* parent = nullptr) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetParent(parent ? parent : &canvas->GetTransform(), false);
        auto* rt = o->AddComponent<RectTransform>();
        // With anchors and pivot all at zero, the anchored position is the distance from the
        // parent's bottom-left corner to this one's, and sizeDelta is the full size.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(min);
        rt->SetSizeDelta(size);
        // The RectTransform is already on the object, so it is returned as is; any other type is
        // added beside it.
        if constexpr (std::is_same_v<T, RectTransform>) return rt;
        else return o->AddComponent<T>();
    }

    // Works from any component on the object, since the rectangle is looked up through it.
    static Vector2 BottomLeft(Component* c) { return Vector2(c->GetComponent<RectTransform>()->WorldCorners()[0]); }
    static Vector2 SizeOf(Component* c) { return c->GetComponent<RectTransform>()->Size(); }

    World world;
    Canvas* canvas = nullptr;

private:
    DisplayInfo m_previous;
};

struct FillCase {
    const char* name;
    ImageType type;
    FillMethod method;
    float amount;
    size_t vertices;
};

TEST_F(UiGraphicsTest, FilledImageVertexCounts) {
    // Radial fills use one quad for each quarter that is at least partly covered: 0.25 needs one,
    // 0.3 needs two and 1.0 needs four, or 16 vertices. A simple image ignores the amount, so it
    // still draws at 0.
    const FillCase cases[] = {
        {"simple", ImageType::Simple, FillMethod::Horizontal, 0.0f, 4},
        {"horizontal half", ImageType::Filled, FillMethod::Horizontal, 0.5f, 4},
        {"horizontal empty", ImageType::Filled, FillMethod::Horizontal, 0.0f, 0},
        {"vertical full", ImageType::Filled, FillMethod::Vertical, 1.0f, 4},
        {"radial full", ImageType::Filled, FillMethod::Radial360, 1.0f, 16},
        {"radial quarter", ImageType::Filled, FillMethod::Radial360, 0.25f, 4},
        {"radial a bit more", ImageType::Filled, FillMethod::Radial360, 0.3f, 8},
        {"radial three quarters", ImageType::Filled, FillMethod::Radial360, 0.75f, 12},
        {"radial sliver", ImageType::Filled, FillMethod::Radial360, 0.01f, 4},
        {"radial empty", ImageType::Filled, FillMethod::Radial360, 0.0f, 0},
    };
    auto* image = Make<UI::Image>("Image", {0, 0}, {100, 50});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->type = c.type;
        image->fillMethod = c.method;
        image->SetFillAmount(c.amount);
        UIMesh mesh;
        image->PopulateMesh(mesh, 1.0f);
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        // Each quad of four vertices is drawn as two triangles, or six indices.
        EXPECT_EQ(mesh.indices.size(), c.vertices / 4 * 6);
    }
}

TEST_F(UiGraphicsTest, FillGeometry) {
    auto* image = Make<UI::Image>("Image", {0, 0}, {100, 50});
    image->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});  // rect -50..50 x -25..25
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = FillOrigin::Right;
    // A quarter of the 100 wide box, counted from the right, covers x from 25 to 50. The texture
    // is cut rather than squeezed, so u starts at 0.75.
    image->SetFillAmount(0.25f);
    UIMesh mesh;
    image->PopulateMesh(mesh, 1.0f);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 25.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 50.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv0.x, 0.75f);

    // An eighth clockwise from the top reaches the top-right corner.
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = FillOrigin::Top;
    image->SetFillAmount(1.0f / 8.0f);
    // Empties the mesh so that the count below covers the radial fill alone.
    mesh.Clear();
    image->PopulateMesh(mesh, 1.0f);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR(mesh.vertices[0].position.x, 0.0f, 1e-4f);   // centre
    EXPECT_NEAR(mesh.vertices[1].position.y, 25.0f, 1e-4f);  // top middle
    EXPECT_NEAR(mesh.vertices[1].position.x, 0.0f, 1e-4f);
    // The angle is a true 45 degrees, not stretched to the box's proportions: from the centre it
    // meets the top edge, 25 up, after going 25 to the right.
    EXPECT_NEAR(mesh.vertices[3].position.x, 25.0f, 1e-4f);  // 45 degrees on a 100 x 50 box
    EXPECT_NEAR(mesh.vertices[3].position.y, 25.0f, 1e-4f);

    // Amounts above 1 are clamped when set, so the getter returns 1 as well.
    image->SetFillAmount(2.0f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(UiGraphicsTest, VerticalLayoutStacksChildrenFromTheTop) {
    auto* panel = Make("Panel", {0, 0}, {200, 300});
    auto* group = panel->Owner()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 5;
    // Without this the 150 units left over would be shared among the children, and their heights
    // would no longer be the preferred ones.
    group->childForceExpandHeight = false;
    std::vector<LayoutElement*> items;
    for (float h : {40.0f, 60.0f, 20.0f}) {
        // The 1 x 1 size is a placeholder that the group overwrites.
        auto* e = Make<LayoutElement>("Item", {0, 0}, {1, 1}, &panel->GetTransform());
        e->preferredHeight = h;
        items.push_back(e);
    }
    canvas->UpdateCanvas();
    // The first item starts 10 below the top at 290 and is 40 high, so its bottom is 250. The next
    // sits 5 lower and is 60 high: 250 - 5 - 60 = 185. Padding on both sides leaves a width of
    // 180.
    EXPECT_EQ(BottomLeft(items[0]), Vector2(10, 250));
    EXPECT_EQ(SizeOf(items[0]), Vector2(180, 40));
    EXPECT_EQ(BottomLeft(items[1]), Vector2(10, 185));
    EXPECT_EQ(BottomLeft(items[2]), Vector2(10, 160));
    // A driven rectangle records which group controls it.
    EXPECT_EQ(items[0]->GetComponent<RectTransform>()->Driver(), group);

    // Changing a size does nothing until the layout is marked; then it is rebuilt.
    items[0]->preferredHeight = 100;
    // Marking the child is enough to make its parent group lay out again. The first bottom moves
    // to 290 - 100 = 190, and the second to 190 - 5 - 60 = 125.
    LayoutRebuilder::MarkForRebuild(items[0]->GetComponent<RectTransform>());
    canvas->UpdateCanvas();
    EXPECT_EQ(SizeOf(items[0]), Vector2(180, 100));
    EXPECT_EQ(BottomLeft(items[1]), Vector2(10, 125));

    // Inactive and ignored children take no space.
    items[0]->Owner()->SetActive(false);
    items[1]->ignoreLayout = true;
    LayoutRebuilder::MarkForRebuild(panel);
    canvas->UpdateCanvas();
    // The last item takes the top slot, 290 - 20 = 270; neither skipped child leaves its height or
    // a spacing gap behind.
    EXPECT_EQ(BottomLeft(items[2]), Vector2(10, 270));
}

TEST_F(UiGraphicsTest, HorizontalLayoutSharesSpaceByFlexibleWidth) {
    auto* row = Make("Row", {0, 0}, {300, 50});
    auto* group = row->Owner()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    auto* a = Make<LayoutElement>("A", {0, 0}, {1, 1}, &row->GetTransform());
    auto* b = Make<LayoutElement>("B", {0, 0}, {1, 1}, &row->GetTransform());
    a->preferredWidth = 50;
    b->preferredWidth = 50;
    // Only this child asks for spare width, so it gets all 200 that remain after two preferred
    // widths of 50.
    b->flexibleWidth = 1;
    canvas->UpdateCanvas();
    EXPECT_EQ(SizeOf(a), Vector2(50, 50));
    EXPECT_EQ(SizeOf(b), Vector2(250, 50));
    EXPECT_EQ(BottomLeft(b), Vector2(50, 0));

    // Without flexible space the children are aligned in the row.
    b->flexibleWidth = -1;
    group->childAlignment = TextAnchor::MiddleCenter;
    group->childControlHeight = false;  // heights stay what the children say
    a->GetComponent<RectTransform>()->SetSizeDelta({50, 10});
    b->GetComponent<RectTransform>()->SetSizeDelta({50, 10});
    // There is no MarkForRebuild call before this update, yet the new settings and sizes have to
    // take effect.
    canvas->UpdateCanvas();
    // Two children of 50 centred in 300 start at 100, and a height of 10 centred in 50 starts at
    // 20.
    EXPECT_EQ(BottomLeft(a), Vector2(100, 20));
    EXPECT_EQ(BottomLeft(b), Vector2(150, 20));
    EXPECT_EQ(SizeOf(b), Vector2(50, 10));
}

TEST_F(UiGraphicsTest, ContentSizeFitterTakesThePreferredSize) {
    auto* panel = Make("Panel", {0, 0}, {200, 10});
    auto* group = panel->Owner()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 5;
    // Only the vertical fit is set, so the width must stay 200 while the height of 10 is replaced.
    panel->Owner()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (float h : {40.0f, 60.0f, 20.0f})
        Make<LayoutElement>("Item", {0, 0}, {1, 1}, &panel->GetTransform())->preferredHeight = h;
    canvas->UpdateCanvas();
    // Items 40 + 60 + 20, two gaps of 5 and padding of 10 at top and bottom add up to 150.
    EXPECT_EQ(panel->Size(), Vector2(200, 150));
}

struct RichCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichText, TagsSplitRuns) {
    const Color w(1, 1, 1, 1), red(1, 0, 0, 1), green(0, 1, 0, 1);
    // Each run lists text, colour, bold and size. Tags that can't be applied stay in the text
    // letter for letter, including a closing tag with nothing open, while an unclosed valid tag
    // lasts to the end of the text.
    const RichCase cases[] = {
        {"plain", "plain", {{"plain", w, false, 14}}},
        {"bold", "a<b>b</b>c", {{"a", w, false, 14}, {"b", w, true, 14}, {"c", w, false, 14}}},
        {"colour", "<color=#FF0000>red</color> x", {{"red", red, false, 14}, {" x", w, false, 14}}},
        {"size", "<size=30>big</size>", {{"big", w, false, 30}}},
        {"nested", "<color=#00FF00><b>g</b>h</color>", {{"g", green, true, 14}, {"h", green, false, 14}}},
        {"unclosed", "<color=#11223344>x", {{"x", Color(0x11 / 255.f, 0x22 / 255.f, 0x33 / 255.f, 0x44 / 255.f), false, 14}}},
        {"bad colour stays text", "<color=red>x</color>", {{"<color=red>x</color>", w, false, 14}}},
        {"close without open", "</b>x", {{"</b>x", w, false, 14}}},
        {"bad size", "<size=0>x", {{"<size=0>x", w, false, 14}}},
        {"not a tag", "a < b > c", {{"a < b > c", w, false, 14}}},
        {"empty", "", {}},
    };
    std::vector<TextRun> out;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The base style is white, size 14, not bold. The output vector is reused between cases,
        // so the parser has to replace its contents instead of appending.
        ParseRichText(c.text, w, 14, false, out);
        EXPECT_EQ(out, c.runs);
    }
}

TEST_F(UiGraphicsTest, TextDrawsOneQuadPerVisibleGlyphFromTheAtlas) {
    auto* text = Make<Text>("Text", {0, 0}, {300, 100});
    text->fontSize = 20;
    text->SetText("Hi <b>there</b>");
    UIMesh mesh;
    text->PopulateMesh(mesh, 1.0f);
    // Two letters of "Hi" and five of "there" make seven quads; the tags don't count as glyphs.
    EXPECT_EQ(mesh.vertices.size(), 7u * 4u);  // the space draws nothing
    ASSERT_NE(text->MainTexture(), nullptr);
    EXPECT_EQ(text->MainTexture(), Font::Atlas().get());
    const auto& px = Font::Atlas()->Pixels();
    bool inked = false;
    // Starts at 3 and steps by 4 to look at the alpha bytes alone. One nonzero value shows that
    // glyphs were really rasterised into the atlas.
    for (size_t i = 3; i < px.size(); i += 4) inked |= px[i] > 0;
    EXPECT_TRUE(inked);
    for (auto& v : mesh.vertices) {  // inside the rectangle, glyphs on the first line near the top
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_LE(v.position.x, 300.0f);
        EXPECT_GT(v.position.y, 60.0f);
    }

    // A width of 0 means no wrapping. Asking for more than 1.5 times the height proves a second
    // line without depending on exact font metrics.
    Vector2 oneLine = text->Measure(0);
    Vector2 wrapped = text->Measure(40);
    EXPECT_GT(wrapped.y, oneLine.y * 1.5f);
    EXPECT_LT(wrapped.x, oneLine.x);
}

TEST_F(UiGraphicsTest, DrawListsBatchByTextureAndOrderCanvases) {
    // This is the pixel image, spelled in full because the UI namespace has an Image component as
    // well.
    auto texture = std::make_shared<Engine::Image>(2, 2);
    Make<UI::Image>("A", {0, 0}, {10, 10});
    Make<UI::Image>("B", {20, 0}, {10, 10});
    Make<UI::Image>("C", {40, 0}, {10, 10})->SetTexture(texture);
    auto* d = Make<UI::Image>("D", {60, 0}, {10, 10});
    auto* hidden = Make<UI::Image>("Hidden", {80, 0}, {10, 10});
    // A disabled graphic must add neither vertices nor a command.
    hidden->SetEnabled(false);
    d->color = Color(1, 1, 1, 1);
    d->Owner()->AddComponent<CanvasGroup>()->alpha = 0.5f;

    auto* top = SceneObject::Create("Top")->AddComponent<Canvas>();
    top->SetSortOrder(3);
    auto* bottom = SceneObject::Create("Bottom")->AddComponent<Canvas>();
    bottom->SetSortOrder(-1);
    auto* world3d = SceneObject::Create("World")->AddComponent<Canvas>();
    world3d->SetRenderMode(RenderMode::WorldSpace);

    std::vector<const UIDrawList*> lists;
    // The lists are collected without a call to UpdateCanvas in this test, so laying out new
    // objects can't be left to the caller.
    CollectDrawLists(lists);
    // Canvases without graphics still yield a list. Overlays come first in rising sort order, and
    // the world-space canvas follows them.
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0]->sortOrder, -1);
    EXPECT_EQ(lists[1]->sortOrder, 0);
    EXPECT_EQ(lists[2]->sortOrder, 3);
    EXPECT_FALSE(lists[3]->screenSpace);

    const UIDrawList& main = *lists[1];
    EXPECT_TRUE(main.screenSpace);
    // A and B share a command because neither has a texture. C needs its own, and D can't join the
    // first batch without being drawn ahead of C, so it opens a third.
    ASSERT_EQ(main.commands.size(), 3u);
    EXPECT_EQ(main.commands[0].indexCount, 12u);
    EXPECT_EQ(main.commands[0].texture, nullptr);
    EXPECT_EQ(main.commands[1].texture, texture.get());
    // A, B and C use 6 indices each, so D starts at 18.
    EXPECT_EQ(main.commands[2].firstIndex, 18u);
    EXPECT_EQ(main.vertices.size(), 16u);
    EXPECT_EQ(main.vertices[0].position, Vector3(0, 0, 0));  // screen pixels
    // Vertex 6 is the third of B's quad, its top-right corner: 20 + 10 across and 10 up.
    EXPECT_EQ(main.vertices[6].position, Vector3(30, 10, 0));
    EXPECT_EQ(main.vertices[12].a, 128);  // 0.5 * 255 = 127.5 -> 128
}

TEST_F(UiGraphicsTest, RectMaskClipsDrawingAndHits) {
    auto* view = Make("View", {10, 10}, {100, 100});
    view->Owner()->AddComponent<RectMask>();
    // The position is relative to the view, so on screen the image spans x from 10 to 310 and
    // sticks out of the mask on the right.
    Make<UI::Image>("Inside", {0, 0}, {300, 50}, &view->GetTransform());
    std::vector<const UIDrawList*> lists;
    CollectDrawLists(lists);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->commands.size(), 1u);
    EXPECT_TRUE(lists[0]->commands[0].clip);
    // The clip rectangle is in screen pixels, given as position and size.
    EXPECT_EQ(lists[0]->commands[0].clipRect, Rect(10, 10, 100, 100));

    std::vector<RaycastResult> hits;
    canvas->Raycast({50, 20}, hits);
    // Only the image is reported; the masking view has no graphic of its own to hit.
    EXPECT_EQ(hits.size(), 1u);
    // Emptied so that the next check sees only the second raycast.
    hits.clear();
    canvas->Raycast({200, 20}, hits);  // on the image but outside the mask
    EXPECT_TRUE(hits.empty());
}

}  // namespace

#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/UI/RegisterUI.h"

namespace {

// Lookup is by exact string, so renaming a registered type breaks this test and any data that
// refers to the old name.
TEST(RegisterUi, RegistersTheUiComponentsByName) {
    Engine::ComponentRegistry registry;
    Engine::RegisterUITypes(registry);
    for (const char* name : {"Engine.RectTransform", "Engine.Canvas", "Engine.CanvasScaler", "Engine.CanvasGroup",
                             "Engine.Image", "Engine.Text", "Engine.Button", "Engine.Toggle", "Engine.Slider",
                             "Engine.Dropdown", "Engine.ScrollView", "Engine.VerticalLayoutGroup",
                             "Engine.HorizontalLayoutGroup", "Engine.LayoutElement", "Engine.ContentSizeFitter",
                             "Engine.EventSystem", "Engine.RectMask"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(registry.Find(name), nullptr);
    }
    // Declared before the component so that the world outlives it: locals are destroyed in reverse
    // order.
    Engine::World world;
    auto component = registry.Find("Engine.Image")->create();
    // The cast confirms that the factory builds the UI component, not merely that some entry
    // exists under the name.
    EXPECT_NE(dynamic_cast<Engine::UI::Image*>(component.get()), nullptr);
}

}  // namespace
