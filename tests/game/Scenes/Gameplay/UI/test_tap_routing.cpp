/*
 * Sends injected touches through the InputController to InputButtonMarkers and counts the events
 * that the markers fire. The fixture fixes the screen size and the camera, so a world position
 * maps to a known pixel, and most tests build their own controller and markers in code. The cases
 * cover which marker a tap reaches, when a touch counts as a tap, and when an interface control
 * keeps it. The last two tests use the real templates for the bridge and the mouse hand. Screen
 * size, object tracker and event bus are shared by the whole process, so the fixture sets them up
 * and puts them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Input.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Environment/OnMovingPlatformActivated.h"
#include "Game/Scenes/Gameplay/Environment/RotatingPlatform.h"
#include "Game/Scenes/Gameplay/UI/FingerMousePointer.h"
#include "Game/Scenes/Gameplay/UI/InputButtonMarker.h"
#include "Game/Scenes/Gameplay/UI/InputController.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/FieldSetter.h"
#include "support/TestWorld.h"

using namespace Game;
using Engine::SceneObject;
using Engine::TouchInput;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Counts the calls a marker's bound event makes.
class TapCounter : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Test.TapCounter";
    void Hit() { ++hits; }
    int hits = 0;
};

class TapRoutingTest : public ::testing::Test {
protected:
    // The old resolution is saved in the initialiser list, before the body replaces it. The
    // tracker is cleared first so that nothing registered by an earlier test can be found here.
    TapRoutingTest() : m_previousScreen(Engine::Screen::CurrentResolution()) {
        ObjectTracker::Clear();
        RegisterGameTypes();
        auto& registry = Engine::ComponentRegistry::Global();
        registry.Register<TapCounter>();
        // Markers name the method to call as a string, and this registration ties "Hit" to the
        // member function.
        registry.Method<TapCounter>("Hit", &TapCounter::Hit);
        Services::Set<IEventBus>(bus);

        // Starts from the current display so that only width and height differ. It is set before
        // any position is projected, because pixels depend on the screen size.
        Engine::DisplayInfo display = m_previousScreen;
        display.width = 400;
        display.height = 800;
        Engine::Screen::SetCurrentResolution(display);

        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag(std::string(Engine::Camera::kMainCameraTag));
        cameraObject->GetTransform().SetPosition(Vector3(0, 0, -10));
        camera = cameraObject->AddComponent<Engine::Camera>();
        counter = SceneObject::Create("Counter")->AddComponent<TapCounter>();
    }
    // This body runs before the members are destroyed, so the service slot and the tracker are
    // emptied while the bus and the world still exist.
    ~TapRoutingTest() override {
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
        Engine::Screen::SetCurrentResolution(m_previousScreen);
    }

    // The threshold is a serialized field, so it is set by name. The small default is enough for
    // injected taps, which stay on one pixel.
    InputController* MakeController(float maxClickDistance = 0.5f) {
        auto* controller = SceneObject::Create("InputController")->AddComponent<InputController>();
        TestSupport::SetField(*controller, "m_maxClickDistance", maxClickDistance);
        return controller;
    }

    // Without a target of its own, the marker reports to the fixture's shared counter. A cooldown
    // of 0 lets a test tap again at once.
    InputButtonMarker* MakeMarker(const char* name, Vector3 position, float radius = 0.5f, float cooldown = 0.5f,
                                  TapCounter* target = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* marker = object->AddComponent<InputButtonMarker>();
        marker->SetClickRadius(radius);
        marker->SetClickCooldown(cooldown);
        marker->OnClickEvent().AddCall(Engine::Handle<Engine::Object>(target ? target : counter), "Hit");
        return marker;
    }

    Vector2 Pixel(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }

    // Two frames carry the injected tap through, so its hits can be checked on return.
    void Tap(Vector2 pixel, int finger = 0) {
        TouchInput::InjectTap(pixel.x, pixel.y, finger);
        test.World().RunFrames(2);
    }
    void Tap(Vector3 world) { Tap(Pixel(world)); }

    TestSupport::TestWorld test;
    std::shared_ptr<DefaultEventBus> bus = std::make_shared<DefaultEventBus>(true);
    Engine::Camera* camera = nullptr;
    TapCounter* counter = nullptr;

private:
    Engine::DisplayInfo m_previousScreen;
};

// The radius is 0.5, so a tap 0.4 away hits and one 0.6 away misses.
TEST_F(TapRoutingTest, TapHitsAMarkerWithinItsRadius) {
    MakeController();
    MakeMarker("Marker", Vector3(0));
    const struct {
        float offset;
        int hits;
    } cases[] = {{0.0f, 1}, {0.4f, 1}, {0.6f, 0}};
    for (const auto& c : cases) {
        counter->hits = 0;
        test.World().RunFrames(60);  // past any cooldown
        Tap(Vector3(c.offset, 0, 0));
        EXPECT_EQ(counter->hits, c.hits) << "offset " << c.offset;
    }
}

// The tap in the middle is 0.2 from both markers, and the one created later gets it. At -0.15 the
// distances are 0.05 and 0.35; both are within the radius, so the nearer marker wins rather than
// the later one. Only one marker fires per tap.
TEST_F(TapRoutingTest, NearestMarkerWinsAndTheLaterOfEqualDistances) {
    MakeController();
    auto* first = SceneObject::Create("First")->AddComponent<TapCounter>();
    auto* second = SceneObject::Create("Second")->AddComponent<TapCounter>();
    MakeMarker("Left", Vector3(-0.2f, 0, 0), 0.5f, 0.0f, first);
    MakeMarker("Right", Vector3(0.2f, 0, 0), 0.5f, 0.0f, second);

    Tap(Vector3(0));
    EXPECT_EQ(first->hits, 0);
    EXPECT_EQ(second->hits, 1);

    Tap(Vector3(-0.15f, 0, 0));
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 1);
}

// The tap passes 0.3 from the marker at its own depth of z = 30, inside the radius of 0.5. From
// the camera at z = -10 the same ray crosses z = 0 at x = 2.3 * 10 / 40 = 0.575, so measuring
// there would miss by more than 1.4.
TEST_F(TapRoutingTest, MarkerFarAlongTheRayIsMeasuredInItsOwnPlane) {
    MakeController();
    MakeMarker("Far", Vector3(2, 1, 30));
    Tap(Vector3(2.3f, 1, 30));
    EXPECT_EQ(counter->hits, 1);
    // With a radius of 100 this marker would take nearly any tap if being behind the camera did
    // not rule it out. The tap that follows also passes far from the first marker, so the count
    // has to stay.
    MakeMarker("Behind", Vector3(0, 0, -20), 100.0f);  // behind the camera: never hit
    test.World().RunFrames(60);
    Tap(Vector3(5, 5, 0));
    EXPECT_EQ(counter->hits, 1);
}

// A refused tap must not restart the cooldown. The third tap comes 14 frames after the second,
// fewer than the 18 that were too few after the first, and still hits.
TEST_F(TapRoutingTest, CooldownRunsInRealTimeAlsoWhenTheGameIsPaused) {
    MakeController();
    MakeMarker("Marker", Vector3(0), 0.5f, 0.5f);
    test.World().SetTimeScale(0.0f);

    Tap(Vector3(0));
    EXPECT_EQ(counter->hits, 1);
    test.World().RunFrames(16);  // the next tap ends 0.3 s after the first
    Tap(Vector3(0));
    EXPECT_EQ(counter->hits, 1);
    test.World().RunFrames(12);  // 0.5 s and a frame after the first
    Tap(Vector3(0));
    EXPECT_EQ(counter->hits, 2);
}

// The second tap follows within frames, far inside the 5 second cooldown, so it hits only if the
// miss did not start one.
TEST_F(TapRoutingTest, MissSetsNoCooldown) {
    MakeController();
    MakeMarker("Marker", Vector3(0), 0.5f, 5.0f);
    Tap(Vector3(3, 0, 0));
    Tap(Vector3(0));
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(TapRoutingTest, NoMainCameraHitsNothing) {
    MakeController();
    MakeMarker("Marker", Vector3(0), 0.5f, 5.0f);
    // The pixel is computed while the camera still has its tag, and both taps reuse it. The second
    // hit also shows that the tap without a camera started no cooldown.
    const Vector2 pixel = Pixel(Vector3(0));
    camera->Owner()->SetTag("Untagged");
    Tap(pixel);
    EXPECT_EQ(counter->hits, 0);
    camera->Owner()->SetTag(std::string(Engine::Camera::kMainCameraTag));
    Tap(pixel);
    EXPECT_EQ(counter->hits, 1);
}

// The offsets of 3 and 6 pixels lie on either side of the threshold of 4. In the second case the
// finger ends where it began, so comparing only start and end would wrongly count it as a tap.
// Each phase gets its own frame so that the controller sees the movement.
TEST_F(TapRoutingTest, TouchThatMovedPastTheThresholdIsNoTap) {
    MakeController(4.0f);
    MakeMarker("Marker", Vector3(0), 0.5f, 0.0f);
    const Vector2 p = Pixel(Vector3(0));
    const struct {
        const char* name;
        Vector2 via;
        int hits;
    } cases[] = {
        {"wiggle within the threshold", Vector2(3, 0), 1},
        {"out past the threshold and back", Vector2(6, 0), 0},
    };
    for (const auto& c : cases) {
        counter->hits = 0;
        TouchInput::InjectTouch(0, TouchPhase::Began, p);
        test.World().RunFrame();
        TouchInput::InjectTouch(0, TouchPhase::Moved, p + c.via);
        test.World().RunFrame();
        TouchInput::InjectTouch(0, TouchPhase::Moved, p);
        test.World().RunFrame();
        TouchInput::InjectTouch(0, TouchPhase::Ended, p);
        test.World().RunFrames(2);
        EXPECT_EQ(counter->hits, c.hits) << c.name;
    }
}

// The cooldown is 0, so a second event from the other finger would show up in the count. The
// single tap at the end checks that nothing from the two-finger touch lingers.
TEST_F(TapRoutingTest, SeveralFingersDownFireOnce) {
    MakeController();
    MakeMarker("Marker", Vector3(0), 0.5f, 0.0f);
    const Vector2 p = Pixel(Vector3(0));
    TouchInput::InjectTouch(0, TouchPhase::Began, p);
    TouchInput::InjectTouch(1, TouchPhase::Began, p);
    test.World().RunFrame();
    TouchInput::InjectTouch(0, TouchPhase::Ended, p);
    test.World().RunFrame();
    TouchInput::InjectTouch(1, TouchPhase::Ended, p);
    test.World().RunFrames(2);
    EXPECT_EQ(counter->hits, 1);
    Tap(p);
    EXPECT_EQ(counter->hits, 2);
}

// The control fills the whole screen, so the tap in the middle lies over both it and the marker.
// Interactable controls keep the tap; a disabled button or a plain image lets it through.
TEST_F(TapRoutingTest, TapStartingOnAnInteractableControlStaysWithTheInterface) {
    MakeController();
    MakeMarker("Marker", Vector3(0), 0.5f, 0.0f);
    SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    using Make = std::function<void(SceneObject*)>;
    const struct {
        const char* name;
        Make make;
        int markerHits;
    } cases[] = {
        {"button", [](SceneObject* o) { o->AddComponent<Engine::UI::Button>(); }, 0},
        {"toggle", [](SceneObject* o) { o->AddComponent<Engine::UI::Toggle>(); }, 0},
        {"slider", [](SceneObject* o) { o->AddComponent<Engine::UI::Slider>(); }, 0},
        {"drop-down", [](SceneObject* o) { o->AddComponent<Engine::UI::Dropdown>(); }, 0},
        {"disabled button", [](SceneObject* o) { o->AddComponent<Engine::UI::Button>()->interactable = false; }, 1},
        {"plain image", [](SceneObject*) {}, 1},
    };
    for (const auto& c : cases) {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        SceneObject* control = SceneObject::Create("Control");
        control->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rect = control->AddComponent<Engine::UI::RectTransform>();
        // Anchors from 0 to 1 with a zero size delta stretch the rectangle over its whole parent.
        rect->SetAnchors(Vector2(0), Vector2(1));
        rect->SetSizeDelta(Vector2(0));
        SceneObject* face = SceneObject::Create("Face");  // the hit graphic sits below the control
        face->GetTransform().SetParent(&control->GetTransform(), false);
        auto* faceRect = face->AddComponent<Engine::UI::RectTransform>();
        faceRect->SetAnchors(Vector2(0), Vector2(1));
        faceRect->SetSizeDelta(Vector2(0));
        face->AddComponent<Engine::UI::Image>();
        c.make(control);

        counter->hits = 0;
        Tap(Vector3(0));
        EXPECT_EQ(counter->hits, c.markerHits) << c.name;
        // Removed at once, as a canvas left behind would cover the marker in the next case.
        test.World().DestroyImmediate(canvas);
    }
}

// One tap must both turn the bridge a step and publish one event. The drag comes first and ends
// right on the marker, so only its movement tells it from a tap.
TEST_F(TapRoutingTest, TemplatesTurnTheBridgeOnATapAtItsMarker) {
    camera->GetTransform().SetPosition(Vector3(0, 14, -12));
    camera->GetTransform().SetEuler(Vector3(50, 0, 0));
    int activated = 0;
    auto subscription =
        bus->Subscribe<OnMovingPlatformActivated>([&activated](const OnMovingPlatformActivated&) { ++activated; });
    Engine::Instantiate(Engine::TemplateRef("prefabs/UI/InputController"), Vector3(0), Engine::Quaternion(1, 0, 0, 0));
    SceneObject* bridgeObject = Engine::Instantiate(Engine::TemplateRef("prefabs/Environment/RotatingBridge"),
                                                    Vector3(1, 0, 2), Engine::Quaternion(1, 0, 0, 0));
    auto* bridge = bridgeObject->GetComponent<RotatingPlatform>();
    ASSERT_NE(bridge, nullptr);
    test.World().RunFrame();

    // A drag across the marker is a swipe, not a tap.
    const Vector2 marker = Pixel(Vector3(1, 0.3f, 2));
    TouchInput::InjectDrag(marker - Vector2(40, 0), marker, 4);
    test.World().RunFrames(8);
    EXPECT_EQ(bridge->CurrentAngleIndex(), 0);

    Tap(marker);
    EXPECT_EQ(bridge->CurrentAngleIndex(), 1);
    EXPECT_EQ(activated, 1);
    // The callback writes to a local variable while the bus lives on in the fixture, so it is
    // detached before that variable goes away.
    subscription->Unsubscribe();
}

// The key toggles the hand, and 30 frames give the fade time to reach its end value.
TEST_F(TapRoutingTest, HandFollowsTheMouseAndFadesWithC) {
    Engine::Instantiate(Engine::TemplateRef("prefabs/UI/InputController"), Vector3(0), Engine::Quaternion(1, 0, 0, 0));
    FingerMousePointer* hand = ObjectTracker::GetAny<FingerMousePointer>();
    ASSERT_NE(hand, nullptr);
    auto* group = hand->Owner()->GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(hand->IsVisible());
    EXPECT_EQ(group->alpha, 0.0f);

    Engine::Input::InjectKeyPress(Engine::KeyCode::C);
    test.World().RunFrames(30);
    EXPECT_TRUE(hand->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    TouchInput::InjectMousePosition(Vector2(120, 300));
    TouchInput::InjectMouseButton(0, true);
    test.World().RunFrames(2);
    SceneObject* finger = nullptr;
    SceneObject* idle = nullptr;
    SceneObject* pressed = nullptr;
    // Takes the first child, if there is one, and stops; without children the finger stays null
    // and the assertion below reports it.
    for (auto* t = &hand->GetTransform(); t->ChildCount() > 0;) {
        t = t->Child(0);
        finger = t->Owner();
        break;
    }
    ASSERT_NE(finger, nullptr);
    // A child not named Idle is taken as the pressed picture, so the hand is expected to have just
    // these two.
    for (int i = 0; i < finger->GetTransform().ChildCount(); ++i) {
        SceneObject* o = finger->GetTransform().Child(i)->Owner();
        (o->Name() == "Idle" ? idle : pressed) = o;
    }
    ASSERT_TRUE(idle && pressed);
    EXPECT_TRUE(pressed->IsActiveSelf());
    EXPECT_FALSE(idle->IsActiveSelf());
    // The finger's position equals the mouse pixel, with no conversion in between.
    const Vector3 at = finger->GetTransform().Position();
    EXPECT_NEAR(at.x, 120.0f, 0.01f);
    EXPECT_NEAR(at.y, 300.0f, 0.01f);

    TouchInput::InjectMouseButton(0, false);
    Engine::Input::InjectKeyPress(Engine::KeyCode::C);
    test.World().RunFrames(30);
    EXPECT_FALSE(hand->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // Letting go of the button brings the idle picture back even though the hand has faded out.
    EXPECT_TRUE(idle->IsActiveSelf());
}

}  // namespace
