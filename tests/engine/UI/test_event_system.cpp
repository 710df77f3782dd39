/*
 * Injects touches, drags and wheel turns into a world with an EventSystem and checks which objects
 * get which pointer events and how the UI controls react. Tests lay out boxes in pixels on a 400 x
 * 800 screen, with y growing upwards, inject input through TouchInput, then run frames so that
 * handlers see it. The recording components implement different sets of handler interfaces and
 * append to one shared log, whose exact order is compared. A drag of n steps is given n + 2
 * frames, which leaves room for the press, the steps and the release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/TouchInput.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/World.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// The fixture empties it before each test; a test that makes a second gesture clears it in
// between, so each expected list covers one gesture.
std::vector<std::string> g_log;

// Logs every pointer event it gets as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerCancelHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerEnter(PointerEventData&) override { if (logHover) Log("enter"); }
    void OnPointerExit(PointerEventData&) override { if (logHover) Log("exit"); }
    void OnPointerCancel(PointerEventData&) override { Log("cancel"); }
    // Off by default, so tests about presses and drags don't have to list hover events.
    bool logHover = false;

protected:
    void Log(const char* what) { g_log.push_back(Owner()->Name() + ":" + what); }
};

// Takes clicks but neither down nor up, so those events go on to an ancestor that handles them.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { g_log.push_back(Owner()->Name() + ":click"); }
};

// Adds the drag events to the recorded ones and sums the movement, so a test can check that no
// part of a drag was lost.
class Dragger : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData& e) override { Log("drag"); total += e.delta; }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
    Vector2 total{0.0f};
};

class EventSystemTest : public ::testing::Test {
protected:
    // The current resolution is saved before the body changes it, because it is global and the
    // destructor has to put it back for later tests.
    EventSystemTest() : m_previous(Screen::CurrentResolution()) {
        g_log.clear();
        world.SetFixedFrameTime(1.0 / 60);
        // Starts from the saved settings so that only width and height differ.
        DisplayInfo d = m_previous;
        d.width = 400;
        d.height = 800;
        Screen::SetCurrentResolution(d);
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }
    ~EventSystemTest() override { Screen::SetCurrentResolution(m_previous); }

    Canvas* MakeCanvas(const char* name, int sortOrder) {
        auto* o = SceneObject::Create(name);
        auto* c = o->AddComponent<Canvas>();
        c->SetSortOrder(sortOrder);
        return c;
    }

    // An image covering [min, max) in screen pixels.
    SceneObject* Box(const char* name, Transform& parent, Vector2 min, Vector2 max) {
        // Brings the canvas layout up to date first. It also gives a new canvas its RectTransform,
        // which the next lines use without a null check.
        if (auto* c = Canvas::RootCanvasOf(parent.Owner())) c->UpdateCanvas();
        auto* prt = parent.Owner()->GetComponent<RectTransform>();
        // The parent's lower-left corner on screen. Child positions are relative to it, so it is
        // subtracted from min below.
        Vector2 parentMin = prt->LocalPointToScreenPoint(prt->GetRect().Min());
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&parent, false);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        // With anchors and pivot at the lower-left corner, this is the offset from the parent's
        // corner: a child at {60, 60} in a parent at {50, 50} gets {10, 10}.
        rt->SetAnchoredPosition(min - parentMin);
        rt->SetSizeDelta(max - min);
        // The image is what a raycast hits; a bare RectTransform would not show up in the results.
        o->AddComponent<UI::Image>();
        return o;
    }
    SceneObject* Box(const char* name, Vector2 min, Vector2 max) { return Box(name, canvas->GetTransform(), min, max); }

    // Keeps the order of the raycast, front to back, so tests can compare depth as a list of
    // names.
    std::vector<std::string> Names(const Vector2& p) {
        std::vector<RaycastResult> hits;
        EventSystem::RaycastAll(p, hits);
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.object->Name());
        return out;
    }

    void Tap(Vector2 p) {
        TouchInput::InjectTap(p.x, p.y);
        // Two frames, so that both the press and the release are handled before the caller reads
        // the log.
        world.RunFrames(2);
    }

    World world;
    Canvas* canvas = nullptr;

private:
    DisplayInfo m_previous;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    auto* panel = Box("Panel", {0, 0}, {200, 200});
    panel->AddComponent<Recorder>();
    auto* label = Box("Label", panel->GetTransform(), {10, 10}, {50, 50});
    auto* icon = Box("Icon", panel->GetTransform(), {100, 100}, {150, 150});
    icon->AddComponent<ClickOnly>();
    (void)label;

    Tap({20, 20});  // label has no handlers: all go to the panel
    EXPECT_EQ(g_log, (Log{"Panel:down", "Panel:up", "Panel:click"}));

    g_log.clear();
    Tap({120, 120});  // the icon takes the click only; down and up go up to the panel
    // No click at all: the panel took the press, but the nearest click handler is the icon, and a
    // click needs both to be the same object.
    EXPECT_EQ(g_log, (Log{"Panel:down", "Panel:up"}));
}

TEST_F(EventSystemTest, ClickGoesToTheObjectThatTookThePressWhenItHasNoDownHandler) {
    auto* icon = Box("Icon", {100, 100}, {150, 150});
    // Nothing here handles down, so the press belongs to the click handler itself and the click
    // goes through.
    icon->AddComponent<ClickOnly>();
    Tap({120, 120});
    EXPECT_EQ(g_log, (Log{"Icon:click"}));
}

TEST_F(EventSystemTest, RaycastIsTopmostFirstAndOverlayBeforeWorld) {
    Box("Back", {0, 0}, {200, 200});
    auto* front = Box("Front", {50, 50}, {250, 250});
    Box("Child", front->GetTransform(), {60, 60}, {70, 70});
    EXPECT_EQ(Names({65, 65}), (Log{"Child", "Front", "Back"}));
    EXPECT_EQ(Names({10, 10}), (Log{"Back"}));
    EXPECT_TRUE(Names({300, 300}).empty());

    auto* top = MakeCanvas("TopCanvas", 5);
    Box("Popup", top->GetTransform(), {0, 0}, {100, 100});
    // Has the highest sort order of the three canvases, yet must come last: overlay canvases go
    // before world ones whatever their order.
    auto* world3d = MakeCanvas("WorldCanvas", 100);
    world3d->SetRenderMode(RenderMode::WorldSpace);
    // Sends a straight ray along +z from the pixel's own x and y, so a screen point hits the world
    // canvas at the same coordinates. Returning true reports a usable ray.
    world3d->SetEventCamera([](const Vector2& s, Vector3& origin, Vector3& direction) {
        origin = {s.x, s.y, -10.0f};
        direction = {0, 0, 1};
        return true;
    });
    world3d->UpdateCanvas();  // gives it its RectTransform
    auto* wrt = world3d->GetComponent<RectTransform>();
    wrt->SetAnchors({0, 0}, {0, 0});
    wrt->SetPivot({0, 0});
    wrt->SetSizeDelta({400, 400});
    world3d->AddComponent<UI::Image>();
    EXPECT_EQ(Names({65, 65}), (Log{"Popup", "Child", "Front", "Back", "WorldCanvas"}));
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameTarget) {
    auto* a = Box("A", {0, 0}, {100, 100});
    auto* b = Box("B", {200, 0}, {300, 100});
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();

    TouchInput::InjectDrag({50, 50}, {250, 50}, 2);
    world.RunFrames(4);
    // The release happens over B but goes to A, which holds the press; B gets nothing.
    EXPECT_EQ(g_log, (Log{"A:down", "A:up"}));  // no drag handler: the press stays, no click

    g_log.clear();
    // Stays inside A, so the same gesture does end in a click.
    TouchInput::InjectDrag({50, 50}, {60, 50}, 1);
    world.RunFrames(3);
    EXPECT_EQ(g_log, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheFinger) {
    auto* a = Box("A", {0, 0}, {100, 100});
    auto* b = Box("B", {200, 0}, {300, 100});
    a->AddComponent<Recorder>()->logHover = true;
    b->AddComponent<Recorder>()->logHover = true;
    TouchInput::InjectDrag({50, 50}, {250, 50}, 1);
    world.RunFrames(3);
    // Hover and press are separate: the finger leaves A and enters B while A keeps the press and
    // gets the up. Lifting the finger ends the hover on B.
    EXPECT_EQ(g_log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(EventSystemTest, DragGoesToTheDragHandler) {
    auto* area = Box("Area", {0, 0}, {400, 400});
    auto* dragger = area->AddComponent<Dragger>();
    TouchInput::InjectDrag({50, 50}, {150, 50}, 4);
    world.RunFrames(6);
    // The begin is followed by a drag for each of the four steps. The click still comes because
    // the same object took both press and drag, and the end comes last.
    EXPECT_EQ(g_log, (Log{"Area:down", "Area:begin", "Area:drag", "Area:drag", "Area:drag", "Area:drag", "Area:up",
                          "Area:click", "Area:end"}));
    // Four steps of 25 pixels; the step that starts the drag is counted too, so nothing is lost to
    // the threshold.
    EXPECT_EQ(dragger->total, Vector2(100, 0));
}

TEST_F(EventSystemTest, MovesBelowTheThresholdAreNotADrag) {
    auto* area = Box("Area", {0, 0}, {400, 400});
    area->AddComponent<Dragger>();
    // Moves 5 pixels in all, too little to begin a drag, so the press ends as a normal click.
    TouchInput::InjectDrag({50, 50}, {55, 50}, 2);
    world.RunFrames(4);
    EXPECT_EQ(g_log, (Log{"Area:down", "Area:up", "Area:click"}));
}

TEST_F(EventSystemTest, DragTakenByAnAncestorEndsThePressWithoutAClick) {
    auto* area = Box("Area", {0, 0}, {400, 400});
    area->AddComponent<Dragger>();
    auto* item = Box("Item", area->GetTransform(), {0, 0}, {400, 100});
    item->AddComponent<Recorder>();
    // The finger stays inside Item throughout, so the missing click is due to the drag and not to
    // leaving the object.
    TouchInput::InjectDrag({50, 50}, {50, 90}, 2);
    world.RunFrames(4);
    // Item gets its up as soon as Area begins the drag, and no second one when the finger lifts.
    EXPECT_EQ(g_log, (Log{"Item:down", "Area:begin", "Item:up", "Area:drag", "Area:drag", "Area:end"}));
}

TEST_F(EventSystemTest, CancelReleasesWithoutAClick) {
    auto* a = Box("A", {0, 0}, {100, 100});
    a->AddComponent<Recorder>();
    TouchInput::InjectTouch(0, TouchPhase::Began, {50, 50});
    world.RunFrame();
    // Same finger and same spot as the press, where an ordinary release would have counted as a
    // click.
    TouchInput::InjectTouch(0, TouchPhase::Canceled, {50, 50});
    world.RunFrame();
    // The cancel comes first, so the press can undo instead of completing on its pointer-up.
    EXPECT_EQ(g_log, (Log{"A:down", "A:cancel", "A:up"}));
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockLetsHitsThrough) {
    auto* back = Box("Back", {0, 0}, {200, 200});
    back->AddComponent<Recorder>();
    auto* overlay = Box("Overlay", {0, 0}, {200, 200});
    overlay->AddComponent<Recorder>();
    Box("OverlayChild", overlay->GetTransform(), {0, 0}, {50, 50});
    auto* group = overlay->AddComponent<CanvasGroup>();

    EXPECT_EQ(Names({10, 10}), (Log{"OverlayChild", "Overlay", "Back"}));
    // The flag covers the group's children too: OverlayChild disappears from the hits along with
    // Overlay.
    group->blocksRaycasts = false;
    EXPECT_EQ(Names({10, 10}), (Log{"Back"}));
    Tap({10, 10});
    EXPECT_EQ(g_log, (Log{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, NonInteractableGroupSilencesButtons) {
    auto* o = Box("Button", {0, 0}, {100, 100});
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    auto sub = button->onClick.Subscribe([&] { ++clicks; });
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    // The group sits on the button's own object and is enough to silence it; no parent group is
    // needed.
    o->AddComponent<CanvasGroup>()->interactable = false;
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Vector2(10, 10)));  // still hit, just not interactive
}

TEST_F(EventSystemTest, PointerOverUi) {
    auto* o = Box("Box", {0, 0}, {100, 100});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Vector2(50, 50)));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Vector2(150, 50)));
    o->GetComponent<UI::Image>()->raycastTarget = false;
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Vector2(50, 50)));
    o->GetComponent<UI::Image>()->raycastTarget = true;

    // Touch 4 rather than 0 shows that the argument is the touch's id. Id 5 has no touch, so it is
    // over nothing.
    TouchInput::InjectTouch(4, TouchPhase::Began, {50, 50});
    world.RunFrame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(4));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_FALSE(EventSystem::IsPointerOverUI(5));
    // No frame runs before the next check, so the answer must not come from a hit remembered from
    // the last frame.
    o->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, ToggleAndSliderRespondToPointers) {
    auto* t = Box("Toggle", {0, 0}, {100, 100});
    auto* toggle = t->AddComponent<Toggle>();
    std::vector<bool> changes;
    auto s1 = toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Tap({10, 10});
    // The toggle starts on, so the first tap turns it off.
    EXPECT_FALSE(toggle->IsOn());
    // Changes the state without telling subscribers, so the list below still holds just the tap.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{false}));

    auto* s = Box("Slider", {0, 200}, {200, 220});
    auto* slider = s->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    auto s2 = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    // The press alone already sets the value, from the pointer's place along the slider; the drag
    // then carries it on.
    TouchInput::InjectDrag({50, 210}, {150, 210}, 2);
    world.RunFrames(4);
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);  // 150 / 200 of the way, rounded
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 3.0f);  // 50 / 200 -> 2.5 rounds to 3 (away from zero)
    // Clamped to the maximum of 10, and not reported: the last value seen by the subscriber stays
    // 8.
    slider->SetValueWithoutNotify(100);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_FLOAT_EQ(values.back(), 8.0f);
}

TEST_F(EventSystemTest, ScrollViewDragsAndClampsItsContent) {
    auto* view = Box("View", {0, 0}, {100, 100});
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollView>();
    // The content is 200 taller than the view, so its y runs from -200, with the tops level, to 0,
    // with the bottoms level.
    auto* content = Box("Content", view->GetTransform(), {0, -200}, {100, 100});  // 300 tall, top-aligned
    scroll->content = content->GetComponent<RectTransform>();
    scroll->horizontal = false;
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);

    std::vector<Vector2> changes;
    auto sub = scroll->onValueChanged.Subscribe([&](Vector2 p) { changes.push_back(p); });
    TouchInput::InjectDrag({50, 10}, {60, 110}, 4);  // up by 100; x is locked
    world.RunFrames(6);
    Vector2 pos = content->GetComponent<RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(pos.x, 0.0f, 1e-3f);
    EXPECT_NEAR(pos.y, -100.0f, 1e-3f);
    // The normalized position is 1 at the top and 0 at the bottom: y = -100 is half of the 200
    // range.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-3f);
    EXPECT_FALSE(changes.empty());

    scroll->SetContentPosition({0, 1000});  // past the end: clamped to the bottom edge
    EXPECT_NEAR(content->GetComponent<RectTransform>()->AnchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-3f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->GetComponent<RectTransform>()->AnchoredPosition().y, -200.0f, 1e-3f);

    // The wheel acts on what is under the pointer, so the mouse is first placed over the view.
    TouchInput::InjectMousePosition({50, 50});
    TouchInput::InjectWheel({0, -2});  // wheel down: shows what is below
    world.RunFrame();
    // Two wheel steps move the content by 40, from -200 to -160.
    EXPECT_NEAR(content->GetComponent<RectTransform>()->AnchoredPosition().y, -160.0f, 1e-3f);
}

TEST_F(EventSystemTest, DropdownOpensPicksAndCloses) {
    auto* o = Box("Dropdown", {0, 700}, {200, 740});
    auto* dropdown = o->AddComponent<Dropdown>();
    auto* caption = Box("Caption", o->GetTransform(), {0, 700}, {200, 740});
    caption->AddComponent<Text>()->raycastTarget = false;
    // 120 pixels for three options makes 40 each, from the top down: Low 660 to 700, Medium 620 to
    // 660, High 580 to 620.
    auto* list = Box("List", o->GetTransform(), {0, 580}, {200, 700});
    list->SetActive(false);
    dropdown->options = {"Low", "Medium", "High"};
    dropdown->captionText = caption->GetComponent<Text>();
    dropdown->listRoot = list->GetComponent<RectTransform>();
    // Options and caption are plain fields, so the shown text is brought up to date by hand once
    // they are set.
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->GetComponent<Text>()->GetText(), "Low");

    std::vector<int> picked;
    auto sub = dropdown->onValueChanged.Subscribe([&](int v) { picked.push_back(v); });
    Tap({100, 720});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(list->IsActiveSelf());
    Tap({100, 600});  // third item: 580 .. 620
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list->IsActiveSelf());
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetComponent<Text>()->GetText(), "High");

    // There is no option 7: the value stays at 2, the last index, and subscribers hear nothing.
    dropdown->SetValueWithoutNotify(7);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
