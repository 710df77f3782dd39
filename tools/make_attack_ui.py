#!/usr/bin/env python3
"""Writes the attack panel, the three aiming screens and the attack templates under assets/prefabs/.

Run from the repository root: python3 tools/make_attack_ui.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets", "prefabs")
WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}


def write(path, objects):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump({"objects": objects}, f, indent=2)
        f.write("\n")


def ref(obj_id, component=None):
    r = {"$ref": obj_id}
    if component:
        r["component"] = component
    return r


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "Engine.RectTransform", "fields": {
            "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 0.5, "y": 0.5},
            "anchoredPosition": {"x": 0, "y": 0}, "sizeDelta": {"x": 0, "y": 0}}}
    return {"type": "Engine.RectTransform", "fields": {
        "anchorMin": {"x": anchor[0], "y": anchor[1]}, "anchorMax": {"x": anchor[0], "y": anchor[1]},
        "pivot": {"x": pivot[0], "y": pivot[1]}, "anchoredPosition": {"x": pos[0], "y": pos[1]},
        "sizeDelta": {"x": size[0], "y": size[1]}}}


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def image(c, raycast=True, **extra):
    fields = {"color": c}
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(extra)
    return {"type": "Engine.Image", "fields": fields}


def text(value, size=30, bold=False, c=WHITE):
    fields = {"color": c, "raycastTarget": False, "text": value, "fontSize": size, "alignment": 4}
    if bold:
        fields["bold"] = True
    return {"type": "Engine.Text", "fields": fields}


def label(name, obj_id, value, pos, size, font=30, bold=False, anchor=(0.5, 0.5), c=WHITE):
    o = {"name": name, "components": [rect(anchor, pos, size), text(value, font, bold, c)]}
    if obj_id:
        o["id"] = obj_id
    return o


def button(name, obj_id, pos, size, c, children, anchor=(0.5, 0.5)):
    return {"name": name, "id": obj_id, "components": [
        rect(anchor, pos, size), image(c), {"type": "Engine.Button", "fields": {"targetGraphic": ref(obj_id, "Engine.Image")}}],
        "children": children}


def screen_root(name, obj_id, sort_order, component, panel_children, extra_children=()):
    panel_id = obj_id + "Panel"
    component["fields"]["m_animation"] = ref(panel_id, "Engine.AnimationPlayer")
    component["fields"]["m_animationClip"] = {"$asset": "Animations/UI/PanelShow"}
    return {"name": name, "id": obj_id, "components": [
        rect(stretch=True),
        {"type": "Engine.Canvas", "fields": {"renderMode": 0, "sortOrder": sort_order}},
        {"type": "Engine.CanvasScaler", "fields": {"scaleMode": 1, "referenceResolution": {"x": 1080, "y": 1920},
                                                   "matchWidthOrHeight": 1}},
        component,
        # A control under the taps, so the level's world tap routing leaves them to the screen.
        {"type": "Engine.Button"}],
        "children": [{"name": "Panel", "id": panel_id, "active": False, "components": [
            rect(stretch=True),
            {"type": "Engine.AnimationPlayer", "fields": {"clips": [{"$asset": "Animations/UI/PanelShow"}],
                                                          "playAutomatically": False}}],
            "children": panel_children}] + list(extra_children)}


# --- the attack panel ---------------------------------------------------------------------------

PLATES = [  # type, key, title, colour
    (0, "boulder", "Boulder", color(0.55, 0.42, 0.3)),
    (1, "rockets", "Rockets", color(0.72, 0.25, 0.22)),
    (2, "laser", "Laser", color(0.75, 0.3, 0.6)),
]
PLATE_W, PLATE_H = 340, 250


def plate(index, attack_type, key, title, tint):
    p = "plate" + key.capitalize()
    x = (index - 1) * (PLATE_W + 20)
    component = {"type": "Game.AttackButtonPlate", "fields": {
        "_type": attack_type,
        "_attackButtonScreen": ref("attack", "Game.AttackButtonScreen"),
        "_iconImage": ref(p + "Icon", "Engine.Image"),
        "_infoButton": ref(p + "Info", "Engine.Button"),
        "_attackButton": ref(p + "Attack", "Engine.Button"),
        "_upgradeButton": ref(p + "Upgrade", "Engine.Button"),
        "_upgradeButtonText": ref(p + "Price", "Engine.Text"),
        "_levelText": ref(p + "Level", "Engine.Text"),
        "_dmgText": ref(p + "Dmg", "Engine.Text"),
        "_pwrText": ref(p + "Pwr", "Engine.Text"),
        "_cooldownText": ref(p + "CooldownText", "Engine.Text"),
        "_maxLevelVisuals": ref(p + "Max"),
        "_infoPlate": ref(p + "InfoPlate"),
        "_cooldownVisuals": ref(p + "Cooldown"),
        "_cooldownImage": ref(p + "CooldownFill", "Engine.Image"),
    }}
    attack_button = button("AttackButton", p + "Attack", (-70, 18), (180, 180), tint, [
        {"name": "Icon", "id": p + "Icon", "components": [rect((0.5, 0.5), (0, 10), (120, 120)), image(WHITE, False)]},
        label("Title", None, title, (0, -70), (180, 36), 26, True),
    ])
    level = {"name": "LevelBadge", "components": [rect((0.5, 0.5), (-140, 92), (56, 56)), image(color(0.12, 0.14, 0.2), False)],
             "children": [label("Level", p + "Level", "1", (0, 0), (56, 56), 30, True)]}
    upgrade = button("UpgradeButton", p + "Upgrade", (88, 58), (132, 76), color(0.22, 0.62, 0.3), [
        {"name": "Arrow", "components": [rect((0.5, 0.5), (0, 18), (132, 30)), text("UP", 20, True)]},
        label("Price", p + "Price", "0$", (0, -10), (132, 40), 30, True)])
    info = button("InfoButton", p + "Info", (130, -40), (48, 48), color(0.25, 0.42, 0.75),
                  [label("Label", None, "i", (0, 0), (48, 48), 30, True)])
    dmg = label("Dmg", p + "Dmg", "DMG -", (60, -18), (130, 34), 24)
    pwr = label("Pwr", p + "Pwr", "PWR -", (60, -48), (130, 34), 24)
    max_visuals = {"name": "MaxLevel", "id": p + "Max", "components": [
        rect((0.5, 0.5), (88, 58), (132, 76)), image(color(0.85, 0.65, 0.15), True)],
        "children": [label("Label", None, "MAX", (0, 0), (132, 76), 32, True)]}
    info_plate = {"name": "InfoPlate", "id": p + "InfoPlate", "components": [
        rect((0.5, 0.5), (0, 190), (PLATE_W, 110)), image(color(0.05, 0.06, 0.1, 0.95), False)],
        "children": [label("Text", None, INFO[key], (0, 0), (PLATE_W - 20, 100), 22)]}
    # Over the attack button, so a press can't land during the countdown.
    cooldown = {"name": "Cooldown", "id": p + "Cooldown", "components": [
        rect((0.5, 0.5), (-70, 18), (180, 180)), image(color(0.05, 0.05, 0.08, 0.55))],
        "children": [
            {"name": "Fill", "id": p + "CooldownFill", "components": [
                rect(stretch=True), image(color(0.05, 0.05, 0.08, 0.6), False, type=1, fillMethod=2, fillOrigin=2)]},
            label("Seconds", p + "CooldownText", "0s", (0, 0), (180, 80), 48, True)]}
    return {"name": "AttackPlate" + title, "id": p, "components": [
        rect((0.5, 0.5), (x, 0), (PLATE_W, PLATE_H)), image(color(0.2, 0.22, 0.28, 0.92), False), component],
        "children": [attack_button, level, upgrade, info, dmg, pwr, max_visuals, cooldown, info_plate]}


INFO = {
    "boulder": "Stop the bar in the middle for the fastest boulder.",
    "rockets": "Tap the ground once for every rocket.",
    "laser": "Draw the laser's path with your finger.",
}


def attack_panel():
    plates = [plate(i, t, k, n, c) for i, (t, k, n, c) in enumerate(PLATES)]
    return [{"name": "AttackButtonScreen", "id": "attack", "components": [
        rect(stretch=True),
        {"type": "Engine.Canvas", "fields": {"renderMode": 0, "sortOrder": 10}},
        {"type": "Engine.CanvasScaler", "fields": {"scaleMode": 1, "referenceResolution": {"x": 1080, "y": 1920},
                                                   "matchWidthOrHeight": 1}},
        {"type": "Game.AttackButtonScreen", "fields": {"m_animation": ref("attackPanel", "Engine.AnimationPlayer"),
                                                       "m_animationClip": {"$asset": "Animations/UI/PanelShow"}}}],
        "children": [{"name": "SafeArea", "components": [
            rect(stretch=True),
            {"type": "Parvenox.SafeArea.SafeAreaContainer", "fields": {
                "m_hasLeftSafeArea": True, "m_hasRightSafeArea": True, "m_hasBottomSafeArea": True,
                "m_hasTopSafeArea": False}}],
            "children": [{"name": "Panel", "id": "attackPanel", "components": [
                # Above the tower card bar along the bottom.
                rect((0.5, 0), (0, 235), (1080, 270), pivot=(0.5, 0)),
                image(color(0.08, 0.1, 0.14, 0.6), False),
                {"type": "Engine.AnimationPlayer", "fields": {"clips": [{"$asset": "Animations/UI/PanelShow"}],
                                                              "playAutomatically": False}}],
                "children": plates}]}]}]


# --- aiming screens -----------------------------------------------------------------------------

def input_area(obj_id):
    return {"name": "InputArea", "id": obj_id, "components": [rect(stretch=True), image(color(0, 0, 0, 0.12))]}


def caption(obj_id_prefix, title, amount_id=None, amount="", y=-260):
    children = [label("Title", None, title, (0, y), (1000, 80), 52, True, anchor=(0.5, 1))]
    if amount_id:
        children.append(label("Amount", amount_id, amount, (0, y - 90), (600, 90), 64, True, anchor=(0.5, 1),
                              c=color(1, 0.9, 0.4)))
    return children


def boulder_screen():
    component = {"type": "Game.BoulderAttackScreen", "fields": {
        "m_barRectTransform": ref("boulderBar", "Engine.RectTransform"),
        "m_barLineRectTransform": ref("boulderBarFill", "Engine.RectTransform"),
        "m_positionContainer": ref("boulderPosition"),
        "m_speedContainer": ref("boulderSpeed"),
        "m_prefabToSpawn": {"$template": "prefabs/Attacks/BoulderMarker"},
        "m_worldYPosition": 0.6,
        "_shouldUseCustomSpawnPosition": False}}
    speed = {"name": "SpeedContainer", "id": "boulderSpeed", "components": [rect(stretch=True)], "children": [
        label("Title", None, "Tap to roll the boulder!", (0, -260), (1000, 80), 52, True, anchor=(0.5, 1)),
        label("Hint", None, "Fastest in the middle", (0, -340), (1000, 60), 36, anchor=(0.5, 1)),
        {"name": "Bar", "id": "boulderBar", "components": [
            rect((0.5, 0.5), (0, 300), (800, 70)), image(color(0.12, 0.13, 0.18, 0.9), False)],
            "children": [
                {"name": "Fill", "id": "boulderBarFill", "components": [
                    rect((0, 0.5), (0, 0), (0, 70), pivot=(0, 0.5)), image(color(0.95, 0.7, 0.2), False)]},
                {"name": "Middle", "components": [rect((0.5, 0.5), (0, 0), (8, 90)), image(WHITE, False)]}]}]}
    position = {"name": "PositionContainer", "id": "boulderPosition", "components": [rect(stretch=True)], "children": [
        label("Title", None, "Tap where the boulder starts", (0, -260), (1000, 80), 52, True, anchor=(0.5, 1))]}
    return [screen_root("BoulderAttackScreen", "boulderScreen", 20, component,
                        [input_area("boulderInput"), speed, position])]


def laser_screen():
    component = {"type": "Game.LaserAttackScreen", "fields": {
        "m_amountText": ref("laserAmount", "Engine.Text"),
        "m_worldYPosition": 0.6,
        "_lineRenderer": ref("laserPath", "Engine.LineRenderer"),
        "_pointsMinDistance": 0.5}}
    path = {"name": "LaserPath", "id": "laserPath", "active": False, "components": [
        {"type": "Engine.LineRenderer", "fields": {"startWidth": 0.25, "endWidth": 0.25,
                                                   "startColor": color(1, 0.35, 0.8, 0.9),
                                                   "endColor": color(1, 0.8, 0.95, 0.9)}}]}
    return [screen_root("LaserAttackScreen", "laserScreen", 20, component,
                        [input_area("laserInput")] + caption("laser", "Draw the laser's path", "laserAmount", "0/0"),
                        [path])]


def rockets_screen():
    component = {"type": "Game.RocketsAttackScreen", "fields": {
        "m_rocketsAmountText": ref("rocketsAmount", "Engine.Text"),
        "m_prefabToSpawn": {"$template": "prefabs/Attacks/RocketTarget"},
        "m_worldYPosition": 0.62}}
    return [screen_root("RocketsAttackScreen", "rocketsScreen", 20, component,
                        [input_area("rocketsInput")] + caption("rockets", "Tap the rockets' targets", "rocketsAmount", "0/0"))]


# --- world objects ------------------------------------------------------------------------------

def mesh(name, shape, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=None, obj_id=None):
    t = {"position": dict(zip("xyz", position)), "scale": dict(zip("xyz", scale))}
    if rotation:
        t["rotation"] = dict(zip("xyz", rotation))
    o = {"name": name, "transform": t, "components": [
        {"type": "Engine.MeshRenderer", "fields": {"mesh": shape, "materials": [{"$asset": material}]}}]}
    if obj_id:
        o["id"] = obj_id
    return o


def boulder():
    return [{"name": "Boulder", "id": "boulder", "components": [
        {"type": "Engine.RigidBody", "fields": {"mass": 5.0, "useGravity": False, "isKinematic": True}},
        {"type": "Engine.SphereCollider", "fields": {"radius": 0.5}},
        {"type": "Game.BoulderBullet", "fields": {"_rigidbody": ref("boulder", "Engine.RigidBody"),
                                                  "_material": ref("boulderRock", "Engine.MeshRenderer")}},
        {"type": "Game.ConstantRotator", "fields": {"rotation": {"x": 360, "y": 0, "z": 0},
                                                    "_objectToRotate": ref("boulderRock")}},
        {"type": "Game.AutoDestroy", "fields": {"_timeToDestroy": 30.0}}],
        "children": [mesh("Rock", "Sphere", "Materials/Boulder", obj_id="boulderRock")]}]


def marker(name, material, size):
    return [{"name": name, "children": [
        mesh("Ring", "Cylinder", material, (0, 0, 0), (size, 0.02, size)),
        mesh("Dot", "Cylinder", "Materials/MarkerCentre", (0, 0.01, 0), (size * 0.3, 0.03, size * 0.3))],
        "components": []}]


def rocket():
    return [{"name": "AttackRocket", "id": "rocket", "components": [
        {"type": "Engine.RigidBody", "fields": {"mass": 1.0, "useGravity": False, "isKinematic": True}},
        {"type": "Engine.AudioSource", "fields": {"clip": {"$asset": "Bullets/RocketExplosionSound"}, "volume": 0.8}},
        {"type": "Game.RocketsBullet", "fields": {"_shockWaveTransform": ref("wave"),
                                                  "_flyingBulletVisuals": ref("flying"),
                                                  "_explosionVisuals": ref("blast")}},
        {"type": "Game.AutoDestroy", "fields": {"_timeToDestroy": 10.0}}],
        "children": [
            {"name": "Flying", "id": "flying", "components": [], "children": [
                mesh("Body", "Capsule", "Bullets/Rocket", rotation=(90, 0, 0), scale=(0.25, 0.4, 0.25)),
                {"name": "Trail", "components": [{"type": "Engine.ParticleEmitter", "fields": {
                    "looping": True, "rate": 60, "lifetime": 0.4, "speed": 0.3, "spreadAngle": 180, "startSize": 0.3,
                    "endSize": 0.0, "startColor": color(1, 0.6, 0.2, 0.9), "endColor": color(1, 0.6, 0.2, 0.0),
                    "maxParticles": 60}}]}]},
            {"name": "ShockWave", "id": "wave", "transform": {"scale": {"x": 0.6, "y": 0.6, "z": 0.6}}, "components": [
                {"type": "Engine.SphereCollider", "fields": {"isTrigger": True, "radius": 0.5}},
                {"type": "Game.RocketsBulletShockWave", "fields": {"_rocketsBullet": ref("rocket", "Game.RocketsBullet")}}],
                "children": [dict(mesh("Blast", "Sphere", "Bullets/Explosion"), id="blast")]}]}]


def level_attacks():
    """The controller with the three attacks. The spawner's pose is the boulder's launch point and
    direction; the rockets fall from 12 units above it."""
    return [{"name": "Attacks", "id": "attacks", "components": [
        {"type": "Game.AttackButtonsController", "fields": {
            "BoulderActionableAttack": ref("boulderAttack", "Game.BoulderActionableAttack"),
            "RocketsActionableAttack": ref("rocketsAttack", "Game.RocketsActionableAttack"),
            "LaserActionableAttack": ref("laserAttack", "Game.LaserActionableAttack")}}],
        "children": [
            {"name": "BoulderAttack", "id": "boulderAttack", "components": [
                {"type": "Game.BoulderActionableAttack", "fields": {
                    "_boulderBullet": {"$template": "prefabs/Attacks/Boulder"}, "_initialPosition": ref("boulderAttack")}}]},
            {"name": "RocketsAttack", "id": "rocketsAttack", "transform": {"position": {"x": 0, "y": 12, "z": 0}},
             "components": [{"type": "Game.RocketsActionableAttack", "fields": {
                 "_rocketsBullet": {"$template": "prefabs/Attacks/Rocket"}}}]},
            {"name": "LaserAttack", "id": "laserAttack", "components": [
                {"type": "Game.LaserActionableAttack", "fields": {"_laserBullet": ref("laser", "Game.LaserBullet")}}]},
            {"name": "Laser", "id": "laser", "active": False, "components": [
                {"type": "Engine.RigidBody", "fields": {"mass": 1.0, "useGravity": False, "isKinematic": True}},
                {"type": "Engine.SphereCollider", "fields": {"isTrigger": True, "radius": 0.6}},
                {"type": "Game.LaserBullet", "fields": {"_lineRenderer": ref("laserBeam", "Engine.LineRenderer"),
                                                        "_speed": 5.0}}],
             "children": [
                 mesh("Core", "Sphere", "Materials/LaserGlow", scale=(0.5, 0.5, 0.5)),
                 {"name": "Beam", "id": "laserBeam", "components": [
                     {"type": "Engine.LineRenderer", "fields": {
                         "useWorldSpace": False, "positions": [{"x": 0, "y": 0, "z": 0}, {"x": 0, "y": 12, "z": 0}],
                         "startWidth": 0.3, "endWidth": 0.1, "startColor": color(1, 0.3, 0.8, 1),
                         "endColor": color(1, 0.7, 0.95, 0.4)}}]}]}]}]


if __name__ == "__main__":
    write("UI/AttackButtonScreen.json", attack_panel())
    write("UI/BoulderAttackScreen.json", boulder_screen())
    write("UI/LaserAttackScreen.json", laser_screen())
    write("UI/RocketsAttackScreen.json", rockets_screen())
    write("Attacks/Boulder.json", boulder())
    write("Attacks/Rocket.json", rocket())
    write("Attacks/BoulderMarker.json", marker("BoulderMarker", "Materials/BoulderMarker", 1.4))
    write("Attacks/RocketTarget.json", marker("RocketTarget", "Materials/RocketTarget", 1.6))
    write("Level/Attacks.json", level_attacks())
