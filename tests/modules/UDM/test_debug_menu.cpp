// The debug menu: page discovery and order, the controller, sections and layout blocks.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Modules/UDM/ADebugMenu.h"
#include "Modules/UDM/DebugMenuController.h"
#include "Modules/UDM/DebugMenuRegistry.h"
#include "Modules/UDM/UI/DefaultButton.h"
#include "Modules/UDM/UI/DefaultCheckBox.h"
#include "Modules/UDM/UI/DefaultContainer.h"
#include "Modules/UDM/UI/MenuSection.h"
#include "support/DebugMenuFixture.h"

using namespace UDM;
using namespace UDM::UI;

namespace {

// One list for all hooks, so the order between OnEnable and the "true" of OnEnabledChanged can be
// checked, not just that both ran.
struct Hooks {
    std::vector<std::string> calls;
};
// The registry creates the pages, so a test holds no recorder of its own to hand them. This list
// lives as long as the program and is shared by all recording pages; a test has to clear it before
// the step it checks.
Hooks& PageHooks() {
    static Hooks hooks;
    return hooks;
}

// A page that records its hooks.
class RecordingPage : public ADebugMenu {
public:
    std::string Name() override { return "Recording"; }
    void Construct(IContainer& container) override { container.Label("recorded"); }
    void OnEnable() override { PageHooks().calls.push_back("OnEnable"); }
    void OnDisable() override { PageHooks().calls.push_back("OnDisable"); }
    void OnEnabledChanged(bool enabled) override { PageHooks().calls.push_back(enabled ? "true" : "false"); }
};
// A concrete subclass of a concrete page is a page of its own.
class RecordingPageChild : public RecordingPage {
public:
    // Overrides just the name. The hooks are inherited and write to the same list, so opening this
    // page by mistake would look the same in the record as opening its parent.
    std::string Name() override { return "Recording child"; }
};
class BrokenConstructPage : public ADebugMenu {
public:
    std::string Name() override { return "Broken"; }
    void Construct(IContainer& container) override {
        // Adding a label before the throw leaves a partly filled section behind. The controller
        // has to remove it, which the count of page sections in the controller test checks.
        container.Label("half built");
        throw std::runtime_error("construct failed");
    }
};
// These registrations hold for the whole test program, so each menu loaded with
// LoadDefaultDebugMenu meets these pages, the broken one included. Tests therefore search for
// names instead of expecting a fixed list.
UDM_DEBUG_MENU(RecordingPage);
UDM_DEBUG_MENU(RecordingPageChild);
UDM_DEBUG_MENU(BrokenConstructPage);

// Pairs a type name with a factory. The pointer cast makes the lambda return the base pointer
// type. The name may be moved here because the factory does not use it.
template <class Page>
DebugMenuRegistry::Entry EntryOf(std::string typeName) {
    return {std::move(typeName), [] { return std::static_pointer_cast<ADebugMenu>(std::make_shared<Page>()); }};
}

class NamedPage : public ADebugMenu {
public:
    explicit NamedPage(std::string name) : m_name(std::move(name)) {}
    std::string Name() override { return m_name; }
    void Construct(IContainer&) override {}

private:
    std::string m_name;
};

// The name is needed twice, in the entry and in the factory's capture, so it is copied.
// Initialisers in braces run from left to right; moving it into the entry first would leave the
// factory with a moved-from string.
DebugMenuRegistry::Entry Named(std::string name) {
    return {name, [name] { return std::static_pointer_cast<ADebugMenu>(std::make_shared<NamedPage>(name)); }};
}

// Construction succeeds and the failure comes later, when the name is asked for. That covers a
// different moment than a factory that throws.
class ThrowingName : public ADebugMenu {
public:
    std::string Name() override { throw std::runtime_error("no name"); }
    void Construct(IContainer&) override {}
};

// Header titles of a section's content, in order.
std::vector<std::string> Headers(MenuSection& section) {
    std::vector<std::string> out;
    Engine::Transform& t = section.content->Owner()->GetTransform();
    // Rows without a check box are passed over, so plain widgets between the headers do no harm. A
    // header that has no text still adds an empty string, which keeps the count equal to the
    // number of headers.
    for (int i = 0; i < t.ChildCount(); ++i)
        if (auto* box = t.Child(i)->Owner()->GetComponent<DefaultCheckBox>()) {
            auto* title = box->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
            out.push_back(title ? title->GetText() : "");
        }
    return out;
}

}  // namespace

TEST(DebugMenuPages, SortedOrdinallyAndFailingPagesSkipped) {
    Engine::LogCapture log;
    // Ordinal order goes by character code: capitals come before "[", and "[" before small
    // letters, which puts "alpha" last. Ignoring case would put it first. The throwing lambda
    // spells out its return type because its body has no return statement to deduce it from.
    std::vector<DebugMenuRegistry::Entry> entries = {
        Named("[Debug] General"), Named("alpha"), Named("Game Progress"), Named("Zeta"),
        {"ThrowingCtor", []() -> std::shared_ptr<ADebugMenu> { throw std::runtime_error("ctor failed"); }},
        EntryOf<ThrowingName>("ThrowingName")};
    auto pages = DebugMenuController::CreatePages(entries);
    std::vector<std::string> names;
    for (auto& page : pages) names.push_back(page.page->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Game Progress", "Zeta", "[Debug] General", "alpha"}));
    // The log names the registered type, not the page title: a page that fails in its constructor
    // or in Name has no title to offer.
    EXPECT_TRUE(log.Contains("page ThrowingCtor skipped: ctor failed"));
    EXPECT_TRUE(log.Contains("page ThrowingName skipped: no name"));
    EXPECT_TRUE(DebugMenuController::CreatePages({}).empty());
}

TEST(DebugMenuPages, RegistrationKeepsEachTypeOnce) {
    // The macro above has already registered RecordingPage, so the call below is the duplicate.
    // Comparing with the count taken here keeps the test independent of how many pages are
    // registered.
    const auto count = DebugMenuRegistry::Entries().size();
    EXPECT_FALSE(DebugMenuRegistry::Register<RecordingPage>("RecordingPage"));
    EXPECT_EQ(DebugMenuRegistry::Entries().size(), count);
}

using DebugMenuTest = TestSupport::DebugMenuFixture;

TEST_F(DebugMenuTest, ControllerBuildsPagesInOrderAndToggles) {
    Engine::LogCapture log;
    DebugMenuController* menu = DebugMenuLoading::LoadDefaultDebugMenu();
    ASSERT_NE(menu, nullptr);
    // The broken page is logged with its type and left out; the rest are built.
    EXPECT_TRUE(log.Contains("page BrokenConstructPage skipped: construct failed"));
    std::vector<std::string> names;
    for (auto& page : menu->Menus()) names.push_back(page->Name());
    // Comparing std::string goes by character code, the same ordinal order as in CreatePages. It
    // is checked as a property because the full set of pages is not fixed here.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "Recording"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Recording child"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Broken"), names.end());

    auto* section = menu->SelectionSection()->GetComponent<MenuSection>();
    // Comparing the whole list shows that the headers match the built pages in both number and
    // order, and that the broken page left no header behind.
    EXPECT_EQ(Headers(*section), names);
    // One page section per built page, nothing left of the broken one.
    EXPECT_EQ(section->subSections->Owner()->GetTransform().ChildCount(), static_cast<int>(names.size()));

    EXPECT_FALSE(menu->IsDebugMenuShown());
    menu->OnDebugButtonPressed();
    EXPECT_TRUE(menu->IsDebugMenuShown());
    menu->OnDebugButtonPressed();
    EXPECT_FALSE(menu->IsDebugMenuShown());

    auto* button = menu->DebugButton()->GetComponent<Engine::UI::RectTransform>();
    // Kept to show that the call moves the button vertically only. Both anchors and the pivot take
    // the new y, so the anchors stay a single point in height and do not stretch the button.
    const float x = button->AnchorMin().x;
    menu->SetDebugButtonVerticalAnchor(0.75f);
    EXPECT_FLOAT_EQ(button->AnchorMin().y, 0.75f);
    EXPECT_FLOAT_EQ(button->AnchorMax().y, 0.75f);
    EXPECT_FLOAT_EQ(button->Pivot().y, 0.75f);
    EXPECT_FLOAT_EQ(button->AnchorMin().x, x);
}

TEST_F(DebugMenuTest, PageHooksFollowItsSectionAndTheMenu) {
    DebugMenuController* menu = DebugMenuLoading::LoadDefaultDebugMenu();
    World().RunFrame();
    // Throws away what loading and earlier tests recorded, since the list outlives each test.
    PageHooks().calls.clear();
    menu->SetDebugMenuShown(true);
    World().RunFrame();
    auto* root = menu->SelectionSection()->GetComponent<MenuSection>();
    // Open "Recording" through its header.
    Engine::Transform& content = root->content->Owner()->GetTransform();
    DefaultCheckBox* header = nullptr;
    for (int i = 0; i < content.ChildCount(); ++i) {
        auto* box = content.Child(i)->Owner()->GetComponent<DefaultCheckBox>();
        auto* title = box ? box->Owner()->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        // The whole title is compared, because "Recording child" begins with the same word and has
        // a header of its own.
        if (title && title->GetText() == "Recording") header = box;
    }
    ASSERT_NE(header, nullptr);
    // Calls the header's handler directly, as a click would. A page counts as enabled when its
    // section is open and the menu is shown; the latter was done above, so both hooks must run at
    // once.
    header->OnToggleValueChanged(true);
    EXPECT_EQ(PageHooks().calls, (std::vector<std::string>{"OnEnable", "true"}));
    PageHooks().calls.clear();
    // Hiding mirrors opening: "false" is reported first and OnDisable follows, the reverse of
    // "OnEnable", "true". The section itself is not closed by this.
    menu->SetDebugMenuShown(false);
    EXPECT_EQ(PageHooks().calls, (std::vector<std::string>{"false", "OnDisable"}));
    PageHooks().calls.clear();
    // Shown again: the same page is still open.
    menu->SetDebugMenuShown(true);
    EXPECT_EQ(PageHooks().calls, (std::vector<std::string>{"OnEnable", "true"}));
}

TEST_F(DebugMenuTest, OneOpenSectionPerLevelAndHeadersFollow) {
    MenuSection& root = RootSection();
    DefaultContainer container = ContainerOver(root);
    container.Section("A", [](IContainer& c) { c.Label("a"); });
    container.Section("A", [](IContainer& c) { c.Label("a twin"); });  // same name: its own section
    container.Section("B", [](IContainer& c) { c.Label("b"); });
    World().RunFrame();
    Engine::Transform& subs = root.subSections->Owner()->GetTransform();
    ASSERT_EQ(subs.ChildCount(), 3);
    std::vector<DefaultCheckBox*> headers;
    Engine::Transform& content = root.content->Owner()->GetTransform();
    // The content holds nothing but section headers here, so header i belongs to sub-section i.
    // The checks below rely on that pairing, also for the two sections that share the name "A".
    for (int i = 0; i < content.ChildCount(); ++i) headers.push_back(content.Child(i)->Owner()->GetComponent<DefaultCheckBox>());
    ASSERT_EQ(headers.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(subs.Child(i)->Owner()->IsActiveSelf());

    headers[0]->OnToggleValueChanged(true);
    EXPECT_TRUE(subs.Child(0)->Owner()->IsActiveSelf());
    // Opening the third section must close the first within the same call, as no frame runs before
    // the checks.
    headers[2]->OnToggleValueChanged(true);
    EXPECT_FALSE(subs.Child(0)->Owner()->IsActiveSelf());
    EXPECT_TRUE(subs.Child(2)->Owner()->IsActiveSelf());
    // The check boxes catch up on the next frame, so their values are read after it, unlike the
    // active flags of the sections.
    World().RunFrame();
    EXPECT_FALSE(headers[0]->Value());
    EXPECT_TRUE(headers[2]->Value());
    // Switching off the header of the open section closes it, so a level may also have no open
    // section at all.
    headers[2]->OnToggleValueChanged(false);
    EXPECT_FALSE(subs.Child(2)->Owner()->IsActiveSelf());
}

TEST_F(DebugMenuTest, ShowIfBlockShowsAndHidesAndClosesSectionsInside) {
    MenuSection& root = RootSection();
    DefaultContainer container = ContainerOver(root);
    bool shown = false;
    EmptyContainerIf& block = container.ShowIfEx([&] { return shown; }, [](IContainer& c) {
        c.Section("Inner", [](IContainer& inner) { inner.Label("inside"); });
    });
    World().RunFrame();
    EXPECT_FALSE(block.content->Owner()->IsActiveSelf());
    // A hidden block must also leave the layout, or it would keep its room among the rows.
    EXPECT_TRUE(block.layoutElement->ignoreLayout);

    shown = true;
    World().RunFrame();
    EXPECT_TRUE(block.content->Owner()->IsActiveSelf());
    EXPECT_FALSE(block.layoutElement->ignoreLayout);
    // The inner section lives under the enclosing section's sub-sections; its header in the block.
    Engine::Transform& subs = root.subSections->Owner()->GetTransform();
    ASSERT_EQ(subs.ChildCount(), 1);
    auto* header = block.content->Owner()->GetComponentInChildren<DefaultCheckBox>();
    ASSERT_NE(header, nullptr);
    World().RunFrame();
    header->OnToggleValueChanged(true);
    EXPECT_TRUE(subs.Child(0)->Owner()->IsActiveSelf());

    // The section's object hangs under the enclosing section and not under the block, so hiding
    // the block's content would not hide it. The block has to close the section itself.
    shown = false;
    World().RunFrame();
    EXPECT_FALSE(subs.Child(0)->Owner()->IsActiveSelf());
}

TEST_F(DebugMenuTest, HideMenuOnClickRunsTheActionThenHidesEveryMenu) {
    DebugMenuController* first = DebugMenuLoading::LoadDefaultDebugMenu();
    DebugMenuController* second = DebugMenuLoading::LoadDefaultDebugMenu();
    first->SetDebugMenuShown(true);
    second->SetDebugMenuShown(true);
    DefaultContainer container = Container();
    bool shownDuringAction = false;
    auto& button = dynamic_cast<DefaultButton&>(container.Button("Go").OnClick([&] {
        // Both menus must still be visible while the action runs; hiding them first would make
        // this false.
        shownDuringAction = first->IsDebugMenuShown() && second->IsDebugMenuShown();
    }).HideMenuOnClick());
    World().RunFrame();
    EXPECT_EQ(button.ShownTitle(), "Go");
    // No frame runs before the checks, so the menus have to be hidden within the click. Both go,
    // which shows that the click is not tied to a single controller.
    button.OnButtonClicked();
    EXPECT_TRUE(shownDuringAction);
    EXPECT_FALSE(first->IsDebugMenuShown());
    EXPECT_FALSE(second->IsDebugMenuShown());
}

TEST_F(DebugMenuTest, EveryWidgetTemplateBuilds) {
    MenuSection& root = RootSection();
    DefaultContainer container = ContainerOver(root);
    container.Label("label");
    container.LabelValue("Money", 5);
    container.FloatSlider(0.5f);
    container.IntSlider(3);
    container.Button("button");
    container.ToggleButton("toggle", true);
    container.CheckBox("check", false);
    // Declared in the test's own scope because the dropdown keeps reading its list on later
    // frames, so the list has to outlive the frames run below. The same holds for the items
    // further down.
    std::vector<int> options{1, 2, 3};
    container.Dropdown(1, options);
    container.Horizontal([](IContainer& c) { c.Label("left"); });
    container.WithBackground([](IContainer& c) { c.Label("inside"); });
    container.Separator();
    std::vector<std::string> items{"x"};
    container.ShowForEach<std::string>(items, [](IContainer& c, const std::string& item) { c.Label(item); });
    World().RunFrames(2);
    // A lower bound, since the twelve calls add more than twelve children: some widgets are made
    // of several rows.
    EXPECT_GE(root.content->Owner()->GetTransform().ChildCount(), 14);
}
