/*
 * Hides marked interface elements by setting their canvas group's alpha to 0, driven by one
 * process-wide flag. Enabled elements sit in a shared list that SetInvisible walks, while an
 * element created with the flag already on applies it to itself in OnCreate.
 */
#include "Game/Debug/InvisibleUI.h"

#include <algorithm>
#include <vector>

#include "Engine/SceneObject.h"

namespace Game {

namespace {
bool g_isInvisible = false;
std::vector<InvisibleUI*>& Active() {
    static std::vector<InvisibleUI*> elements;
    return elements;
}
}  // namespace

bool InvisibleUI::IsInvisible() { return g_isInvisible; }

void InvisibleUI::SetInvisible(bool isInvisible) {
    g_isInvisible = isInvisible;
    // Walks a copy of the list, so an element that joins or leaves it meanwhile cannot invalidate
    // the iteration.
    for (InvisibleUI* element : std::vector<InvisibleUI*>(Active())) element->SetElementInvisible(isInvisible);
}

void InvisibleUI::SetElementInvisible(bool invisible) { GetSelfCanvasGroup().alpha = invisible ? 0.0f : 1.0f; }

Engine::UI::CanvasGroup& InvisibleUI::GetSelfCanvasGroup() {
    if (!m_canvasGroup) {
        auto* group = Owner()->GetComponent<Engine::UI::CanvasGroup>();
        if (!group) group = Owner()->AddComponent<Engine::UI::CanvasGroup>();
        m_canvasGroup = Engine::Handle<Engine::UI::CanvasGroup>(group);
    }
    return *m_canvasGroup;
}

void InvisibleUI::OnCreate() {
    if (g_isInvisible) SetElementInvisible(true);
}

void InvisibleUI::OnEnable() { Active().push_back(this); }

void InvisibleUI::OnDisable() {
    auto& active = Active();
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

}  // namespace Game
