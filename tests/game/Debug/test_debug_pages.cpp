// The game's debug pages and aids: offline time, the throttle, invisible UI, the console and overlay.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/ProcessMemory.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/World.h"
#include "Game/Debug/FramesSlowdown.h"
#include "Game/Debug/GameProgressDebugMenu.h"
#include "Game/Debug/InvisibleUI.h"
#include "Game/Debug/LogConsole.h"
#include "Game/Debug/PerformanceOverlay.h"
#include "Game/GameProgress/GameProgressSaver.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/UDM/UI/DefaultButton.h"
#include "Modules/UDM/UI/DefaultFloatSlider.h"
#include "Modules/UDM/UI/MenuSection.h"
#include "support/DebugMenuFixture.h"

using namespace Game;

// Every case but 2.5 has a whole result. 10^2.5 is 316.23 and must come out as 316, while 1, 3 and
// 6 must give exactly 10, 1000 and 1000000, so a power that lands a hair below the whole number
// must not lose a second.
TEST(DebugOfflineTime, TenToTheExponentRoundedToWholeSeconds) {
    struct Case {
        float exponent;
        int seconds;
    };
    for (const Case& c : {Case{1, 10}, Case{2.5f, 316}, Case{3, 1000}, Case{6, 1000000}})
        EXPECT_EQ(GameProgressDebugMenu::OfflineSeconds(c.exponent), c.seconds) << c.exponent;
}

// The expected values follow ten million times the tangent of a quarter turn scaled by the
// position. At 0.5 the tangent is 1, which gives 10,000,000; at 0.99 it is about 63.66, which
// gives 6.366e8. The tolerances absorb float error in the tangent.
TEST(DebugThrottle, SliderPositionToIterations) {
    EXPECT_EQ(FramesSlowdown::FramesForSlider(0.0f), 0);
    EXPECT_NEAR(FramesSlowdown::FramesForSlider(0.5f), 10000000, 2);
    EXPECT_NEAR(FramesSlowdown::FramesForSlider(0.99f), 6.366e8, 0.01e8);
    // The smallest move off zero must already slow the frame: the tangent at 1e-6 is about
    // 1.57e-6, so the product is near 15 and not rounded down to none.
    EXPECT_GE(FramesSlowdown::FramesForSlider(1e-6f), 1);
    // Here the tangent is about 63,662, so the product is near 6.4e11 against an int limit of
    // about 2.1e9; the result has to be clamped before it is converted.
    EXPECT_EQ(FramesSlowdown::FramesForSlider(0.99999f), INT_MAX);  // would overflow an int
    EXPECT_EQ(FramesSlowdown::FramesForSlider(1.0f), 0);            // the float tangent is negative there
}

// The refresh rate is a ratio, so {120, 1} means 120 Hz. A 120 Hz display gives a slider top of
// 120, while 50 Hz is raised to the floor of 60. The display info is global, so the value read at
// the start is put back at the end.
TEST(DebugFrameRate, SliderTopIsTheDisplayRateButAtLeast60) {
    const Engine::DisplayInfo kept = Engine::Screen::CurrentResolution();
    for (auto [hz, top] : {std::pair{120u, 120}, std::pair{50u, 60}}) {
        Engine::DisplayInfo info = kept;
        info.refresh = {hz, 1};
        Engine::Screen::SetCurrentResolution(info);
        EXPECT_EQ(PlayerProgressDebugMenu::MaxTargetFrameRate(), top) << hz;
    }
    Engine::Screen::SetCurrentResolution(kept);
}

// The size is three and a half times 1024 * 1024 bytes, which pins both the unit and the single
// decimal; 59.94 is shown as 59.9. The resident size of the test process varies, so it is checked
// against a low floor only.
TEST(DebugOverlayText, FramesAndMemory) {
    EXPECT_EQ(PerformanceOverlay::Describe(59.94f, 3 * 1024 * 1024 + 512 * 1024), "FPS: 59.9\nMemory: 3.5 MB");
    EXPECT_GT(Engine::ProcessMemory::ResidentBytes(), 1024u * 1024u);
}

// Fixture for the pages and aids that need a world. Each test starts with no storage service, an
// empty object tracker and a clock that stands still, so times written to a record can be compared
// exactly.
class DebugPages : public TestSupport::DebugMenuFixture {
protected:
    void SetUp() override {
        DebugMenuFixture::SetUp();
        Services::Set<IStorage>(nullptr);
        ObjectTracker::Clear();
        // The clock counts milliseconds while the record holds seconds: this start is
        // 1'700'000'000 seconds, the number the tests subtract from.
        m_clock = std::make_shared<Engine::ManualUtcClock>(1'700'000'000'000);
        Engine::Utc::SetClock(m_clock);
    }
    // The clock, time scale, invisible switch and services are shared by the whole process, so a
    // value left behind would change later tests. The tracker is cleared after the base teardown,
    // so that whatever that step leaves in it goes too.
    void TearDown() override {
        Engine::Utc::SetClock(nullptr);
        Engine::Time::SetTimeScale(1.0f);
        InvisibleUI::SetInvisible(false);
        Services::Set<IStorage>(nullptr);
        DebugMenuFixture::TearDown();
        ObjectTracker::Clear();
    }
    // Builds the page in an open section.
    UDM::UI::MenuSection& Build(UDM::ADebugMenu& page) {
        UDM::UI::MenuSection& section = RootSection();
        auto container = ContainerOver(section);
        page.Construct(container);
        // The page gets two frames after its construction before a test searches the section for
        // controls or presses them.
        World().RunFrames(2);
        return section;
    }
    // Returns the first button whose shown title matches exactly. A title that is not found throws
    // with that title as its message, so the test fails with the name of the missing button and no
    // null is dereferenced.
    static UDM::UI::DefaultButton& ButtonTitled(UDM::UI::MenuSection& section, const std::string& title) {
        std::vector<UDM::UI::DefaultButton*> buttons;
        section.Owner()->GetComponentsInChildren(buttons);
        for (auto* b : buttons)
            if (b->ShownTitle() == title) return *b;
        throw std::invalid_argument(title);
    }
    std::shared_ptr<Engine::ManualUtcClock> m_clock;
};

TEST_F(DebugPages, ProgressPageEditsTheLiveRecord) {
    // SetUp removed the storage service, and this call puts the game's own in place; without it
    // the next line would have no storage to ask.
    Preloading::BeforeSceneLoad();
    auto record = Services::Get<IStorage>()->GetRef<GameProgressData>();
    record->levelNumber = 0;
    record->levelCurrency = 40;
    // Five seconds before the fixed clock, so a reset that stamped the present time would show up
    // as 1'700'000'000 in the last check.
    record->timestampSeconds = 1'700'000'000 - 5;
    GameProgressDebugMenu page;
    UDM::UI::MenuSection& section = Build(page);
    // Stepping back from level 0 must stay at 0 and not go to -1.
    ButtonTitled(section, "<<<").OnButtonClicked();
    EXPECT_EQ(record->levelNumber, 0);
    ButtonTitled(section, ">>>").OnButtonClicked();
    EXPECT_EQ(record->levelNumber, 1);
    ButtonTitled(section, "RESET").OnButtonClicked();
    EXPECT_EQ(record->levelCurrency, 0);
    EXPECT_EQ(record->timestampSeconds, 1'700'000'000 - 5);
}

TEST_F(DebugPages, ImitatedOfflineIncomeMovesTheTimeBackAndStopsTheSavers) {
    Preloading::BeforeSceneLoad();
    auto record = Services::Get<IStorage>()->GetRef<GameProgressData>();
    auto* saver = Engine::SceneObject::Create("Saver")->AddComponent<GameProgressSaver>();
    GameProgressDebugMenu page;
    Build(page);
    // The stamp must land ten seconds before the clock, at 1'699'999'990. The saver must end up
    // disabled because a saver writes the present time into the record when it saves, which would
    // undo the shift.
    page.ImitateOfflineIncome();
    EXPECT_EQ(record->timestampSeconds, 1'700'000'000 - 10);
    EXPECT_FALSE(saver->IsEnabled());
}

TEST_F(DebugPages, GeneralPageLeavesTimeAloneUntilTheUserMovesASlider) {
    // Both values lie outside what the sliders can show. Building the page and running frames must
    // not write a clamped slider position back into the engine.
    Engine::Time::SetTimeScale(0.1f);  // below the slider's range
    Engine::Time::SetTargetFrameRate(INT_MIN);
    PlayerProgressDebugMenu page;
    UDM::UI::MenuSection& section = Build(page);
    World().RunFrames(3);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.1f);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), INT_MIN);

    std::vector<UDM::UI::DefaultFloatSlider*> sliders;
    section.Owner()->GetComponentsInChildren(sliders);
    // The sliders are told apart by position alone, throttle first and time scale second, so the
    // count is asserted before they are indexed.
    ASSERT_EQ(sliders.size(), 2u);
    sliders[1]->OnSliderValueChanged(0.6f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.6f);
    sliders[0]->OnSliderValueChanged(0.5f);
    EXPECT_NEAR(FramesSlowdown::Instance().frames, 10000000, 2);
    // The fixture's teardown restores the time scale but not the target frame rate, so the test
    // replaces INT_MIN itself.
    Engine::Time::SetTargetFrameRate(60);
}

TEST_F(DebugPages, FramesSlowdownIsOnePersistentObject) {
    FramesSlowdown& first = FramesSlowdown::Instance();
    EXPECT_EQ(first.Owner()->Name(), "[Debug] Frames Slowdown");
    EXPECT_EQ(&FramesSlowdown::Instance(), &first);
    FramesSlowdown::SetFrames(1000);
    World().RunFrames(2);
    EXPECT_EQ(first.frames, 1000);
    // Living in the persistent scene is what keeps the object, and the count set on it, across
    // scene changes.
    EXPECT_EQ(first.Owner()->OwningScene(), World().PersistentScene());
    // The instance outlives this test's use of it, so the throttle is turned off again.
    FramesSlowdown::SetFrames(0);
}

TEST_F(DebugPages, InvisibleUISwitchReachesActiveElements) {
    auto make = [](const char* name) {
        auto* object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::UI::RectTransform>();
        return object->AddComponent<InvisibleUI>();
    };
    InvisibleUI* shown = make("Shown");
    InvisibleUI* hidden = make("Hidden");
    // Deactivated before the switch is thrown, so the change must pass this element by.
    hidden->Owner()->SetActive(false);
    InvisibleUI* before = make("Before");
    EXPECT_FLOAT_EQ(before->GetSelfCanvasGroup().alpha, 1.0f);  // made while off: unchanged

    InvisibleUI::ToggleInvisible();
    EXPECT_TRUE(InvisibleUI::IsInvisible());
    EXPECT_FLOAT_EQ(shown->GetSelfCanvasGroup().alpha, 0.0f);
    EXPECT_FLOAT_EQ(hidden->GetSelfCanvasGroup().alpha, 1.0f);  // inactive: keeps its opacity
    // An element made while the switch is on must pick up the hidden state by itself, since no
    // further toggle will reach it.
    EXPECT_FLOAT_EQ(make("After")->GetSelfCanvasGroup().alpha, 0.0f);

    InvisibleUI::SetInvisible(false);
    EXPECT_FLOAT_EQ(shown->GetSelfCanvasGroup().alpha, 1.0f);
    // The element's own canvas group is used when it has one.
    EXPECT_EQ(&shown->GetSelfCanvasGroup(), shown->Owner()->GetComponent<Engine::UI::CanvasGroup>());
}

TEST_F(DebugPages, ConsoleShowsTheLatestLinesAndTheOverlayToggles) {
    // Instance() is filled by the components in these two templates, so both must be instantiated
    // before the checks on it below.
    Engine::SceneObject* console = Engine::Instantiate(Engine::TemplateRef(Preloading::kLogConsolePath), Engine::Vector3(0.0f),
                                                       Engine::Quaternion(1, 0, 0, 0));
    Engine::SceneObject* overlay = Engine::Instantiate(Engine::TemplateRef(Preloading::kPerformanceOverlayPath),
                                                       Engine::Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(LogConsole::Instance(), nullptr);
    ASSERT_NE(PerformanceOverlay::Instance(), nullptr);
    // The lines are logged while the console is still hidden: it has to collect them from the
    // moment it exists, not from when it is shown.
    for (int i = 0; i < 50; ++i) Engine::Log::Message("line " + std::to_string(i));
    Engine::Log::Warning("careful");
    EXPECT_FALSE(LogConsole::Instance()->IsShown());
    LogConsole::Instance()->Show();
    // The text is read after a frame has run with the console shown, whereas Clear() below must
    // empty it at once, with no frame between.
    World().RunFrame();
    const std::string text = LogConsole::Instance()->ShownText();
    EXPECT_NE(text.find("line 49"), std::string::npos);
    EXPECT_NE(text.find("careful"), std::string::npos);
    EXPECT_EQ(text.find("line 0\n"), std::string::npos);  // only the latest lines
    LogConsole::Instance()->Clear();
    EXPECT_EQ(LogConsole::Instance()->ShownText(), "");

    EXPECT_FALSE(PerformanceOverlay::Instance()->IsShown());
    PerformanceOverlay::Instance()->Toggle();
    World().RunFrames(40);
    EXPECT_TRUE(PerformanceOverlay::Instance()->IsShown());
    (void)console;
    (void)overlay;
}
