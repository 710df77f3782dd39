#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/Text.h"

namespace Game {

// Shows "Level n" of the tracked gameplay controller.
class LevelNumber : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.LevelNumber";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_levelNumberText", m_levelNumberText);
    }

protected:
    void OnStart() override;

private:
    Engine::Handle<Engine::UI::Text> m_levelNumberText;
};

}  // namespace Game
