// The debug menu over a level, driven only by taps at screen pixels.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Time.h"
#include "Game/Debug/GameProgressDebugMenu.h"
#include "Game/Debug/InvisibleUI.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Modules/UDM/DebugMenuController.h"
#include "Modules/UDM/UI/DefaultButton.h"
#include "Modules/UDM/UI/DefaultCheckBox.h"
#include "Modules/UDM/UI/DefaultFloatSlider.h"
#include "Modules/UDM/UI/DefaultLabelWithValue.h"
#include "Modules/UDM/UI/MenuSection.h"
#include "support/LevelPlay.h"

namespace {

using UDM::DebugMenuController;

// Searches depth first, an object before its children and children in order. The same callable is
// passed down by reference, so a matcher may keep state between calls; FloatSliderIn counts with
// it. Gives null when nothing matches.
template <class T, class F>
T* FindIn(Engine::SceneObject* root, F&& match) {
    // An inactive object ends its whole branch, so widgets on closed pages are not found.
    if (!root->IsActiveInHierarchy()) return nullptr;
    if (T* c = root->GetComponent<T>(); c && match(*c)) return c;
    Engine::Transform& t = root->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (T* found = FindIn<T>(t.Child(i)->Owner(), match)) return found;
    return nullptr;
}

// Uses the text found on the widget's object or below it. A widget without one gives an empty
// string, so comparing titles never touches a null pointer.
std::string TitleOf(Engine::Component& widget) {
    auto* text = widget.Owner()->GetComponentInChildren<Engine::UI::Text>();
    return text ? text->GetText() : std::string();
}

// Plays a level with a clock set by hand and finds widgets by the text they show. The lookups
// throw when nothing fits, so a test stops at the missing widget instead of following a null
// pointer.
class DebugMenuPlay : public TestSupport::LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        // The clock counts in milliseconds, while the progress record keeps seconds. Setting it by
        // hand lets the test compare the record's stamp exactly.
        m_clock = std::make_shared<Engine::ManualUtcClock>(1'800'000'000'000);
        Engine::Utc::SetClock(m_clock);
    }
    void TearDown() override {
        // Clock and time scale are global and outlive the test, which ends with the game at half
        // speed, so both are put back here.
        Engine::Utc::SetClock(nullptr);
        Engine::Time::SetTimeScale(1.0f);
        LevelPlay::TearDown();
    }

    DebugMenuController& Menu() {
        if (DebugMenuController::All().empty()) throw std::logic_error("no debug menu");
        return *DebugMenuController::All().front();
    }
    Engine::SceneObject* Panel() { return Menu().SelectionSection(); }
    // The pages under subSections stand in the same order as Menus(), so the index of a name in
    // one is the child index in the other. Hidden pages are returned as well, which lets a test
    // check that a page is closed.
    Engine::SceneObject* Page(const std::string& name) {
        auto& menus = Menu().Menus();
        auto* section = Panel()->GetComponent<UDM::UI::MenuSection>();
        for (size_t i = 0; i < menus.size(); ++i)
            if (menus[i]->Name() == name)
                return section->subSections->Owner()->GetTransform().Child(static_cast<int>(i))->Owner();
        throw std::invalid_argument(name);
    }
    // Page headers are check boxes in the selection panel, matched by their title; tapping one
    // opens its page.
    Engine::SceneObject* Header(const std::string& title) {
        auto* header = FindIn<UDM::UI::DefaultCheckBox>(Panel(), [&](auto& box) { return TitleOf(box) == title; });
        if (!header) throw std::invalid_argument(title);
        return header->Owner();
    }
    Engine::SceneObject* ButtonIn(Engine::SceneObject* page, const std::string& title) {
        auto* button = FindIn<UDM::UI::DefaultButton>(page, [&](auto& b) { return b.ShownTitle() == title; });
        if (!button) throw std::invalid_argument(title);
        return button->Owner();
    }
    // The matcher notes each key it passes, so a failed lookup lists the labels that were visible.
    std::string ValueOf(Engine::SceneObject* page, const std::string& key) {
        std::string keys;
        auto* label = FindIn<UDM::UI::DefaultLabelWithValue>(page, [&](auto& l) {
            keys += "|" + l.keyText->GetText();
            return l.keyText->GetText() == key;
        });
        if (!label) throw std::invalid_argument(key + " not among " + keys);
        return label->valueText->GetText();
    }
    // The pixel of a slider's value, on its control's track.
    Engine::Vector2 SliderPixel(UDM::UI::DefaultFloatSlider& slider, float value) {
        auto* control = slider.Owner()->GetComponentInChildren<Engine::UI::Slider>();
        // The layout is brought up to date first, or the corners could still be those from before
        // the page opened.
        Engine::UI::Canvas::RootCanvasOf(control->Owner())->UpdateCanvas();
        const auto corners = control->Owner()->GetComponent<Engine::UI::RectTransform>()->WorldCorners();
        // The value's share of the range becomes the same share of the width: on a range of 0 to
        // 4, the value 3 gives t = 0.75. Corner 0 is the lower left and corner 2 the upper right,
        // and the height is taken at the middle.
        const float t = (value - slider.Min()) / (slider.Max() - slider.Min());
        return {corners[0].x + (corners[2].x - corners[0].x) * t, (corners[0].y + corners[2].y) * 0.5f};
    }
    // The index counts from zero over the active sliders in search order. For index 1 the first
    // slider compares 0 and fails, the second compares 1 and ends the search.
    UDM::UI::DefaultFloatSlider& FloatSliderIn(Engine::SceneObject* page, int index) {
        int seen = 0;
        auto* slider = FindIn<UDM::UI::DefaultFloatSlider>(page, [&](auto&) { return seen++ == index; });
        if (!slider) throw std::invalid_argument("slider");
        return *slider;
    }

    std::shared_ptr<Engine::ManualUtcClock> m_clock;
};

}  // namespace

// One continuous session: each part starts from the pages, record and scene that the part before
// left behind, so the order of the steps matters.
TEST_F(DebugMenuPlay, ProgressAndGeneralPagesWorkThroughTaps) {
    Open("Level2", 2, 1.0 / 60.0);
    DebugMenuController& menu = Menu();
    Engine::SceneObject* button = menu.DebugButton();
    ASSERT_NE(button->GetComponent<Game::InvisibleUI>(), nullptr);
    const Engine::Vector2 buttonPixel = UiPixel(button);
    // Its pivot, at the bottom + 0.75 of its height, sits at three quarters of the screen.
    const auto corners = button->GetComponent<Engine::UI::RectTransform>()->WorldCorners();
    EXPECT_NEAR(corners[0].y + 0.75f * (corners[2].y - corners[0].y), 0.75f * Engine::Screen::Height(), 0.5f);
    EXPECT_FALSE(menu.IsDebugMenuShown());
    TapAt(buttonPixel, 4);
    ASSERT_TRUE(menu.IsDebugMenuShown());

    // "Game Progress": the level label follows ">>>".
    TapAt(UiPixel(Header("Game Progress")), 4);
    Engine::SceneObject* progress = Page("Game Progress");
    ASSERT_TRUE(progress->IsActiveSelf());
    // A live reference to the stored record. Later checks read it again after taps, and even after
    // the relaunch, without fetching it anew.
    auto record = Game::Services::Get<Game::IStorage>()->GetRef<Game::GameProgressData>();
    const int level = record->levelNumber;
    EXPECT_EQ(ValueOf(progress, "Level number:"), std::to_string(level));
    TapAt(UiPixel(ButtonIn(progress, ">>>")), 4);
    EXPECT_EQ(record->levelNumber, level + 1);
    EXPECT_EQ(ValueOf(progress, "Level number:"), std::to_string(level + 1));

    // The exponent slider at 3: "Imitate offline income" moves the record 1000 s back and relaunches.
    auto& exponent = FloatSliderIn(progress, 0);
    // The slider holds a power of ten, so 3 stands for 1000 seconds, the amount by which the stamp
    // is later moved back.
    TapAt(SliderPixel(exponent, 3.0f), 4);
    EXPECT_EQ(ValueOf(progress, "Fake offline time:"), "1000");
    // Remembered to tell the reopened level's controller from this one. After the relaunch just
    // the address is compared, as the object itself may be gone.
    auto* controller = Game::ObjectTracker::GetAny<Game::GameplaySceneController>();
    TapAt(UiPixel(ButtonIn(progress, "Imitate offline income")), 3);
    EXPECT_EQ(record->timestampSeconds, m_clock->NowMs() / 1000 - 1000);
    EXPECT_FALSE(menu.IsDebugMenuShown());
    bool sawStartUp = false;
    Game::GameplaySceneController* reopened = nullptr;
    // A controller counts as reopened once StartUpScene has been active and the address differs
    // from the old one, so the level still on screen can't satisfy the loop. The limit of 400
    // frames turns a relaunch that never finishes into a failure.
    for (int i = 0; i < 400 && !reopened; ++i) {
        World().RunFrame();
        if (Engine::SceneManager::ActiveScene() && Engine::SceneManager::ActiveScene()->Name() == "StartUpScene")
            sawStartUp = true;
        auto* now = Game::ObjectTracker::GetAny<Game::GameplaySceneController>();
        if (sawStartUp && now && now != controller) reopened = now;
    }
    EXPECT_TRUE(sawStartUp);
    ASSERT_NE(reopened, nullptr);
    // Until the transition's cover is gone.
    World().RunFrames(180);

    // The menu came through the reload with its page still open: "RESET".
    TapAt(UiPixel(menu.DebugButton()), 4);
    ASSERT_TRUE(menu.IsDebugMenuShown());
    // Taken just before the reset, which must clear the level and its currency but leave the time
    // stamp alone.
    const auto stamp = record->timestampSeconds;
    TapAt(UiPixel(ButtonIn(progress, "RESET")), 4);
    EXPECT_EQ(record->levelNumber, 0);
    EXPECT_EQ(record->levelCurrency, 0);
    EXPECT_EQ(record->timestampSeconds, stamp);

    // "[Debug] General": the game's time scale follows its slider, and only the user's move.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    TapAt(UiPixel(Header("[Debug] General")), 4);
    Engine::SceneObject* general = Page("[Debug] General");
    ASSERT_TRUE(general->IsActiveSelf());
    EXPECT_FALSE(progress->IsActiveSelf());
    // Opening the page must not write the slider's value into the game.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    auto& timeScale = FloatSliderIn(general, 1);
    TapAt(SliderPixel(timeScale, 0.5f), 4);
    // The value passes through a pixel position and back, so it is compared with a tolerance.
    EXPECT_NEAR(Engine::Time::TimeScale(), 0.5f, 1e-4f);

    // The button that opened the menu also closes it.
    TapAt(UiPixel(menu.DebugButton()), 4);
    EXPECT_FALSE(menu.IsDebugMenuShown());
}
