// Controls show their state: the target graphic is drawn in the normal, pressed or disabled colour.
#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIMesh.h"
#include "Engine/World.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Lets a failed EXPECT_EQ print the channels as numbers.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

class SelectableColors : public ::testing::Test {
protected:
    SelectableColors() {
        m_world.SetFixedFrameTime(1.0 / 60);
        Canvas* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        SceneObject* object = SceneObject::Create("Buy");
        object->GetTransform().SetParent(&canvas->Owner()->GetTransform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta({100, 40});
        m_image = object->AddComponent<UI::Image>();
        // Opaque, with channels that scale to whole bytes: 51, 204, 102 and 255. A later drop in
        // alpha or green must therefore come from the button's state.
        m_image->color = Color(0.2f, 0.8f, 0.4f, 1.0f);
        m_button = object->AddComponent<Button>();
        m_button->targetGraphic = Handle<Graphic>(SharedFrom<Graphic>(m_image));
    }

    // The colour the image is drawn in after a frame.
    Rgba Drawn() {
        // The frame has to run first so that a state change made since the last call can reach the
        // image. One vertex stands for the whole quad, and at() throws if nothing was drawn.
        m_world.RunFrame();
        UIMesh mesh;
        m_image->PopulateMesh(mesh, 1.0f);
        const UIVertex& v = mesh.vertices.at(0);
        return {v.r, v.g, v.b, v.a};
    }

    World m_world;
    UI::Image* m_image = nullptr;
    Button* m_button = nullptr;
};

TEST_F(SelectableColors, TheTargetGraphicShowsNormalPressedAndDisabled) {
    const Rgba normal = Drawn();
    EXPECT_EQ(normal, (Rgba{51, 204, 102, 255}));

    PointerEventData press;
    m_button->OnPointerDown(press);
    const Rgba pressed = Drawn();
    EXPECT_LT(pressed.g, normal.g);  // darker while held
    EXPECT_EQ(pressed.a, 255);
    m_button->OnPointerUp(press);
    EXPECT_EQ(Drawn(), normal);

    m_button->interactable = false;  // e.g. an offer the player can't afford
    const Rgba disabled = Drawn();
    EXPECT_LT(disabled.a, 255);
    EXPECT_LT(disabled.g, normal.g);
    m_button->OnPointerDown(press);  // a disabled control doesn't look pressed
    EXPECT_EQ(Drawn(), disabled);
    // Ends the press so that the group checks below don't start with the pointer held.
    m_button->OnPointerUp(press);

    auto* group = m_button->Owner()->AddComponent<CanvasGroup>();
    // The button's own flag is on again, so the disabled look can only come from the group: both
    // must allow interaction.
    m_button->interactable = true;
    group->interactable = false;
    EXPECT_EQ(Drawn(), disabled);
    group->interactable = true;
    EXPECT_EQ(Drawn(), normal);

    // The designer's colours win over the defaults.
    m_button->colors.disabledColor = Color(1, 0, 0, 1);
    m_button->interactable = false;
    EXPECT_EQ(Drawn(), (Rgba{51, 0, 0, 255}));
}

}  // namespace
