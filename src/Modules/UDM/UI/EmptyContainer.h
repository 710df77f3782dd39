#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/UDM/UI/WidgetInterfaces.h"

namespace UDM::UI {

// A layout block (row, column or background); its widgets go under `content`.
class EmptyContainer : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.EmptyContainer";
    template <class V>
    void VisitFields(V& v) {
        v.Field("content", content);
    }

    Engine::Handle<Engine::UI::RectTransform> content;
};

// A block whose content is shown only while its condition holds; polled every frame while the
// block is active, and left out of the layout while hidden.
class EmptyContainerIf : public EmptyContainer {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.EmptyContainerIf";
    template <class V>
    void VisitFields(V& v) {
        EmptyContainer::VisitFields(v);
        v.Field("layoutElement", layoutElement);
    }

    Engine::Handle<Engine::UI::LayoutElement> layoutElement;
    Getter<bool> condition;

    bool IsContentShown() const { return m_isActive; }

protected:
    void OnStart() override;
    void OnUpdate() override { Poll(); }
    void OnDestroy() override { condition = nullptr; }

private:
    void Poll();
    void Apply();

    bool m_isActive = true;
};

}  // namespace UDM::UI
