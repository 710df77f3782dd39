#!/usr/bin/env python3
"""Writes assets/prefabs/UI/TowerCardPanel.json: the level's tower card panel (five card
slots, the buy button with its no-money look, the trash can and the dragged icon)."""
import json
import os

SLOTS = 5
SLOT_SIZE = 150
SPACING = 172
PANEL_W, PANEL_H = 1060, 200
PANEL_Y = 20  # over the bottom bar, clear of the levels' build sites


def v2(x, y):
    return {"x": x, "y": y}


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def rect(anchor=(0.5, 0.5), pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100), anchor_max=None):
    return {"type": "Engine.RectTransform", "fields": {
        "anchorMin": v2(*anchor), "anchorMax": v2(*(anchor_max or anchor)), "pivot": v2(*pivot),
        "anchoredPosition": v2(*pos), "sizeDelta": v2(*size)}}


def stretch():
    return rect((0, 0), (0.5, 0.5), (0, 0), (0, 0), (1, 1))


def corners(radius, anchors=((0, 0), (0, 1), (1, 1), (1, 0)), offsets=None):
    offsets = offsets or [(0, 0)] * len(anchors)
    return [{"offset": v2(*o), "anchor": v2(*a), "value": radius, "isPercentValue": False,
             "color": color(1, 1, 1), "m_hasColorSerializedData": True} for a, o in zip(anchors, offsets)]


def polygon(body, stroke=None, stroke_width=0, radius=0, shadow=None, raycast=False, corner_list=None, cid=None):
    fields = {
        "m_body": {"m_hasBody": True, "m_color": body, "m_antialiasing": {"m_width": 1, "m_position": 0}},
        "m_stroke": {"m_hasStroke": stroke is not None, "m_stroke": {"m_width": stroke_width, "m_position": 1},
                     "m_color": stroke or color(0, 0, 0), "m_antialiasing": {"m_width": 1.5, "m_position": 2}},
        "m_shadow": {"m_hasShadow": shadow is not None, "m_width": 2, "m_offset": 7, "m_angle": 270,
                     "m_color": shadow or color(0, 0, 0, 0), "m_antialiasing": {"m_width": 6, "m_position": 0}},
        "m_raycastTarget": raycast,
        "m_corners": corner_list or corners(radius),
    }
    c = {"type": "Parvenox.ProceduralPolygons.ProceduralPolygon", "fields": fields}
    if cid:
        c["id"] = cid
    return c


def text(value, size, col=color(1, 1, 1), cid=None, bold=True):
    c = {"type": "Engine.Text", "fields": {"text": value, "fontSize": size, "alignment": 4, "color": col,
                                           "bold": bold, "raycastTarget": False, "horizontalOverflow": 1}}
    if cid:
        c["id"] = cid
    return c


def label(name, value, size, pos=(0, 0), col=color(1, 1, 1), cid=None):
    return {"name": name, "components": [rect(pos=pos, size=(200, 60)), text(value, size, col, cid)]}


def slot(i):
    x = (i - (SLOTS - 1) / 2) * SPACING - 86
    sid = f"slot{i}"
    return {
        "name": f"CardSlot{i + 1}", "id": sid,
        "components": [
            rect(pos=(x, 0), size=(SLOT_SIZE, SLOT_SIZE)),
            polygon(color(0.93, 0.95, 1), color(0.16, 0.2, 0.33), 6, 26, color(0, 0, 0, 0.35), cid=f"{sid}_bg"),
            {"type": "Game.TowerCardSlotUI", "id": f"{sid}_ui", "fields": {
                "m_background": {"$ref": f"{sid}_bg"},
                "m_levelPlate": {"$ref": f"{sid}_plate"},
                "m_levelText": {"$ref": f"{sid}_level"},
                "m_icon": {"$ref": f"{sid}_icon"},
                "m_colorIdle": color(0.93, 0.95, 1),
                "m_colorActive": color(0.45, 0.95, 0.45),
                "m_colorBad": color(1, 0.45, 0.42)}},
        ],
        "children": [
            {"name": "Icon", "id": f"{sid}_iconObj", "active": False, "components": [
                rect(size=(112, 112)),
                {"type": "Engine.Image", "id": f"{sid}_icon", "fields": {"raycastTarget": False}}]},
            {"name": "LevelPlate", "id": f"{sid}_plate", "active": False, "components": [
                rect(anchor=(1, 1), pos=(-10, -10), size=(58, 46)),
                polygon(color(0.16, 0.2, 0.33), color(1, 1, 1), 3, 14)],
             "children": [{"name": "LevelText", "components": [
                 stretch(), text("1", 34, cid=f"{sid}_level")]}]},
        ],
    }


def button(name, oid, body, stroke, extra, children):
    return {"name": name, "id": oid, "components": [
        rect(pos=((SLOTS - 1) / 2 * SPACING - 86 + SPACING + 8, 0), size=(160, SLOT_SIZE)),
        polygon(body, stroke, 6, 30, color(0, 0, 0, 0.35), raycast=True, cid=f"{oid}_bg")] + extra,
        "children": children}


def buy_buttons():
    buy = button("CardBuyButton", "buy", color(0.3, 0.78, 0.35), color(0.1, 0.35, 0.12), [
        {"type": "Engine.Button", "fields": {
            "targetGraphic": {"$ref": "buy_bg"},
            "onClick": [{"target": {"$ref": "panel", "component": "Game.TowersDragAndDrop"},
                         "method": "SpawnNewCard"}]}}],
        [label("Label", "BUY", 40, (0, 26)), label("Cost", "4$", 44, (0, -30), cid="buy_cost")])
    no_money = button("CardBuyButtonNoMoney", "buyNoMoney", color(0.55, 0.57, 0.6), color(0.3, 0.31, 0.34), [],
                      [label("Label", "BUY", 40, (0, 26), color(0.85, 0.85, 0.85)),
                       label("Cost", "4$", 44, (0, -30), color(1, 0.55, 0.5), cid="noMoney_cost")])
    no_money["active"] = False
    return [buy, no_money]


def trash_can():
    # A tapered bin under a lid, both drawn as polygons.
    bin_corners = corners(10, offsets=[(14, 0), (0, 0), (0, 0), (-14, 0)])
    return {"name": "CardTrashCan", "id": "trash", "active": False, "components": [
        rect(pos=((SLOTS - 1) / 2 * SPACING - 86 + SPACING + 8, 0), size=(160, SLOT_SIZE)),
        polygon(color(0.95, 0.42, 0.38, 0.9), color(0.45, 0.12, 0.1), 5, 30, color(0, 0, 0, 0.35))],
        "children": [
            {"name": "Bin", "components": [rect(pos=(0, -14), size=(74, 82)),
                                            polygon(color(1, 1, 1), corner_list=bin_corners)]},
            {"name": "Lid", "components": [rect(pos=(0, 38), size=(92, 14)), polygon(color(1, 1, 1), radius=6)]},
            {"name": "Handle", "components": [rect(pos=(0, 50), size=(30, 12)), polygon(color(1, 1, 1), radius=5)]},
        ]}


def panel():
    slots = [slot(i) for i in range(SLOTS)]
    return {"name": "Panel", "id": "panel", "components": [
        rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, PANEL_Y), size=(PANEL_W, PANEL_H)),
        polygon(color(0.12, 0.15, 0.25, 0.55), radius=34, raycast=True),
        {"type": "Game.TowersDragAndDrop", "fields": {
            "m_draggingCardIcon": {"$ref": "dragIcon"},
            "m_buyButton": {"$ref": "buy"},
            "m_buyButtonNoMoney": {"$ref": "buyNoMoney"},
            "m_trashCanIcon": {"$ref": "trash"},
            "m_slots": [{"$ref": f"slot{i}_ui"} for i in range(SLOTS)],
            "m_buyButtonCostTexts": [{"$ref": "buy_cost"}, {"$ref": "noMoney_cost"}],
            "m_newCardCost": 4}},
    ], "children": slots + buy_buttons() + [trash_can()]}


def root():
    return {"name": "TowerCardPanel", "components": [
        {"type": "Engine.RectTransform"},
        {"type": "Engine.Canvas", "fields": {"renderMode": 0, "sortOrder": 11}},
        {"type": "Engine.CanvasScaler", "fields": {"scaleMode": 1, "referenceResolution": v2(1080, 1920),
                                                   "matchWidthOrHeight": 1}},
    ], "children": [
        {"name": "SafeArea", "components": [stretch(), {"type": "Parvenox.SafeArea.SafeAreaContainer", "fields": {
            "m_hasLeftSafeArea": True, "m_hasRightSafeArea": True, "m_hasBottomSafeArea": True}}],
         "children": [panel(),
                      {"name": "DraggingCardIcon", "id": "dragIconObj", "active": False, "components": [
                          rect(anchor=(0, 0), size=(120, 120)),
                          {"type": "Engine.Image", "id": "dragIcon", "fields": {"raycastTarget": False}}]}]},
    ]}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "assets", "prefabs", "UI", "TowerCardPanel.json")
    with open(out, "w") as f:
        json.dump({"objects": [root()]}, f, indent=2)
        f.write("\n")
