/*
 * Keeps the enabled buttons in a list that is sorted lazily, on the first update after a change,
 * and walks it when Escape goes down.
 */
#include "Modules/Utility/BackButtonListener.h"

#include <algorithm>

#include "Engine/Input.h"
#include "Modules/Utility/BackButton.h"
#include "Modules/Utility/HierarchicalSorting.h"

namespace Game {

void BackButtonListener::Add(BackButton* backButton) {
    if (!Engine::Object::IsAlive(backButton)) return;
    // Erasing first keeps a button that is added twice from being listed twice.
    std::erase(m_buttons, Engine::Handle<BackButton>(backButton));
    m_buttons.emplace_back(backButton);
    m_needSorting = true;
}

void BackButtonListener::Remove(BackButton* backButton) {
    if (!Engine::Object::IsAlive(backButton)) return;
    m_needSorting = true;
    auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                              [backButton](const Engine::Handle<BackButton>& b) { return b.Get() == backButton; });
    if (found != m_buttons.end()) m_buttons.erase(found);
}

void BackButtonListener::OnUpdate() {
    if (m_buttons.empty()) return;
    if (m_needSorting) {
        HierarchicalSorting::SortByHierarchyInPlace(m_buttons, true);
        m_needSorting = false;
    }
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;

    // A button's handler may add or remove buttons; the loop stops at the one that acted.
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // The handle is copied because the handler may change m_buttons, which would invalidate a
        // reference into it. Handles of destroyed buttons can remain listed, as Remove ignores
        // dead objects; the test below skips them.
        const Engine::Handle<BackButton> button = m_buttons[i];
        if (button && button->OnBackButtonPressed()) break;
    }
}

}  // namespace Game
