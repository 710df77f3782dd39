// Debug menu widgets: sliders, check boxes, labels, drop-downs and per-item block lists.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/World.h"
#include "Modules/UDM/UI/DefaultCheckBox.h"
#include "Modules/UDM/UI/DefaultFloatSlider.h"
#include "Modules/UDM/UI/DefaultIntSlider.h"
#include "Modules/UDM/UI/DefaultLabel.h"
#include "Modules/UDM/UI/DefaultShowForEach.h"
#include "support/DebugMenuFixture.h"

using namespace UDM::UI;

enum class Fruit { Apple, Banana, Cherry };
// An explicit specialisation has to be visible before the first use of Dropdown<Fruit>
// instantiates the general template. The order of the pairs matters as well: it gives the option
// indexes, so Banana is option 1 and Cherry option 2 in the enum test below.
template <>
struct UDM::UI::EnumValues<Fruit> {
    static constexpr std::array<std::pair<Fruit, std::string_view>, 3> kValues{
        {{Fruit::Apple, "Apple"}, {Fruit::Banana, "Banana"}, {Fruit::Cherry, "Cherry"}}};
};

namespace {

// The container's builder calls return an interface, while the tests need the concrete widget.
// Casting to a reference makes a wrong type throw std::bad_cast, so the test fails at the cast
// instead of going on with a bad object.
template <class C, class I>
C& As(I& widget) {
    return dynamic_cast<C&>(widget);
}

// Gives the raw control under the widget. Calling SetValue on it stands for the user dragging the
// slider, as opposed to a change of the source. The widget must have a Slider beneath it, since
// the result is dereferenced unchecked.
Engine::UI::Slider& ControlOf(Engine::Component& widget) {
    return *widget.Owner()->GetComponentInChildren<Engine::UI::Slider>();
}

std::string ValueTextOf(Engine::Component& widget, const std::string& child) {
    Engine::Transform& t = widget.Owner()->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (t.Child(i)->Owner()->Name() == child) return t.Child(i)->Owner()->GetComponent<Engine::UI::Text>()->GetText();
    return "<none>";
}

}  // namespace

using DebugWidgets = TestSupport::DebugMenuFixture;

// 0.125, 0.375 and 2.5 are exact in binary, so they are true ties: 0.125 goes down to 0.12 because
// 2 is even, 0.375 goes up to 0.38 because 8 is even. The 1.0 case also fixes that trailing zeros
// are dropped.
TEST(DebugSliderText, RoundsHalvesToEven) {
    struct Case {
        float value;
        int digits;
        const char* text;
    };
    for (const Case& c : {Case{0.3333f, 2, "0.33"}, Case{0.125f, 2, "0.12"}, Case{0.375f, 2, "0.38"}, Case{1.0f, 2, "1"},
                          Case{2.5f, 0, "2"}, Case{0.15f, 1, "0.2"} /* 0.15f is just above 0.15 */})
        EXPECT_EQ(DefaultFloatSlider::FormatValue(c.value, c.digits), c.text) << c.value << " at " << c.digits;
}

TEST_F(DebugWidgets, FloatSliderClampsItsStartWithoutCallback) {
    auto container = Container();
    int calls = 0;
    // The start value 5 lies above the range 0 to 1, so the control must settle at 1 and show "1".
    // That correction comes from the widget and not from the user, hence the count of zero calls.
    auto& slider = As<DefaultFloatSlider>(container.FloatSlider(5.0f).MinMax(0, 1).OnValueChanged([&](float) { ++calls; }));
    // Bounds given in the wrong order are swapped: MinMax(1, 0) must read back as a minimum of 0
    // and a maximum of 1.
    auto& reversed = As<DefaultFloatSlider>(container.FloatSlider(0.5f).MinMax(1, 0));
    World().RunFrames(2);
    EXPECT_FLOAT_EQ(ControlOf(slider).Value(), 1.0f);
    EXPECT_EQ(ValueTextOf(slider, "Value"), "1");
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(reversed.Min(), 0.0f);
    EXPECT_FLOAT_EQ(reversed.Max(), 1.0f);
}

TEST_F(DebugWidgets, FloatSliderReportsOnlyRealUserChanges) {
    auto container = Container();
    std::vector<float> calls;
    auto& slider = As<DefaultFloatSlider>(container.FloatSlider(0.5f).OnValueChanged([&](float v) { calls.push_back(v); }));
    World().RunFrame();
    // As a float this value is two steps above 0.5, so an exact comparison would count it as a
    // change. The expectation holds only while the widget compares with a tolerance.
    ControlOf(slider).SetValue(0.5000001f);  // approximately equal: no change
    EXPECT_TRUE(calls.empty());
    ControlOf(slider).SetValue(0.25f);
    EXPECT_EQ(calls, std::vector<float>{0.25f});
    // Further frames must not report 0.25 again; the callback belongs to the change, not to the
    // per-frame refresh.
    World().RunFrames(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DebugWidgets, GetterSliderShowsTheSourceClampedAndCallsOnlyForTheUser) {
    auto container = Container();
    float source = 7.0f;
    std::vector<float> calls;
    // The callback writes the user's value back to the source. The getter is read again on later
    // frames, so after the drag to 0.8 it has to return 0.8 too for slider and source to agree.
    auto& slider = As<DefaultFloatSlider>(container.FloatSlider([&] { return source; }).MinMax(0, 1).OnValueChanged([&](float v) {
        calls.push_back(v);
        source = v;
    }));
    World().RunFrames(3);
    // Out of range: shown clamped, the source is left alone.
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(source, 7.0f);
    EXPECT_FLOAT_EQ(ControlOf(slider).Value(), 1.0f);
    source = 0.4f;
    World().RunFrame();
    EXPECT_FLOAT_EQ(ControlOf(slider).Value(), 0.4f);
    EXPECT_TRUE(calls.empty());
    ControlOf(slider).SetValue(0.8f);
    EXPECT_EQ(calls, std::vector<float>{0.8f});
    // This frame reads 0.8 back through the getter. The count stays at one, which shows that a
    // refresh with the value the user has just set is not taken for a second change.
    World().RunFrame();
    EXPECT_FLOAT_EQ(source, 0.8f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DebugWidgets, IntSliderTruncatesTheControlValue) {
    auto container = Container();
    std::vector<int> calls;
    auto& slider = As<DefaultIntSlider>(container.IntSlider(10).MinMax(0, 120).OnValueChanged([&](int v) { calls.push_back(v); }));
    World().RunFrame();
    // With whole numbers off the control can hold 59.9, so the widget's own conversion decides the
    // result: truncation gives 59 where rounding would give 60.
    ControlOf(slider).wholeNumbers = false;
    ControlOf(slider).SetValue(59.9f);
    EXPECT_EQ(calls, std::vector<int>{59});
    World().RunFrame();
    EXPECT_EQ(ValueTextOf(slider, "Value"), "59");
    // A getter below the range is shown at the minimum.
    int rate = -1;
    auto& follower = As<DefaultIntSlider>(container.IntSlider([&] { return rate; }).MinMax(15, 60));
    World().RunFrames(2);
    EXPECT_EQ(ValueTextOf(follower, "Value"), "15");
    EXPECT_EQ(rate, -1);
}

TEST_F(DebugWidgets, CheckBoxFollowsItsSourceWithoutCallback) {
    auto container = Container();
    bool source = false;
    std::vector<bool> calls;
    auto& box = As<DefaultCheckBox>(container.CheckBox("Flag", [&] { return source; }).OnValueChanged([&](bool v) {
        calls.push_back(v);
    }));
    World().RunFrame();
    auto* toggle = box.Owner()->GetComponent<Engine::UI::Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    source = true;
    World().RunFrame();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(calls.empty());
    // No frame runs between this call and the check, so the callback has to fire inside SetIsOn.
    // The earlier switch to true came from the source and left the list empty.
    toggle->SetIsOn(false);  // the user
    EXPECT_EQ(calls, std::vector<bool>{false});
    // ToggleButton yields the same widget class as CheckBox, here with a fixed value in place of a
    // getter.
    auto& fixed = As<DefaultCheckBox>(container.ToggleButton("Fixed", true));
    World().RunFrame();
    EXPECT_TRUE(fixed.Owner()->GetComponent<Engine::UI::Toggle>()->IsOn());
}

TEST_F(DebugWidgets, LabelsShowTextAndKeyWithColon) {
    auto container = Container();
    std::string text = "one";
    auto& label = As<DefaultLabel>(container.Label("fixed"));
    int money = 5;
    // Ten thousand million does not fit in 32 bits, so the row would show a wrong number if the
    // value passed through an int on its way to the text.
    long long seconds = 10000000000LL;
    container.LabelValue<int>("Money", Getter<int>([&] { return money; }));
    // The key already ends in a colon and must not get a second one, whereas "Money" gains one.
    // The bool is shown as "True".
    container.LabelValue("Ends:", true);
    container.LabelValue<long long>("Time diff [s]", Getter<long long>([&] { return seconds; }));
    // A custom naming function replaces the default formatting: 316.22778 with no decimals becomes
    // 316, and the function adds the "s" itself.
    container.LabelValue<float>("Fake", 316.22778f).CustomNaming([](const float& v) { return fmt::format("{:.0f}s", v); });
    World().RunFrame();
    EXPECT_EQ(label.ShownText(), "fixed");
    auto rows = [&] {
        std::vector<std::string> out;
        Engine::Transform& t = label.Owner()->GetTransform().Parent()->Owner()->GetTransform();
        // Starts at 1 because child 0 is the plain label created first. Each later child must be a
        // key and value label, as the component is dereferenced unchecked. The texts are read anew
        // on each call, so the second call sees the changed money.
        for (int i = 1; i < t.ChildCount(); ++i)
            out.push_back(ValueTextOf(*t.Child(i)->Owner()->GetComponent<DefaultLabelWithValue>(), "Key") + " " +
                          ValueTextOf(*t.Child(i)->Owner()->GetComponent<DefaultLabelWithValue>(), "Value"));
        return out;
    };
    EXPECT_EQ(rows(), (std::vector<std::string>{"Money: 5", "Ends: True", "Time diff [s]: 10000000000", "Fake: 316s"}));
    money = 6;
    World().RunFrame();
    EXPECT_EQ(rows()[0], "Money: 6");
    (void)text;
}

TEST_F(DebugWidgets, KeyValueLabelWithoutKeyShowsQuestionMark) {
    auto container = Container();
    Engine::SceneObject* object = container.Instantiate(IContainer::Kind::LabelWithValue);
    // Built by hand instead of through LabelValue, which takes a key, so that the logic object
    // never receives one. The local shared pointer keeps it alive while the frame runs.
    auto logic = std::make_shared<DefaultLabelWithValueT<int>>();
    logic->SetRealLabel(*object->GetComponent<DefaultLabelWithValue>());
    World().RunFrame();
    EXPECT_EQ(ValueTextOf(*object->GetComponent<DefaultLabelWithValue>(), "Key"), "?:");
}

TEST_F(DebugWidgets, EnumDropdownListsNamesAndFollowsItsSource) {
    auto container = Container();
    Fruit source = Fruit::Banana;
    std::vector<Fruit> calls;
    // No option list is passed; the names and their order come from the EnumValues table above.
    container.Dropdown<Fruit>(Getter<Fruit>([&] { return source; })).OnValueChanged([&](const Fruit& f) { calls.push_back(f); });
    World().RunFrame();
    auto* control = container.Parent()->Owner()->GetComponentInChildren<Engine::UI::Dropdown>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->options, (std::vector<std::string>{"Apple", "Banana", "Cherry"}));
    EXPECT_EQ(control->Value(), 1);
    EXPECT_TRUE(calls.empty());
    source = Fruit::Cherry;
    World().RunFrame();
    EXPECT_EQ(control->Value(), 2);
    // Unlike the slider and the check box, a dropdown whose source moves to another value does
    // report it: Cherry arrives in the callback without any user action.
    EXPECT_EQ(calls.back(), Fruit::Cherry);
}

TEST_F(DebugWidgets, DropdownFollowsItsListInPlace) {
    auto container = Container();
    std::vector<std::string> options{"a", "b", "b", "c"};
    std::vector<std::string> calls;
    container.Dropdown<std::string>(std::string("c"), options).OnValueChanged([&](const std::string& v) { calls.push_back(v); });
    World().RunFrame();
    auto* control = container.Parent()->Owner()->GetComponentInChildren<Engine::UI::Dropdown>();
    EXPECT_EQ(control->Value(), 3);
    EXPECT_TRUE(calls.empty());
    // The user picks the twin of the current value: no callback.
    control->SetValue(1);
    // Drops whatever the pick of index 1 reported. Indexes 1 and 2 both hold "b", so the next pick
    // changes the index but not the value, and the widget compares values.
    calls.clear();
    control->SetValue(2);
    EXPECT_TRUE(calls.empty());

    options.push_back("d");
    World().RunFrame();
    EXPECT_EQ(control->options.size(), 5u);
    options[4] = "d";  // equal: no rebuild
    // Writes into the control behind the widget's back. A rebuild would put "a" back at index 0,
    // so the surviving marker proves that an unchanged list is not copied again.
    control->options[0] = "marker";
    World().RunFrame();
    EXPECT_EQ(control->options[0], "marker");

    control->SetValue(4);
    calls.clear();
    // Index 4 no longer exists among the two options left. The selection falls back to index 0,
    // and since the value goes from "d" to "a" this is reported once.
    options.resize(2);  // the selection lies beyond the new count
    World().RunFrame();
    EXPECT_EQ(control->Value(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});

    // An empty list leaves nothing to select, so the options vanish without a callback.
    options.clear();
    calls.clear();
    World().RunFrame();
    EXPECT_TRUE(control->options.empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(DebugWidgets, ShowForEachShowsThePickedBlockAndKeepsBlocksAcrossChanges) {
    auto container = Container();
    std::vector<std::string> items{"one", "two", "three"};
    int built = 0;
    auto& list = As<DefaultShowForEach<std::string>>(container.ShowForEach<std::string>(
        items, [&](IContainer& c, const std::string& item) {
            ++built;
            c.Label(item);
        }));
    World().RunFrames(2);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(list.SelectedItem(), "one");  // not among the items at first: the first one
    auto* control = container.Parent()->Owner()->GetComponentInChildren<Engine::UI::Dropdown>();
    control->SetValue(1);
    World().RunFrames(2);
    // Reads the block's own active flag, so the answer does not depend on whether its parents are
    // shown. BlockOf is dereferenced, so the item must still have a block.
    auto shown = [&](const std::string& item) { return list.BlockOf(item)->content->Owner()->IsActiveSelf(); };
    EXPECT_FALSE(shown("one"));
    EXPECT_TRUE(shown("two"));
    EXPECT_FALSE(shown("three"));

    // With all blocks visible there is nothing to pick, so the dropdown has to disappear as well.
    list.ShowEverything(true);
    World().RunFrames(2);
    EXPECT_TRUE(shown("one") && shown("two") && shown("three"));
    EXPECT_FALSE(control->Owner()->IsActiveInHierarchy());

    // Reordered: blocks move, nothing is rebuilt.
    EmptyContainerIf* three = list.BlockOf("three");
    // The same three items in a new order. An unchanged build count and an unchanged block pointer
    // together show that blocks are matched by item and not by position.
    items = {"three", "one", "two"};
    World().RunFrame();
    EXPECT_EQ(built, 3);
    EXPECT_EQ(list.BlockOf("three"), three);
    EXPECT_EQ(three->Owner()->GetTransform().SiblingIndex(), 0);

    // Removed: exactly its block goes.
    Engine::Handle<Engine::SceneObject> oneBlock(list.BlockOf("one")->Owner());
    items = {"three", "two"};
    World().RunFrames(2);
    EXPECT_FALSE(oneBlock);
    EXPECT_NE(list.BlockOf("two"), nullptr);
    EXPECT_EQ(built, 3);
}

TEST_F(DebugWidgets, ShowForEachKeepsOneBlockPerDistinctItem) {
    Engine::LogCapture log;
    auto container = Container();
    // The second 4 must not get a block of its own: three entries give two builds, and the
    // duplicate is logged by its text.
    std::vector<int> items{4, 4, 5};
    int built = 0;
    container.ShowForEach<int>(items, [&](IContainer& c, const int& item) {
        ++built;
        c.Label(std::to_string(item));
    }, true);
    World().RunFrame();
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(log.Contains("item \"4\" is listed twice"));
}
