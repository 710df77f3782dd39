/*
 * Exercises the animation, bounding box, canvas, button and raycast helpers against live engine
 * objects, then checks that two of the components can be found in the scene registry. Tests that
 * need scene objects own a world, build a small scene in it and read the helper's result straight
 * from the engine. The button tests depend on creation order: a probe component made before the
 * button samples its state once per frame, while injected touches and stepped frames drive the
 * presses. The interface fixture also replaces the global screen resolution and must put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World.h"
#include "Game/RegisterSceneGameTypes.h"
#include "Modules/Utility/AlwaysRotate.h"
#include "Modules/Utility/ButtonExposed.h"
#include "Modules/Utility/Extensions/AnimationCurveExtensions.h"
#include "Modules/Utility/Extensions/AnimationExtensions.h"
#include "Modules/Utility/Extensions/CanvasExtensions.h"
#include "Modules/Utility/Extensions/TransformExtensions.h"
#include "Modules/Utility/RaycastUtilities.h"

namespace Game {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// ---- Animation

std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name) {
    // The curve rises from value 0 at time 0 to 10 at time 1. The player looks clips up by name,
    // so clips in one player need different names.
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName(name);
    clip->curves.push_back({"", "", "localPosition.x", Engine::AnimationCurve::Linear(0, 0, 1, 10)});
    return clip;
}

// Starts with "Other" playing, automatic play off and no default clip, so each effect of
// SetAndAutoPlay shows as a change. The constructor body can already use the clips declared below
// it, because members are initialised before the body runs.
class SetAndAutoPlayTest : public ::testing::Test {
protected:
    SetAndAutoPlayTest() {
        world.SetFixedFrameTime(0.1);
        player = SceneObject::Create("Animated")->AddComponent<Engine::AnimationPlayer>();
        player->playAutomatically = false;
        player->AddClip(other);
        player->Play(other->Name());
    }

    Engine::World world;
    Engine::AnimationPlayer* player = nullptr;
    std::shared_ptr<Engine::AnimationClip> other = Clip("Other");
    std::shared_ptr<Engine::AnimationClip> show = Clip("Show");
};

TEST_F(SetAndAutoPlayTest, StopsMakesDefaultAndPlaysTheClip) {
    // "Show" has not been added to the player here, so the call itself has to make the clip known
    // before it can play it.
    EXPECT_TRUE(AnimationExtensions::SetAndAutoPlay(player, show, 1.0f));
    EXPECT_EQ(player->defaultClip, show);
    EXPECT_TRUE(player->playAutomatically);
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_FALSE(player->IsPlaying("Other"));
}

TEST_F(SetAndAutoPlayTest, SpeedIsSetUnlessApproximatelyOne) {
    struct Case { float speed; float expected; };
    // The first two speeds count as one and leave the state's speed alone, so 0.25 survives. The
    // speeds 0.5 and -1 are written to the state, the negative one with its sign.
    for (const Case c : {Case{1.0000001f, 0.25f}, Case{1.0f, 0.25f}, Case{0.5f, 0.5f}, Case{-1.0f, -1.0f}}) {
        SCOPED_TRACE(c.speed);
        player->AddClip(show);
        // 0.25 differs from each speed passed in, so an untouched state can be told from one that
        // was set. It is written again in each pass because the pass before may have changed it.
        player->GetState("Show")->speed = 0.25f;
        EXPECT_TRUE(AnimationExtensions::SetAndAutoPlay(player, show, c.speed));
        EXPECT_FLOAT_EQ(player->GetState("Show")->speed, c.expected);
    }
}

TEST_F(SetAndAutoPlayTest, NullClipIsRefusedWithoutStoppingThePlayer) {
    EXPECT_FALSE(AnimationExtensions::SetAndAutoPlay(player, nullptr, 1.0f));
    // "Other" still playing shows that the null check comes before the stop.
    EXPECT_TRUE(player->IsPlaying("Other"));
    EXPECT_EQ(player->defaultClip, nullptr);
}

TEST(AnimationCurveExtensionsTest, MaxTimeMapsOntoTheWholeCurve) {
    // The value is twice the time, so the expected numbers below can be worked out by hand.
    const auto curve = Engine::AnimationCurve::Linear(0, 0, 4, 8);
    // Time 1 of 2 is half way, which is curve time 2 and value 4.
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustom(curve, 1, 2), curve.Evaluate(2));
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustom(curve, 1, 2), 4.0f);
    // A zero or tiny maxTime gives the end of the curve, 8, rather than a failed division.
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustom(curve, 1, 0), 8.0f);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustom(curve, 1, 0.000001f), 8.0f);
    // Reverse: time runs from maxTime down.
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustomReverse(curve, 0.5f, 2), 6.0f);
    // In reverse, 0.5 of 2 leaves 1.5, or three quarters of the curve: time 3, value 6. At time 2
    // nothing is left, so the result is the curve's start.
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustomReverse(curve, 2, 2), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustom(Engine::AnimationCurve(), 1, 2), 0.0f);
}

// ---- Bounding boxes

class BoundingBoxTest : public ::testing::Test {
protected:
    // The position is set after parenting and is in world space: with the root at y 3, a cube
    // given {0, 0, 0} still spans -0.5 to 0.5 in y.
    SceneObject* Cube(const char* name, SceneObject* parent, Vector3 position) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&parent->GetTransform());
        o->GetTransform().SetPosition(position);
        o->AddComponent<Engine::MeshRenderer>()->mesh = "Cube";
        return o;
    }

    Engine::World world;
};

TEST_F(BoundingBoxTest, TopOfTheBoxAroundTwoCubesAndThePosition) {
    SceneObject* root = SceneObject::Create("Root");
    // The root sits above both cubes, whose tops are at 0.5, so the expected height of 3 can only
    // come from its own position.
    root->GetTransform().SetPosition({0, 3, 0});
    Cube("A", root, {0, 0, 0});
    Cube("B", root, {2, 0, 0});

    // Box from (-0.5, -0.5, -0.5) to (2.5, 3, 0.5): the root's position counts.
    const Vector3 top = TransformExtensions::GetTopPointOfBoundingBox(&root->GetTransform());
    // x and z are the middle of the box: (-0.5 + 2.5) / 2 = 1 and (-0.5 + 0.5) / 2 = 0.
    EXPECT_FLOAT_EQ(top.x, 1.0f);
    EXPECT_FLOAT_EQ(top.y, 3.0f);
    EXPECT_FLOAT_EQ(top.z, 0.0f);
}

TEST_F(BoundingBoxTest, InactiveAndOtherRendererKindsAreLeftOut) {
    SceneObject* root = SceneObject::Create("Root");
    Cube("A", root, {0, 0, 0});
    // If inactive objects counted, this cube would lift the top to 10.5.
    Cube("Hidden", root, {0, 10, 0})->SetActive(false);
    SceneObject* sprite = SceneObject::Create("Sprite");
    sprite->GetTransform().SetParent(&root->GetTransform());
    sprite->GetTransform().SetPosition({0, 5, 0});
    sprite->AddComponent<Engine::SpriteRenderer>();  // 1 x 1: top at 5.5

    // The mesh variant sees cube A only, with its top at 0.5. The general one also takes the
    // sprite, at 5 + 0.5.
    EXPECT_FLOAT_EQ(TransformExtensions::GetTopPointOfBoundingBoxMesh(&root->GetTransform()).y, 0.5f);
    EXPECT_FLOAT_EQ(TransformExtensions::GetTopPointOfBoundingBox(&root->GetTransform()).y, 5.5f);
    EXPECT_FLOAT_EQ(TransformExtensions::GetTopPointOfBoundingBox<Engine::SpriteRenderer>(&root->GetTransform()).y,
                    5.5f);

    // With no renderer to enclose, the box shrinks to the object's position and that point is
    // returned.
    SceneObject* empty = SceneObject::Create("Empty");
    empty->GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(TransformExtensions::GetTopPointOfBoundingBox(&empty->GetTransform()), Vector3(1, 2, 3));
}

// ---- Interface

// Records isPressedThisFrame after every frame's updates (it is created before the button,
// so its late update runs before the button's).
class PressProbe : public Engine::Component {
public:
    // Must be set before the first frame runs, since the late update uses it without a null check.
    ButtonExposed* button = nullptr;
    std::vector<bool> pressedThisFrame;
    std::vector<bool> pressed;

protected:
    void OnLateUpdate() override {
        // Both lists grow by one entry per frame, so equal indices mean the same frame.
        pressedThisFrame.push_back(button->isPressedThisFrame());
        pressed.push_back(button->isPressed());
    }
};

class InterfaceHelpersTest : public ::testing::Test {
protected:
    // The resolution is global and outlives the test, so the old one is saved before it is changed
    // and restored in the destructor.
    InterfaceHelpersTest() : m_previous(Engine::Screen::CurrentResolution()) {
        world.SetFixedFrameTime(1.0 / 60);
        Engine::DisplayInfo d = m_previous;
        d.width = 400;
        d.height = 800;
        Engine::Screen::SetCurrentResolution(d);
        SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }
    ~InterfaceHelpersTest() override { Engine::Screen::SetCurrentResolution(m_previous); }

    // An image covering [min, max) in screen pixels, a direct child of the canvas.
    SceneObject* Box(const char* name, Vector2 min, Vector2 max) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rt = o->AddComponent<Engine::UI::RectTransform>();
        // With anchors and pivot at the lower-left corner, the anchored position is the box's
        // minimum and the size delta its full size: {100, 100} to {300, 300} gives a size of {200,
        // 200}.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(min);
        rt->SetSizeDelta(max - min);
        o->AddComponent<Engine::UI::Image>();
        canvas->UpdateCanvas();
        return o;
    }

    Engine::World world;
    Engine::UI::Canvas* canvas = nullptr;

private:
    Engine::DisplayInfo m_previous;
};

TEST_F(InterfaceHelpersTest, UIRaycastReturnsTheTopmostObjectOrNull) {
    SceneObject* back = Box("Back", {0, 0}, {200, 200});
    SceneObject* front = Box("Front", {100, 100}, {300, 300});
    world.RunFrame();

    // The boxes overlap from 100 to 200, where the later sibling wins. The point at 50 lies in the
    // back box only, and 350 lies outside both.
    EXPECT_EQ(RaycastUtilities::UIRaycast(Vector2(150, 150)), front);
    EXPECT_EQ(RaycastUtilities::UIRaycast(Vector2(50, 50)), back);
    EXPECT_EQ(RaycastUtilities::UIRaycast(Vector2(350, 350)), nullptr);
    EXPECT_EQ(RaycastUtilities::UIRaycast(RaycastUtilities::ScreenPosToPointerData({250, 250})), front);
    EXPECT_EQ(RaycastUtilities::ScreenPosToPointerData({7, 9}).position, Vector2(7, 9));
}

TEST_F(InterfaceHelpersTest, IsPressedThisFrameIsTrueInExactlyOneFramePerPress) {
    auto* probe = SceneObject::Create("Probe")->AddComponent<PressProbe>();
    SceneObject* o = Box("Button", {0, 0}, {100, 100});
    probe->button = o->AddComponent<ButtonExposed>();
    // This frame comes before any touch. Its samples are cleared so that index 0 is the frame of
    // the first Began.
    world.RunFrame();
    probe->pressedThisFrame.clear();
    probe->pressed.clear();

    using Engine::TouchPhase;
    // Each press takes five frames: Began, two held, Ended and one idle. The second press shows
    // that the flag can be raised again after a release.
    for (int press = 0; press < 2; ++press) {
        Engine::TouchInput::InjectTouch(0, TouchPhase::Began, {50, 50});
        world.RunFrames(3);  // Began, then held
        Engine::TouchInput::InjectTouch(0, TouchPhase::Ended, {50, 50});
        world.RunFrames(2);
    }
    const std::vector<bool> once{true, false, false, false, false};
    std::vector<bool> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(probe->pressedThisFrame, expected);
    // isPressed covers the three frames of contact and is already false in the frame that handles
    // Ended.
    const std::vector<bool> held{true, true, true, false, false};
    std::vector<bool> expectedHeld = held;
    expectedHeld.insert(expectedHeld.end(), held.begin(), held.end());
    EXPECT_EQ(probe->pressed, expectedHeld);
}

TEST_F(InterfaceHelpersTest, NotInteractableButtonIsNotPressed) {
    auto* probe = SceneObject::Create("Probe")->AddComponent<PressProbe>();
    SceneObject* o = Box("Button", {0, 0}, {100, 100});
    probe->button = o->AddComponent<ButtonExposed>();
    world.RunFrame();
    Engine::TouchInput::InjectTouch(0, Engine::TouchPhase::Began, {50, 50});
    world.RunFrame();
    // Makes sure that the touch reached the button; otherwise the false results below would prove
    // nothing.
    ASSERT_TRUE(probe->button->isPressed());
    // No frame runs after this, so the getters must reflect the change at once.
    probe->button->interactable = false;
    EXPECT_FALSE(probe->button->isPressed());
    EXPECT_FALSE(probe->button->isPressedThisFrame());
}

TEST_F(InterfaceHelpersTest, GetCanvasFindsTheNearestCanvasUpTheChain) {
    SceneObject* box = Box("Box", {0, 0}, {10, 10});
    SceneObject* nested = SceneObject::Create("Nested");
    nested->GetTransform().SetParent(&box->GetTransform(), false);
    auto* nestedRect = nested->AddComponent<Engine::UI::RectTransform>();
    auto* boxRect = box->GetComponent<Engine::UI::RectTransform>();

    Engine::UI::Canvas* found = nullptr;
    // The search climbs from the nested object through the box to the canvas, two levels up.
    EXPECT_EQ(CanvasExtensions::GetCanvas(nestedRect), canvas);
    EXPECT_TRUE(CanvasExtensions::TryToFindCanvas(boxRect, found));
    EXPECT_EQ(found, canvas);

    // The search starts at the object itself, so a canvas on the same object wins over the one
    // higher up.
    auto* inner = nested->AddComponent<Engine::UI::Canvas>();
    EXPECT_EQ(CanvasExtensions::GetCanvas(nestedRect), inner);

    auto* loose = SceneObject::Create("Loose")->AddComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(CanvasExtensions::GetCanvas(loose), nullptr);
    EXPECT_FALSE(CanvasExtensions::TryToFindCanvas(loose, found));
    // A failed search overwrites the out parameter with null; it held the canvas from the earlier
    // call.
    EXPECT_EQ(found, nullptr);
}

// ---- Registration

TEST(HelperRegistrationTest, AlwaysRotateAndButtonExposedAreRegistered) {
    Engine::World world;
    Engine::ComponentRegistry registry;
    RegisterSceneGameTypes(registry);
    for (const char* name : {"Game.AlwaysRotate", "Game.ButtonExposed"}) {
        SCOPED_TRACE(name);
        const auto* info = registry.Find(name);
        ASSERT_NE(info, nullptr);
        // Ties the two callbacks of an entry together: what create makes must pass the same
        // entry's isInstance.
        EXPECT_TRUE(info->isInstance(info->create().get()));
    }
    // The lookup by C++ type must lead to the same entry as the lookup by name.
    EXPECT_EQ(registry.FindByType(typeid(AlwaysRotate))->name, "Game.AlwaysRotate");
}

}  // namespace
}  // namespace Game
