/*
 * Drives BackButton and its listener through simulated Escape presses and checks who receives each
 * press. A fixture stacks two back buttons, binds the upper one to an interface button, and counts
 * clicks on all three receivers, so a single press shows both who took it and who did not. The
 * parameterised cases break one condition of the attached button each and expect the press to move
 * on. The last test skips the fixture and builds its panel from scene text, to prove that a
 * handler bound in data runs too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Handle.h"
#include "Engine/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/World.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/BackButton.h"
#include "Modules/Utility/BackButtonListener.h"
#include "support/TestWorld.h"

namespace Game {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::UI::Button;

// A back button with an attached interface button, the panel on top, and one behind it
// that takes the press whenever the top one declines.
class AttachedButtonTest : public ::testing::Test {
public:
    // The listener service has to exist before the two back buttons are added, and the clock has
    // to be past the opening second before a test presses anything.
    void SetUp() override {
        world.SetFixedFrameTime(0.1);
        SceneObject* listenerObject = SceneObject::Create("TImplementation");
        world.KeepAcrossLoads(listenerObject);
        Services::Set<BackButtonListener>(Engine::SharedFrom(listenerObject->AddComponent<BackButtonListener>()));
        // Twelve frames of 0.1 s give 1.2 s.
        world.RunFrames(12);  // past the first second of real time

        // Added before the button on Top; nothing else in the fixture ranks the two, so the order
        // of creation is what puts this one behind.
        behind = SceneObject::Create("Behind")->AddComponent<BackButton>();
        behind->onClicked().AddListener([this] { ++behindClicks; });

        SceneObject* top = SceneObject::Create("Top");
        top->AddComponent<Engine::UI::RectTransform>();
        graphic = top->AddComponent<Engine::UI::Image>();
        button = top->AddComponent<Button>();
        button->targetGraphic = graphic;
        button->onClick.AddListener([this] { ++buttonClicks; });
        back = top->AddComponent<BackButton>();
        back->onClicked().AddListener([this] { ++backEventClicks; });
        back->SetAttachToUiButton(button);
    }
    // The service registry is static and outlives the fixture, so the listener is dropped here,
    // while the world member still exists.
    void TearDown() override { Services::Set<BackButtonListener>(nullptr); }

    void PressBack() {
        // The key is injected first so that the frame run next can see it.
        Engine::Input::InjectKeyPress(Engine::KeyCode::Escape);
        world.RunFrame();
    }

    // Declared before the handles, so it is destroyed after them.
    Engine::World world;
    Handle<BackButton> behind;
    Handle<BackButton> back;
    Handle<Button> button;
    Handle<Engine::UI::Image> graphic;
    int behindClicks = 0;
    int buttonClicks = 0;
    int backEventClicks = 0;
};

TEST_F(AttachedButtonTest, AReadyAttachedButtonIsClickedInsteadOfTheEvent) {
    PressBack();
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(backEventClicks, 0);
    EXPECT_EQ(behindClicks, 0);
}

struct Spoiler {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; they reach the
    // button and graphic through the fixture's public members.
    void (*spoil)(AttachedButtonTest&);
};

class AttachedButtonDeclines : public AttachedButtonTest, public ::testing::WithParamInterface<Spoiler> {};

TEST_P(AttachedButtonDeclines, AndThePressGoesToTheNextButton) {
    GetParam().spoil(*this);
    // Gives the change a frame to take effect, which matters for the graphic handed to
    // world.Destroy.
    world.RunFrame();

    // A false result means declined. The direct call checks the answer itself, and the press after
    // it checks that the listener acts on it.
    EXPECT_FALSE(back->OnBackButtonPressed());
    PressBack();
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(backEventClicks, 0) << "the event stands in only when nothing is attached";
    EXPECT_EQ(behindClicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Spoilers, AttachedButtonDeclines,
    ::testing::Values(
        Spoiler{"Disabled", [](AttachedButtonTest& t) { t.button->SetEnabled(false); }},
        Spoiler{"NotInteractable", [](AttachedButtonTest& t) { t.button->interactable = false; }},
        Spoiler{"CanvasGroupBlocks",
                [](AttachedButtonTest& t) {
                    t.button->Owner()->AddComponent<Engine::UI::CanvasGroup>()->interactable = false;
                }},
        Spoiler{"NoTargetGraphic", [](AttachedButtonTest& t) { t.button->targetGraphic = nullptr; }},
        Spoiler{"TargetGraphicDestroyed", [](AttachedButtonTest& t) { t.world.Destroy(t.graphic.Get()); }},
        Spoiler{"NotARaycastTarget", [](AttachedButtonTest& t) { t.graphic->raycastTarget = false; }}),
    [](const ::testing::TestParamInfo<Spoiler>& info) { return std::string(info.param.name); });

// The hidden button borrows the graphic on Top, which stays active and hittable, so only the
// button's own object is inactive and the click still arrives.
TEST_F(AttachedButtonTest, OnlyTheAttachedButtonsOwnFlagCountsNotItsObjectsActivity) {
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    elsewhere->AddComponent<Engine::UI::RectTransform>();
    Handle<Button> hidden = elsewhere->AddComponent<Button>();
    hidden->targetGraphic = graphic;
    int hiddenClicks = 0;
    hidden->onClick.AddListener([&] { ++hiddenClicks; });
    back->SetAttachToUiButton(hidden);
    elsewhere->SetActive(false);

    PressBack();
    EXPECT_EQ(hiddenClicks, 1);
    EXPECT_EQ(behindClicks, 0);
}

// A dead button counts as nothing attached, so the back button runs its own event and keeps the
// press, unlike the declining cases above.
TEST_F(AttachedButtonTest, ADestroyedAttachedButtonFallsBackToTheEvent) {
    world.Destroy(button.Get());
    world.RunFrame();
    PressBack();
    EXPECT_EQ(backEventClicks, 1);
    EXPECT_EQ(behindClicks, 0);
}

}  // namespace
}  // namespace Game

TEST(BackButtonScene, DesignerBoundEventRunsFromSceneData) {
    TestSupport::TestWorld test;
    // Types are registered before the scene is built, because the text names its component only by
    // the string Game.BackButton.
    Game::RegisterGameTypes();
    Game::Preloading::CreateComponentService<Game::BackButtonListener>();
    auto data = Engine::SceneData::FromText("inline.json", R"({"objects": [
        {"id": "panel", "name": "Panel", "components": [
            {"type": "Game.BackButton", "fields": {"m_onClickedEvent": [
                {"target": {"$ref": "panel"}, "method": "SetActive", "argument": false}]}}]}]})");
    auto objects = Engine::SceneLoader::Build(*data);
    ASSERT_EQ(objects.size(), 1u);
    Engine::Handle<Engine::SceneObject> panel = objects[0];
    test.World().RunFrames(70);  // past the first second, which swallows presses
    Engine::Input::InjectKeyPress(Engine::KeyCode::Escape);
    test.World().RunFrames(2);
    // The data binds SetActive with false to the panel itself, so an inactive panel proves the
    // reference, method and argument were all resolved.
    EXPECT_FALSE(panel->IsActiveSelf());
    Game::Services::Set<Game::BackButtonListener>(nullptr);
}
