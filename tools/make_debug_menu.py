#!/usr/bin/env python3
"""Writes the debug menu's templates (assets/prefabs/UDM), its widget registry asset and the
debug aids' templates (assets/prefabs/Debug)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WIDGETS = "prefabs/UDM/Widgets/"

FONT = 38
WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def v2(x, y):
    return {"x": x, "y": y}


def rect(amin=(0, 0), amax=(1, 1), pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "Engine.RectTransform", "fields": {
        "anchorMin": v2(*amin), "anchorMax": v2(*amax), "pivot": v2(*pivot),
        "anchoredPosition": v2(*pos), "sizeDelta": v2(*size)}}


def stretch(left=0, right=0, top=0, bottom=0):
    """Fills the parent with margins."""
    return rect((0, 0), (1, 1), (0.5, 0.5), ((left - right) / 2, (bottom - top) / 2), (-(left + right), -(top + bottom)))


def image(c, raycast=False, id=None):
    comp = {"type": "Engine.Image", "fields": {"color": c, "raycastTarget": raycast}}
    if id:
        comp["id"] = id
    return comp


def text(value, size=FONT, align=4, id=None, c=WHITE, bold=False):
    comp = {"type": "Engine.Text", "fields": {
        "text": value, "fontSize": size, "alignment": align, "color": c, "bold": bold,
        "richText": True, "raycastTarget": False}}
    if id:
        comp["id"] = id
    return comp


def layout(height=None, ignore=False, flexible_width=None, preferred_width=None, id=None):
    fields = {}
    if height is not None:
        fields["preferredHeight"] = height
        fields["minHeight"] = height
    if ignore:
        fields["ignoreLayout"] = True
    if flexible_width is not None:
        fields["flexibleWidth"] = flexible_width
    if preferred_width is not None:
        fields["preferredWidth"] = preferred_width
    comp = {"type": "Engine.LayoutElement", "fields": fields}
    if id:
        comp["id"] = id
    return comp


def group(kind, spacing=8, padding=0, expand_height=False):
    return {"type": "Engine." + kind + "LayoutGroup", "fields": {
        "padding": {"left": padding, "right": padding, "top": padding, "bottom": padding},
        "spacing": spacing, "childControlWidth": True, "childControlHeight": True,
        "childForceExpandWidth": True, "childForceExpandHeight": expand_height}}


def ref(id, component=None):
    r = {"$ref": id}
    if component:
        r["component"] = component
    return r


def obj(name, components, children=None, id=None, active=True):
    o = {"name": name, "components": components}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def write(path, root):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump({"objects": [root]}, f, indent=2)
        f.write("\n")


def title_child(id="title", align=4):
    return obj("Title", [stretch(left=16, right=16), text("", align=align, id=id)])


def widgets():
    write(WIDGETS + "Button", obj("Button", [
        rect(), layout(96), image(color(0.22, 0.36, 0.58), True, id="bg"),
        {"type": "Engine.Button", "id": "button", "fields": {"targetGraphic": ref("bg")}},
        {"type": "UDM.UI.DefaultButton", "fields": {
            "m_titleText": ref("title"), "m_button": ref("button")}}],
        [title_child()], id="root"))

    write(WIDGETS + "ToggleButton", obj("ToggleButton", [
        rect(), layout(96), image(color(0.18, 0.2, 0.27), True, id="bg"),
        {"type": "Engine.Toggle", "id": "toggle", "fields": {
            "isOn": False, "targetGraphic": ref("bg"), "graphic": ref("on")}},
        {"type": "UDM.UI.DefaultCheckBox", "fields": {
            "m_title": ref("title"), "m_toggle": ref("toggle")}}],
        [obj("On", [stretch(), image(color(0.85, 0.5, 0.12), id="on")]), title_child()], id="root"))

    write(WIDGETS + "CheckBox", obj("CheckBox", [
        rect(), layout(80), image(color(0, 0, 0, 0), True, id="bg"),
        {"type": "Engine.Toggle", "id": "toggle", "fields": {
            "isOn": False, "targetGraphic": ref("bg"), "graphic": ref("mark")}},
        {"type": "UDM.UI.DefaultCheckBox", "fields": {
            "m_title": ref("title"), "m_toggle": ref("toggle")}}],
        [obj("Box", [rect((0, 0.5), (0, 0.5), (0, 0.5), (16, 0), (60, 60)), image(color(0.9, 0.9, 0.9))],
             [obj("Mark", [stretch(10, 10, 10, 10), image(color(0.1, 0.6, 0.2), id="mark")])]),
         obj("Title", [stretch(left=100, right=16), text("", align=3, id="title")])], id="root"))

    for kind, whole in (("FloatSlider", False), ("IntSlider", True)):
        # The control's own rectangle is the track, so a tap lands where the handle goes.
        control = obj("Control", [
            stretch(24, 200, 28, 28),
            {"type": "Engine.Slider", "id": "slider", "fields": {
                "wholeNumbers": whole, "targetGraphic": ref("track"),
                "fillRect": ref("fill", "Engine.RectTransform"), "handleRect": ref("handle", "Engine.RectTransform")}}],
            [obj("Track", [stretch(), image(color(0.32, 0.35, 0.45), True, id="track")]),
             obj("FillArea", [stretch()], [obj("Fill", [rect(), image(color(0.85, 0.5, 0.12))], id="fill")]),
             obj("HandleArea", [stretch(0, 0, -18, -18)], [
                 obj("Handle", [rect(size=(36, 0)), image(color(0.95, 0.95, 0.95))], id="handle")])])
        write(WIDGETS + kind, obj(kind, [
            rect(), layout(90),
            {"type": "UDM.UI.Default" + kind, "fields": {"m_valueText": ref("value"), "m_slider": ref("slider")}}],
            [control, obj("Value", [rect((1, 0), (1, 1), (1, 0.5), (-16, 0), (170, 0)), text("", align=5, id="value")])],
            id="root"))

    write(WIDGETS + "Label", obj("Label", [
        rect(), layout(64), text("", align=3, id="text"),
        {"type": "UDM.UI.DefaultLabel", "fields": {"m_text": ref("text")}}], id="root"))

    write(WIDGETS + "LabelWithValue", obj("LabelWithValue", [
        rect(), layout(64),
        {"type": "UDM.UI.DefaultLabelWithValue", "fields": {
            "keyText": ref("key"), "valueText": ref("value")}}],
        [obj("Key", [rect((0, 0), (0.6, 1), (0, 0.5), (16, 0), (-16, 0)), text("", align=3, id="key")]),
         obj("Value", [rect((0.6, 0), (1, 1), (1, 0.5), (-16, 0), (-16, 0)),
                       text("", align=5, id="value", c=color(1, 0.85, 0.4))])], id="root"))

    write(WIDGETS + "Dropdown", obj("Dropdown", [
        rect(), layout(90), image(color(0.9, 0.9, 0.92), True, id="bg"),
        {"type": "Engine.Dropdown", "id": "control", "fields": {
            "targetGraphic": ref("bg"), "captionText": ref("caption"),
            "listRoot": ref("list", "Engine.RectTransform"), "itemHeight": 80, "itemFontSize": FONT}},
        {"type": "UDM.UI.DefaultDropdown", "fields": {"dropdown": ref("control")}}],
        [obj("Caption", [stretch(left=20, right=20), text("", align=3, id="caption", c=color(0, 0, 0))]),
         obj("List", [rect((0, 0), (1, 0), (0.5, 1), (0, 0), (0, 0))], id="list", active=False)], id="root"))

    write(WIDGETS + "Separator", obj("Separator", [
        rect(), layout(10), image(color(0.5, 0.55, 0.65, 0.6))]))

    write(WIDGETS + "EmptyContainerIf", obj("EmptyContainerIf", [
        rect(), layout(id="element"), group("Vertical", 0),
        {"type": "UDM.UI.EmptyContainerIf", "fields": {
            "content": ref("content", "Engine.RectTransform"), "layoutElement": ref("element")}}],
        [obj("Content", [rect(), group("Vertical")], id="content")], id="root"))

    write(WIDGETS + "EmptyContainerBackground", obj("EmptyContainerBackground", [
        rect(), image(color(1, 1, 1, 0.08)), group("Vertical", 8, 12),
        {"type": "UDM.UI.EmptyContainer", "fields": {"content": ref("root", "Engine.RectTransform")}}], id="root"))

    write(WIDGETS + "EmptyContainerHorizontal", obj("EmptyContainerHorizontal", [
        rect(), group("Horizontal", 12, expand_height=True),
        {"type": "UDM.UI.EmptyContainer", "fields": {"content": ref("root", "Engine.RectTransform")}}], id="root"))

    write(WIDGETS + "EmptyContainerVertical", obj("EmptyContainerVertical", [
        rect(), group("Vertical"),
        {"type": "UDM.UI.EmptyContainer", "fields": {"content": ref("root", "Engine.RectTransform")}}], id="root"))

    write(WIDGETS + "CustomCallbacks", obj("CustomCallbacks", [
        rect(), layout(ignore=True), {"type": "UDM.UI.CustomCallbacksComponent"}]))

    write(WIDGETS + "MenuSection", obj("MenuSection", [
        rect(), group("Vertical", 12),
        {"type": "UDM.UI.MenuSectionContentCallbacks", "id": "callbacks"},
        {"type": "UDM.UI.MenuSection", "fields": {
            "content": ref("content", "Engine.RectTransform"), "subSections": ref("sub", "Engine.RectTransform"),
            "contentCallbacks": ref("callbacks")}}],
        [obj("Content", [rect(), group("Vertical")], id="content"),
         obj("SubSections", [rect(), group("Vertical", 12)], id="sub")], id="root"))


def registry():
    names = {
        "button": "Button", "checkBox": "CheckBox", "toggleButton": "ToggleButton",
        "floatSlider": "FloatSlider", "intSlider": "IntSlider", "label": "Label",
        "labelWithValue": "LabelWithValue", "dropdown": "Dropdown", "separator": "Separator",
        "emptyContainerIf": "EmptyContainerIf", "emptyContainerBackground": "EmptyContainerBackground",
        "emptyContainerHorizontal": "EmptyContainerHorizontal", "emptyContainerVertical": "EmptyContainerVertical",
        "customCallbacks": "CustomCallbacks", "debugMenuSection": "MenuSection"}
    asset = {"$type": "UDM.UI.DefaultContainerRegistry"}
    asset.update({k: WIDGETS + v for k, v in names.items()})
    full = os.path.join(ROOT, "resources/UDM/DefaultContainerRegistry.asset.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(asset, f, indent=2)
        f.write("\n")


def menu():
    panel = obj("Panel", [
        rect((0.03, 0.05), (0.86, 0.95)), image(color(0.08, 0.09, 0.13, 0.8), True),
        # Takes taps on the panel itself, so only taps outside it reach the backdrop.
        {"type": "Engine.Button"},
        {"type": "Engine.ScrollView", "fields": {
            "content": ref("container", "Engine.RectTransform"), "viewport": ref("viewport", "Engine.RectTransform"),
            "horizontal": False, "vertical": True, "scrollSensitivity": 60}}],
        [obj("Title", [rect((0, 1), (1, 1), (0.5, 1), (0, -10), (-40, 80)),
                       text("Debug menu", 46, 4, bold=True, c=color(1, 0.7, 0.3))]),
         obj("Viewport", [stretch(20, 20, 100, 20), {"type": "Engine.RectMask"}], [
             obj("Container", [rect((0, 1), (1, 1), (0.5, 1)), group("Vertical", 12),
                               {"type": "Engine.ContentSizeFitter", "fields": {"verticalFit": 2}}], id="container")],
             id="viewport")])
    root = obj("DefaultDebugMenu", [
        rect(),
        {"type": "Engine.Canvas", "fields": {"renderMode": 0, "sortOrder": 2000}},
        {"type": "Engine.CanvasScaler", "fields": {
            "scaleMode": 1, "referenceResolution": v2(1080, 1920), "matchWidthOrHeight": 1}},
        {"type": "UDM.DebugMenuController", "fields": {
            "m_container": ref("container", "Engine.RectTransform"),
            "m_registry": {"$asset": "UDM/DefaultContainerRegistry"},
            "m_debugButton": ref("button", "Engine.RectTransform"),
            "m_background": ref("backdrop", "Engine.RectTransform")}}],
        [obj("Backdrop", [stretch(), image(color(0, 0, 0, 0.2), True)], [panel], id="backdrop", active=False),
         obj("DebugButton", [
             rect((1, 0.5), (1, 0.5), (1, 0.5), (-8, 0), (130, 130)), image(color(0.85, 0.3, 0.2, 0.9), True, id="btnbg"),
             {"type": "Engine.Button", "fields": {
                 "targetGraphic": ref("btnbg"),
                 "onClick": [{"target": ref("root"), "method": "OnDebugButtonPressed"}]}}],
             [obj("Label", [stretch(), text("DBG", 40, 4, bold=True)])], id="button")],
        id="root")
    write("prefabs/UDM/DefaultDebugMenu", root)


def overlay_canvas(name, sort, components, children):
    return obj(name, [
        rect(),
        {"type": "Engine.Canvas", "fields": {"renderMode": 0, "sortOrder": sort}},
        {"type": "Engine.CanvasScaler", "fields": {
            "scaleMode": 1, "referenceResolution": v2(1080, 1920), "matchWidthOrHeight": 1}}] + components,
        children, id="root")


def aids():
    write("prefabs/Debug/PerformanceOverlay", overlay_canvas("PerformanceOverlay", 2100, [
        {"type": "Game.PerformanceOverlay", "fields": {
            "m_panel": ref("readout", "Engine.RectTransform"), "m_text": ref("text")}}],
        [obj("Readout", [rect((0, 1), (0, 1), (0, 1), (12, -12), (420, 110)),
                         image(color(0, 0, 0, 0.55))], [
            obj("Text", [stretch(12, 12, 6, 6), text("FPS: -", 36, 0, id="text", c=color(0.6, 1, 0.6))])],
            id="readout", active=False)]))

    console = obj("Panel", [
        rect((0.02, 0.3), (0.98, 0.98)), image(color(0.02, 0.02, 0.04, 0.9), True), {"type": "Engine.Button"}],
        [obj("Title", [rect((0, 1), (1, 1), (0.5, 1), (0, -8), (-40, 70)), text("Log console", 42, 3, bold=True)]),
         obj("Close", [rect((1, 1), (1, 1), (1, 1), (-12, -8), (180, 80)), image(color(0.6, 0.2, 0.2), True, id="closebg"),
                       {"type": "Engine.Button", "id": "close", "fields": {"targetGraphic": ref("closebg")}}],
             [obj("Label", [stretch(), text("Close", 36)])]),
         obj("Clear", [rect((1, 1), (1, 1), (1, 1), (-204, -8), (180, 80)), image(color(0.3, 0.3, 0.4), True, id="clearbg"),
                       {"type": "Engine.Button", "id": "clear", "fields": {"targetGraphic": ref("clearbg")}}],
             [obj("Label", [stretch(), text("Clear", 36)])]),
         obj("Lines", [stretch(16, 16, 100, 16), {"type": "Engine.RectMask"}], [
             obj("Text", [stretch(), text("", 26, 6, id="lines")])])],
        id="panel", active=False)
    write("prefabs/Debug/LogConsole", overlay_canvas("LogConsole", 2200, [
        {"type": "Game.LogConsole", "fields": {
            "m_panel": ref("panel", "Engine.RectTransform"), "m_text": ref("lines"),
            "m_closeButton": ref("close"), "m_clearButton": ref("clear")}}], [console]))

    write("prefabs/Debug/DebugPathNode", obj("DebugPathNode", [{"type": "Game.PathNode"}]))


if __name__ == "__main__":
    widgets()
    registry()
    menu()
    aids()
