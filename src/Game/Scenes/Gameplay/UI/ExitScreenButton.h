#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/Selectable.h"

namespace Game {

class TowersScreen;
class TowerInfoScreen;

// The full-screen button behind the tower shop and the information screen: a tap beside the
// open screen closes it. Shown only while one of the two is open.
class ExitScreenButton : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.ExitScreenButton";

    void Show();
    // Hides the button unless the shop or the information screen is open.
    void HideWhenNoScreenOpen();

    template <class V>
    void VisitFields(V& v) {
        v.Field("_button", _button);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { m_click.Reset(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnClicked();

    Engine::Handle<Engine::UI::Button> _button;
    Engine::Handle<TowersScreen> _towersScreen;
    Engine::Handle<TowerInfoScreen> _towerInfoScreen;
    Engine::EventSubscription m_click;
};

}  // namespace Game
