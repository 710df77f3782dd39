#!/usr/bin/env python3
"""Writes the consent canvas, the two consent popup templates and their opening clip."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "Engine.RectTransform", "fields": {
        "anchorMin": {"x": anchor_min[0], "y": anchor_min[1]},
        "anchorMax": {"x": anchor_max[0], "y": anchor_max[1]},
        "pivot": {"x": pivot[0], "y": pivot[1]},
        "anchoredPosition": {"x": pos[0], "y": pos[1]},
        "sizeDelta": {"x": size[0], "y": size[1]}}}


def stretch():
    return rect((0, 0), (1, 1))


def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def colour(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def image(c, raycast=True, id_=None):
    comp = {"type": "Engine.Image", "fields": {"color": c, "raycastTarget": raycast}}
    if id_:
        comp["id"] = id_
    return comp


def text(name, value, pos, size, font_size, bold=False, wrap=True):
    return {"name": name, "components": [
        centred(pos, size),
        {"type": "Engine.Text", "fields": {
            "text": value, "fontSize": font_size, "alignment": 4, "color": colour(1, 1, 1),
            "bold": bold, "raycastTarget": False, "horizontalOverflow": 0 if wrap else 1, "lineSpacing": 1.1}}]}


def button(id_, label, pos, size, fill, method):
    return {"name": label.replace(" ", "") + "Button", "id": id_, "components": [
        centred(pos, size),
        image(fill, True, id_ + "_img"),
        {"type": "Engine.Button", "fields": {
            "targetGraphic": {"$ref": id_ + "_img"},
            "onClick": [{"target": {"$ref": "popup"}, "method": method}]}}],
        "children": [{"name": "Label", "components": [
            stretch(),
            {"type": "Engine.Text", "fields": {
                "text": label, "fontSize": 56, "alignment": 4, "color": colour(1, 1, 1), "bold": True,
                "raycastTarget": False, "horizontalOverflow": 1}}]}]}


def popup(name, component, title, body, buttons, panel_height):
    return {"objects": [{
        "name": name, "id": "popup",
        "components": [
            stretch(),
            {"type": "Parvenox.SafeArea.SafeAreaContainer", "fields": {
                "m_hasLeftSafeArea": True, "m_hasRightSafeArea": True,
                "m_hasBottomSafeArea": True, "m_hasTopSafeArea": True}},
            {"type": "Engine.AnimationPlayer", "id": "anim", "fields": {
                "defaultClip": {"$asset": "UI/ConsentPopupOpen"}, "playAutomatically": True}},
            {"type": component, "fields": {"m_animation": {"$ref": "anim"}}},
            # Marks every tap on the popup as taken by an interface control.
            {"type": "Engine.Button"}],
        "children": [{
            "name": "Panel",
            "components": [centred((0, 0), (920, panel_height)), image(colour(0.13, 0.16, 0.24, 0.98))],
            "children": [
                text("Title", title, (0, panel_height / 2 - 110), (820, 120), 70, bold=True),
                text("Body", body, (0, panel_height / 2 - 400), (800, 420), 44),
            ] + buttons}]}]}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    write("prefabs/UserConsent/UserConsentCanvas.json", {"objects": [{
        "name": "UserConsentCanvas",
        "components": [
            {"type": "Engine.RectTransform"},
            # Above the full-screen transition (1000).
            {"type": "Engine.Canvas", "fields": {"renderMode": 0, "sortOrder": 2000}},
            {"type": "Engine.CanvasScaler", "fields": {
                "scaleMode": 1, "referenceResolution": {"x": 1080, "y": 1920}, "matchWidthOrHeight": 1}}],
        "children": [{
            # Takes every tap that misses the popup, so nothing behind it is reached.
            "name": "Blocker", "components": [stretch(), image(colour(0, 0, 0, 0.6)), {"type": "Engine.Button"}]}]}]})

    green, grey, red = colour(0.2, 0.62, 0.34), colour(0.32, 0.36, 0.46), colour(0.7, 0.27, 0.25)
    write("prefabs/UserConsent/LegalTermsPopup.json", popup(
        "LegalTermsPopup", "Parvenox.UserConsent.LegalTermsPopup", "Before you play",
        "Bridgewarden needs you to accept its Terms of Service and Privacy Policy. "
        "You can read both at any time from the settings screen.",
        [button("accept", "Accept", (0, -300), (560, 150), green, "OnAcceptButtonPressed")], 1000))

    write("prefabs/UserConsent/PersonalizedAdsPopup.json", popup(
        "PersonalizedAdsPopup", "Parvenox.UserConsent.PersonalizedAdsPopup", "Personalized ads",
        "Allow us and our partners to use your data to show you ads that fit your interests?",
        [button("accept", "Accept", (0, -200), (560, 140), green, "OnAcceptButtonPressed"),
         button("deny", "Deny", (0, -360), (560, 140), red, "OnDenyButtonPressed"),
         button("cancel", "Cancel", (0, -520), (560, 140), grey, "OnCancelButtonPressed")], 1300))

    def scale_curve(axis):
        return {"path": "Panel", "property": "localScale." + axis, "curve": {"keys": [
            {"time": 0, "value": 0.6}, {"time": 0.2, "value": 1.05}, {"time": 0.3, "value": 1}]}}

    # The end event sits at time 0: the end of the backwards (closing) run. At the start of the
    # opening run it is ignored by the popups.
    write("resources/UI/ConsentPopupOpen.asset.json", {
        "$type": "Engine.AnimationClip", "length": 0.3, "wrapMode": 1,
        "curves": [scale_curve("x"), scale_curve("y")],
        "events": [{"time": 0, "function": "OnAnimationEnded"}]})


if __name__ == "__main__":
    main()
