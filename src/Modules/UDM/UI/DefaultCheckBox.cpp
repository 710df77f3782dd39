/*
 * Keeps a value, the scene toggle and an optional polled source in step. The toggle's own event
 * reports the user's changes, while changes from the source are written to it without
 * notification.
 */
#include "Modules/UDM/UI/DefaultCheckBox.h"

namespace UDM::UI {

void DefaultCheckBox::OnCreate() {
    if (m_toggle) m_changed = m_toggle->onValueChanged.Subscribe([this](bool on) { OnToggleValueChanged(on); });
}

void DefaultCheckBox::OnDestroy() {
    m_changed.Reset();
    m_onChanged = nullptr;
    m_valueGetter = nullptr;
    onDisable.Clear();
    m_kept.clear();
}

ICheckBox& DefaultCheckBox::OnValueChanged(std::function<void(bool)> action) {
    m_onChanged = std::move(action);
    return *this;
}

void DefaultCheckBox::SetTitle(const std::string& title) {
    if (m_title) m_title->SetText(title);
}

void DefaultCheckBox::OnStart() {
    m_value = m_valueGetter ? m_valueGetter() : m_value;
    if (m_toggle) m_toggle->SetIsOnWithoutNotify(m_value);
}

void DefaultCheckBox::OnUpdate() {
    if (!m_valueGetter) return;
    const bool value = m_valueGetter();
    if (value == m_value) return;
    m_value = value;
    if (m_toggle) m_toggle->SetIsOnWithoutNotify(value);
}

void DefaultCheckBox::OnToggleValueChanged(bool newValue) {
    // Stored before the callback runs, so the callback already sees the new Value(). With a
    // getter, the source has the last word: if the user ticks the box but the getter still returns
    // false, the next update finds false against true and removes the tick.
    m_value = newValue;
    if (m_onChanged) m_onChanged(newValue);
}

void DefaultCheckBox::OnDisable() { onDisable.Raise(); }

}  // namespace UDM::UI
