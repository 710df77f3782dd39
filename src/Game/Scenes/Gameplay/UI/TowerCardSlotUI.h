#pragma once
#include <string_view>

#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlot.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"

namespace Game {

class TowerConfig;

// A card slot on the panel: a polygon background whose body colour shows the drag highlight,
// the card's tower icon and a level plate. Tracked as TowerCardSlot and as TowerCardSlotUI.
class TowerCardSlotUI : public TowerCardSlot {
public:
    static constexpr std::string_view kTypeName = "Game.TowerCardSlotUI";

    template <class V> void VisitFields(V& v) {
        TowerCardSlot::VisitFields(v);
        v.Field("m_background", m_background);
        v.Field("m_levelPlate", m_levelPlate);
        v.Field("m_levelText", m_levelText);
        v.Field("m_icon", m_icon);
        v.Field("m_colorIdle", m_colorIdle);
        v.Field("m_colorActive", m_colorActive);
        v.Field("m_colorBad", m_colorBad);
    }

    // Distance from the slot's world x, y to the pointer's screen position.
    float Distance(DragPosition position) override;
    void UpdateVisuals() override;
    // Throws std::out_of_range ("mode") for a value outside the enumeration.
    void SetHighlight(SlotHighlight mode) override;
    SlotHighlight HighlightMode() const { return m_highlightMode; }

    // The configuration of `type` in the level's game configuration, or null.
    static const TowerConfig* FindTowerConfig(TowerType type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Handle<Parvenox::ProceduralPolygons::ProceduralPolygon> m_background;
    Engine::Handle<Engine::SceneObject> m_levelPlate;
    Engine::Handle<Engine::UI::Text> m_levelText;
    Engine::Handle<Engine::UI::Image> m_icon;
    Engine::Color m_colorIdle{1, 1, 1, 1};
    Engine::Color m_colorActive{0, 1, 0, 1};
    Engine::Color m_colorBad{1, 0, 0, 1};
    SlotHighlight m_highlightMode = SlotHighlight::None;
};

}  // namespace Game
