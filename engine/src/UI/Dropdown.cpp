/*
 * Keeps a selected index, mirrors it in a caption and offers the options as a list of buttons.
 * Show builds the item objects and Hide destroys them, so they exist only while the list is open.
 * A click on an item goes through its button to SetValue and then closes the list.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/World.h"

namespace Engine::UI {

void Dropdown::Set(int index, bool notify) {
    int last = static_cast<int>(options.size()) - 1;
    // With three options, 7 becomes 2 and -1 becomes 0. An empty list makes last -1, a range
    // std::clamp doesn't accept, so it is handled apart and gives 0.
    index = last < 0 ? 0 : std::clamp(index, 0, last);
    bool changed = index != m_value;
    m_value = index;
    // Refreshed even when the index is the same, because the option's text may differ; listeners
    // hear only of a changed index.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Raise(index);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    bool valid = m_value >= 0 && m_value < static_cast<int>(options.size());
    captionText->SetText(valid ? options[static_cast<size_t>(m_value)] : std::string());
}

void Dropdown::Show() {
    if (m_expanded || !listRoot || !IsInteractable()) return;
    m_expanded = true;
    SceneObject* root = listRoot->Owner();
    root->SetActive(true);
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = SceneObject::Create("Item " + std::to_string(i));
        item->GetTransform().SetParent(&root->GetTransform(), false);
        auto* rt = item->AddComponent<RectTransform>();
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, itemHeight});
        // Items hang from the top edge of the list and stack downwards: at height 30, item 2 sits
        // at -60.
        rt->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item->AddComponent<Image>();
        auto* button = item->AddComponent<Button>();
        int index = static_cast<int>(i);
        m_itemSubscriptions.push_back(button->onClick.Subscribe([this, index] {
            SetValue(index);
            Hide();
        }));

        SceneObject* label = SceneObject::Create("Label");
        label->GetTransform().SetParent(&item->GetTransform(), false);
        auto* lrt = label->AddComponent<RectTransform>();
        lrt->SetAnchors({0, 0}, {1, 1});
        lrt->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->fontSize = itemFontSize;
        text->color = Color(0, 0, 0, 1);
        text->alignment = TextAnchor::MiddleLeft;
        // Lets the pointer hit the item's image instead of its label.
        text->raycastTarget = false;
        text->SetText(options[i]);
        m_items.push_back(item);
    }
}

void Dropdown::Hide() {
    if (!m_expanded) return;
    // Cleared first, so a nested call to Hide returns at once.
    m_expanded = false;
    m_itemSubscriptions.clear();
    for (SceneObject* item : m_items)
        if (Object::IsAlive(item)) Engine::Destroy(item);
    m_items.clear();
    if (listRoot) listRoot->Owner()->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (m_expanded) Hide();
    else Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace Engine::UI
