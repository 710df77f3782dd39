/*
 * Shows or hides a block's content when its condition changes, starting from the content's actual
 * state.
 */
#include "Modules/UDM/UI/EmptyContainer.h"

#include "Engine/SceneObject.h"

namespace UDM::UI {

void EmptyContainerIf::OnStart() {
    m_isActive = content && content->Owner()->IsActiveSelf();
    // Poll applies only changes, so the layout flag must match the starting state first.
    if (layoutElement) layoutElement->ignoreLayout = !m_isActive;
    Poll();
}

void EmptyContainerIf::Poll() {
    if (!condition) return;
    const bool active = condition();
    if (active == m_isActive) return;
    m_isActive = active;
    Apply();
}

void EmptyContainerIf::Apply() {
    if (content) content->Owner()->SetActive(m_isActive);
    if (layoutElement) layoutElement->ignoreLayout = !m_isActive;
    if (auto* rect = Owner()->GetComponent<Engine::UI::RectTransform>()) rect->MarkLayoutDirty();
}

}  // namespace UDM::UI
