#!/usr/bin/env python3
"""Writes the tutorial level and the generated general levels of assets/ (scenes, waves, configs).

Run from the repository root: tools/make_levels.py. The files it writes are committed."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CUBE_SIDES = {"m_topSide": {"enabled": True},
              "m_leftSide": {"enabled": True, "showInverseSide": True},
              "m_rightSide": {"enabled": True, "showInverseSide": True}}


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def ref(obj_id, component=None):
    r = {"$ref": obj_id}
    if component:
        r["component"] = component
    return r


def obj(name, pos=None, scale=None, rot=None, components=None, children=None, oid=None, active=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if active is not None:
        o["active"] = active
    t = {}
    if pos is not None:
        t["position"] = vec(*pos)
    if rot is not None:
        t["rotation"] = vec(*rot)
    if scale is not None:
        t["scale"] = vec(*scale)
    if t:
        o["transform"] = t
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def block(name, centre, size, material):
    return obj(name, centre, size, components=[
        {"type": "Engine.MeshRenderer", "fields": {"materials": [{"$asset": "Materials/" + material}]}},
        {"type": "Game.PlivexCube", "fields": CUBE_SIDES}])


def shape(name, mesh, pos, scale, material, rot=None):
    return obj(name, pos, scale, rot, components=[
        {"type": "Engine.MeshRenderer", "fields": {"mesh": mesh, "materials": [{"$asset": "Materials/" + material}]}}])


def spawner(name, template, pos=None, rot=None, overrides=None, oid=None):
    fields = {"m_template": {"$template": template}}
    if overrides:
        fields["m_overrides"] = overrides
    return obj(name, pos, rot=rot, oid=oid, components=[{"type": "Game.TemplateSpawner", "fields": fields}])


class Level:
    """A level drawn on a grid of path nodes joined by straight roads."""

    def __init__(self, name, money, base_health=100):
        self.name = name
        self.money = money
        self.base_health = base_health
        self.nodes = {}      # id -> (x, y, z)
        self.links = {}      # id -> list of link dicts
        self.blocks = []
        self.roads = []
        self.decor = []
        self.portals = []
        self.sites = []
        self.extra = []      # objects placed under the level root after the sites
        self.scene_tail = []  # root objects after the UI
        # Frames the whole field from the portals to the base between the HUD's bars.
        self.camera = (0, 17.5, -12.6)
        self.camera_pitch = 54
        self.view_height = 27  # world units the rig fits in the screen's height, the HUD bars included
        self.boulder = None  # (x, y, z, yaw) of the boulder's launch; default: out of the first portal

    def node(self, nid, x, z, y=0.0):
        self.nodes[nid] = (x, y, z)
        self.links.setdefault(nid, [])
        return nid

    def link(self, a, b, one_way=False, ladder=False, road=True):
        entry = {"node": ref(b, "Game.PathNode")}
        if ladder:
            entry["isLadder"] = True
        if one_way:
            entry["oneWay"] = True
        self.links[a].append(entry)
        if road and not ladder:
            self.road(a, b)

    def path(self, *ids, one_way=False):
        for a, b in zip(ids, ids[1:]):
            self.link(a, b, one_way=one_way)

    def road(self, a, b, width=1.4):
        (ax, ay, az), (bx, by, bz) = self.nodes[a], self.nodes[b]
        y = min(ay, by) - 0.03
        if abs(ax - bx) < 1e-6:
            length = abs(az - bz) + width
            self.roads.append(block("Road", (ax, y, (az + bz) / 2), (width, 0.12, length), "Road"))
        elif abs(az - bz) < 1e-6:
            length = abs(ax - bx) + width
            self.roads.append(block("Road", ((ax + bx) / 2, y, az), (length, 0.12, width), "Road"))
        else:
            raise ValueError("roads run along x or z: %s-%s" % (a, b))

    def ground(self, name, x0, x1, z0, z1, top=0.0, material="Grass"):
        self.blocks.append(block(name, ((x0 + x1) / 2, top - 0.5, (z0 + z1) / 2), (x1 - x0, 1.0, z1 - z0), material))

    def wall(self, name, x0, x1, z0, z1, height=0.6):
        self.blocks.append(block(name, ((x0 + x1) / 2, height / 2, (z0 + z1) / 2), (x1 - x0, height, z1 - z0), "Stone"))

    def portal(self, pid, start, waves, kills_on=0, kills_off=0):
        x, y, z = self.nodes[start]
        self.portal_starts = getattr(self, "portal_starts", []) + [start]
        self.portals.append(obj(pid, (x, y, z), oid=pid, components=[{"type": "Game.EnemySpawner", "fields": {
            "m_startNode": ref(start, "Game.PathNode"), "m_destinationNode": ref("nBase", "Game.PathNode"),
            "m_waves": [{"$asset": "Waves/" + w} for w in waves],
            "m_requiredKillsToActivate": kills_on, "m_requiredKillsToDeactivate": kills_off}}]))
        self.decor.append(portal_visual(pid + "Visual", x, y, z))

    def site(self, x, z, y=0.0):
        i = len(self.sites)
        self.sites.append(spawner("BuildSite%d" % i, "prefabs/Environment/BuildSite", (x, y + 0.1, z), oid="site%d" % i))

    def attacks(self):
        """The attack objects; their pose is the boulder's launch: self.boulder, or out of the first
        portal along its first road."""
        if self.boulder:
            x, y, z, yaw = self.boulder
        else:
            start = self.portal_starts[0]
            x, y, z = self.nodes[start]
            tx, _, tz = self.nodes[self.links[start][0]["node"]["$ref"]]
            y, yaw = y + 0.7, math.degrees(math.atan2(tx - x, tz - z))
        return spawner("Attacks", "prefabs/Level/Attacks", (x, y, z), (0, round(yaw, 3), 0))

    def write(self, config):
        nodes = [obj(nid, (x, y, z), oid=nid, components=[{"type": "Game.PathNode", "fields": {"m_links": self.links[nid]}}])
                 for nid, (x, y, z) in self.nodes.items()]
        bx, by, bz = self.nodes["nBase"]
        base = spawner("Base", "prefabs/Level/Base", (bx, by, bz),
                       overrides={"base": {"Game.Health": {"m_max": self.base_health}}} if self.base_health != 100 else None)
        root = obj("LevelRoot", oid="levelRoot", components=[{"type": "Game.LevelRoot"}], children=[
            obj("Blocks", children=self.blocks + self.roads),
            obj("PathNodes", children=nodes),
            obj("Portals", children=self.portals),
            base,
            obj("Decor", children=self.decor),
            obj("KillZone", (0, -15, 0), oid="killZone", components=[
                {"type": "Engine.BoxCollider", "fields": {"isTrigger": True, "size": vec(120, 4, 120)}},
                {"type": "Game.DamageTrigger", "fields": {"damage": 100}}]),
            obj("BuildSites", children=self.sites),
        ] + self.extra)
        scene = {"objects": [
            spawner("LevelCore", "prefabs/Level/LevelCore", overrides={
                "levelSetup": {"Game.LevelSetup": {"m_gameConfig": {"$asset": "Configs/GameConfig_" + self.name}}},
                "currency": {"Game.Currency": {"m_initialMoney": self.money}}}, oid="levelCore"),
            spawner("Camera", "prefabs/Level/MainCamera", self.camera, (self.camera_pitch, 0, 0), overrides={
                "rig": {"Game.OrthoCameraSize": {"m_size": {"x": 11.5, "y": self.view_height}}}}),
            self.attacks(),
            root,
            spawner("LevelUI", "prefabs/Level/LevelUI", oid="levelUi"),
        ] + self.scene_tail}
        write_json("assets/scenes/%s.json" % self.name, scene)
        write_json("assets/resources/Configs/GameConfig_%s.asset.json" % self.name, config)


def portal_visual(name, x, y, z):
    return obj(name, children=[
        shape("PillarLeft", "Cube", (x - 0.95, y + 0.9, z + 0.6), (0.3, 1.8, 0.3), "Stone"),
        shape("PillarRight", "Cube", (x + 0.95, y + 0.9, z + 0.6), (0.3, 1.8, 0.3), "Stone"),
        shape("Lintel", "Cube", (x, y + 1.9, z + 0.6), (2.2, 0.3, 0.35), "Stone"),
        shape("Gate", "Cylinder", (x, y + 0.9, z + 0.7), (1.6, 0.05, 1.75), "Portal", rot=(90, 0, 0)),
        shape("Core", "Sphere", (x, y + 0.95, z + 0.65), (0.6, 0.7, 0.1), "PortalCore"),
    ])


def game_config(spawn_delay_initial=2.0, spawn_delay_waves=10.0, waves_per_level=3):
    return {"$type": "Game.GameConfig", "spawnDelayUnits": 1.5, "spawnDelayWaves": spawn_delay_waves,
            "spawnDelayInitial": spawn_delay_initial, "towersDamageMultiplier": 1.47,
            "wavesPerEnemyLevel": waves_per_level, "enemiesHealthMultiplier": 1.4, "enemiesRewardMultiplier": 1.2,
            "offlineIncomePerHour": 3, "offlineIncomeMin": 1, "offlineIncomeMax": 24, "infiniteLevel": False,
            "towersConfig": [{"$asset": "Towers/" + t} for t in
                             ["Basic", "Poisonous", "Explosive", "Slowing", "EchoSound", "Chainsaw", "Rocket", "Laser",
                              "Sniper"]],
            "attackButtonConfig": [{"$asset": "Attacks/" + a} for a in ["Boulder", "Rockets", "Laser"]]}


def wave(name, units, spawn_delay=1.5, wait_defeated=False):
    """units: list of (template name, count)."""
    write_json("assets/resources/Waves/%s.asset.json" % name, {
        "$type": "Game.SingleWaveConfig", "waitAllEnemiesDefeated": wait_defeated, "spawnDelay": spawn_delay,
        "units": [{"enemyPrefab": {"$template": "prefabs/Enemies/" + t}, "enemiesCount": n} for t, n in units]})
    return name


def write_json(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "Engine.RectTransform", "fields": {
        "anchorMin": {"x": anchor_min[0], "y": anchor_min[1]}, "anchorMax": {"x": anchor_max[0], "y": anchor_max[1]},
        "pivot": {"x": pivot[0], "y": pivot[1]}, "anchoredPosition": {"x": pos[0], "y": pos[1]},
        "sizeDelta": {"x": size[0], "y": size[1]}}}


def image(colour, oid=None):
    c = {"type": "Engine.Image", "fields": {"color": colour, "raycastTarget": False}}
    if oid:
        c["id"] = oid
    return c


def rgba(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def tutorial_ui():
    """The caption (top right, clear of the portal and the card panel) and the hand, on an overlay canvas
    above the HUD and below the screens."""
    skin = rgba(1.0, 0.86, 0.72)
    pressed_skin = rgba(0.9, 0.7, 0.55)

    def hand(name, colour, finger_height, active):
        return obj(name, oid=name.lower(), active=active, components=[rect((0.5, 0.5), (0.5, 0.5), size=(0, 0))],
                   children=[
                       obj("Finger", components=[rect((0.5, 0.5), (0.5, 0.5), (0.5, 1.0), (0, 0), (34, finger_height)),
                                                 image(colour)]),
                       obj("Palm", components=[rect((0.5, 0.5), (0.5, 0.5), (0.3, 1.0), (0, -finger_height + 12), (96, 84)),
                                               image(colour)]),
                       obj("Tip", components=[rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (22, 22)),
                                              image(rgba(1, 1, 1, 0.9))]),
                   ])

    return obj("TutorialUI", oid="tutorialUi", components=[
        rect((0, 0), (1, 1)),
        {"type": "Engine.Canvas", "fields": {"renderMode": 0, "sortOrder": 15}},
        {"type": "Engine.CanvasScaler", "fields": {"scaleMode": 1, "referenceResolution": {"x": 1080, "y": 1920},
                                                   "matchWidthOrHeight": 1}}], children=[
        obj("Caption", oid="caption", components=[
            rect((1, 1), (1, 1), (1, 1), (-30, -215), (700, 210)),
            {"type": "Engine.CanvasGroup", "id": "captionGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            {"type": "Game.TutorialText", "fields": {"m_container": ref("captionGroup"), "m_text": ref("captionText"),
                                                     "m_fadingDuration": 0.3}}], children=[
            obj("Back", components=[rect((0, 0), (1, 1)), image(rgba(0.08, 0.1, 0.16, 0.78))]),
            obj("Text", components=[rect((0, 0), (1, 1), size=(-40, -20)), {
                "type": "Engine.Text", "id": "captionText", "fields": {
                    "text": "", "fontSize": 42, "alignment": 4, "color": rgba(1, 1, 1), "bold": True,
                    "raycastTarget": False}}]),
        ]),
        obj("Hand", oid="hand", components=[
            rect((0, 0), (1, 1)),
            {"type": "Engine.CanvasGroup", "id": "handGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            {"type": "Game.TutorialFinger", "fields": {
                "m_canvasGroup": ref("handGroup"), "m_fadingDuration": 0.3, "m_fadingEasing": 5, "m_speed": 900,
                "m_fingerTransform": ref("handPoint", "Engine.RectTransform"),
                "m_idleState": ref("open"), "m_pressedState": ref("pressed")}}], children=[
            obj("Point", oid="handPoint", components=[rect((0.5, 0.5), (0.5, 0.5), size=(0, 0))], children=[
                hand("Open", skin, 110, True),
                hand("Pressed", pressed_skin, 80, False),
            ]),
        ]),
    ])


def tutorial1():
    lv = Level("Tutorial1", money=10)
    # Ground north and south of a chasm that the bridge spans, joined by a strip on the right.
    lv.ground("GroundNorth", -4.75, 4.75, 4.5, 10.0)
    lv.ground("GroundSouth", -4.75, 4.75, -7.5, 0.5)
    lv.ground("StripRight", 2.0, 4.75, 0.5, 4.5)
    lv.ground("StripLeft", -4.75, -3.4, 0.5, 4.5)
    lv.node("p0", -3.5, 8.5)
    lv.node("j", -1.0, 8.5)
    lv.node("bN", -1.0, 4.5)
    lv.node("bS", -1.0, 0.5)
    lv.node("r0", 3.0, 8.5)
    lv.node("r1", 3.0, -5.5)
    lv.node("nBase", -1.0, -5.5)
    lv.path("p0", "j", "bN")
    lv.path("bS", "nBase")
    lv.path("j", "r0", "r1", "nBase")
    lv.portal("portal", "p0", [wave("Tutorial1_Wave%d" % (i + 1), u) for i, u in enumerate([
        [("Robot", 3)], [("Robot", 4)], [("Robot", 5), ("RobotHeavy", 3)], [("Robot", 4), ("RobotHeavy", 5)],
        [("Robot", 6), ("RobotHeavy", 5)]])])
    # The short way crosses the bridge; turned, it sends the robots round the right past the right tower.
    lv.extra.append(spawner("RotatingBridge", "prefabs/Environment/RotatingBridge", (-1.0, 0, 2.5), (0, 90, 0),
                            oid="bridge"))
    lv.extra.append(obj("Towers", children=[
        spawner("RightTower", "prefabs/Towers/Basic", (4.1, 0, 2.0), overrides={
            "tower": {"Game.Tower": {"TowerConfig": {"$asset": "Towers/Basic"}}}}),
        spawner("LeftTower", "prefabs/Towers/Basic", (-2.6, 0, -0.6), overrides={
            "tower": {"Game.Tower": {"TowerConfig": {"$asset": "Towers/Basic"}}}}),
    ]))
    for x, z in [(0.6, -2.5), (1.0, 6.6), (-2.6, -3.8), (0.6, 1.2)]:
        lv.site(x, z)
    lv.decor += [shape("Rock", "Sphere", (-4.0, 0.25, -6.9), (1.0, 0.6, 0.9), "Stone"),
                 shape("Bush", "Sphere", (4.0, 0.35, -6.8), (0.9, 0.8, 0.9), "Grass"),
                 shape("Bush", "Sphere", (-4.1, 0.35, 2.5), (0.8, 0.7, 0.8), "Grass")]
    lv.scene_tail.append(tutorial_ui())
    lv.scene_tail.append(obj("Tutorial", components=[{"type": "Game.TutorialController", "fields": {
        "m_links": {"finger": ref("hand"), "bridge": ref("bridge"), "text": ref("caption")},
        "m_linksInCopies": [
            {"link": "buyButton", "spawner": ref("levelUi"), "path": "TowerCardPanel/CardBuyButton"},
            {"link": "wavesCounter", "spawner": ref("levelUi"), "path": "HUD/WaveCounter"},
            {"link": "controller", "spawner": ref("levelCore"), "path": "GameplaySceneController"}]}}]))
    lv.write(game_config(spawn_delay_initial=5.5))


def split_band(lv, name, z0, z1, gap_x0, gap_x1):
    """Ground from side to side between z0 and z1, open between gap_x0 and gap_x1 (a chasm)."""
    lv.ground(name + "West", -4.75, gap_x0, z0, z1)
    lv.ground(name + "East", gap_x1, 4.75, z0, z1)


def bridge(lv, name, x, z, open_north_south=True):
    """A rotating bridge over a chasm; index 0 joins north and south when `open_north_south`."""
    lv.extra.append(spawner(name, "prefabs/Environment/RotatingBridge", (x, 0, z),
                            (0, 90, 0) if open_north_south else None, oid=name[0].lower() + name[1:]))


def level4():
    """A switchback with two bridges that open shortcuts; heavy robots from wave 3."""
    lv = Level("Level4", money=40)
    lv.ground("BandNorth", -4.75, 4.75, 4.3, 10.5)
    split_band(lv, "BandUpper", 1.7, 4.3, -2.5, 2.5)
    lv.ground("BandMiddle", -4.75, 4.75, 0.3, 1.7)
    split_band(lv, "BandLower", -2.3, 0.3, -2.5, 2.5)
    lv.ground("BandSouth", -4.75, 4.75, -7.8, -2.3)
    for nid, x, z in [("p0", -3.5, 9), ("a1", 3.5, 9), ("a2", 3.5, 5), ("m1", 0, 5), ("a3", -3.5, 5), ("a4", -3.5, 1),
                      ("m2", 0, 1), ("a5", 3.5, 1), ("a6", 3.5, -3), ("m3", 0, -3), ("a7", -3.5, -3), ("a8", -3.5, -6.5),
                      ("nBase", 0, -6.5)]:
        lv.node(nid, x, z)
    lv.path("p0", "a1", "a2", "m1", "a3", "a4", "m2", "a5", "a6", "m3", "a7", "a8", "nBase")
    bridge(lv, "BridgeNorth", 0, 3)
    bridge(lv, "BridgeSouth", 0, -1)
    lv.portal("portal", "p0", [wave("Level4_Wave%d" % (i + 1), u, spawn_delay=d) for i, (u, d) in enumerate([
        ([("Robot", 4)], 1.4),
        ([("Robot", 6)], 1.3),
        ([("Robot", 4), ("RobotHeavy", 1)], 1.4),
        ([("Robot", 5), ("RobotHeavy", 2)], 1.5),
        ([("RobotHeavy", 2), ("Robot", 6)], 1.4),
        ([("Robot", 6), ("RobotHeavy", 3)], 1.5)])])
    for x, z in [(-1.5, 7), (1.5, 7), (3.6, 3), (-3.6, -1), (-1.5, -5), (1.5, -5)]:
        lv.site(x, z)
    lv.decor += [shape("Rock", "Sphere", (4.0, 0.25, -6.9), (1.0, 0.6, 0.9), "Stone"),
                 shape("Bush", "Sphere", (-4.0, 0.35, 7.2), (0.9, 0.8, 0.9), "Grass")]
    lv.write(game_config(spawn_delay_initial=3.0, spawn_delay_waves=9.0))


def level5():
    """Two portals whose roads meet at a T, a bridge before the base and tougher waves."""
    lv = Level("Level5", money=60, base_health=120)
    lv.ground("BandNorth", -4.75, 4.75, 1.8, 10.5)
    split_band(lv, "BandChasm", -0.8, 1.8, -2.5, 2.5)
    lv.ground("BandSouth", -4.75, 4.75, -7.8, -0.8)
    for nid, x, z in [("w0", -3.5, 9), ("w1", -3.5, 4), ("e0", 3.5, 9), ("e1", 3.5, 6.5), ("e2", 0, 6.5),
                      ("j", 0, 4), ("bN", 0, 2.5), ("bS", 0, -1.5), ("k1", 3.5, 4), ("k2", 3.5, -4.5), ("s", 0, -4.5),
                      ("nBase", 0, -6.5)]:
        lv.node(nid, x, z)
    # The west road comes in from the side, the east one from the north; both leave south.
    lv.path("w0", "w1", "j")
    lv.path("e0", "e1", "e2", "j", "bN")
    lv.path("bS", "s", "nBase")
    lv.path("j", "k1", "k2", "s")
    bridge(lv, "Bridge", 0, 0.5)
    lv.portal("portalWest", "w0", [wave("Level5West_Wave%d" % (i + 1), u, spawn_delay=d) for i, (u, d) in enumerate([
        ([("Robot", 4)], 1.5),
        ([("Robot", 5)], 1.4),
        ([("Robot", 4), ("RobotHeavy", 2)], 1.6),
        ([("RobotHeavy", 3), ("Robot", 4)], 1.6),
        ([("Robot", 6), ("RobotHeavy", 3)], 1.6)])])
    lv.portal("portalEast", "e0", [wave("Level5East_Wave%d" % (i + 1), u, spawn_delay=d) for i, (u, d) in enumerate([
        ([("Robot", 3)], 2.2),
        ([("Robot", 4)], 2.1),
        ([("RobotHeavy", 2), ("Robot", 3)], 2.2),
        ([("Robot", 5), ("RobotHeavy", 2)], 2.1)])])
    for x, z in [(-1.8, 8.0), (1.8, 8.2), (-1.8, 2.6), (2.0, 2.6), (-3.6, 0.5), (1.8, -2.5), (-1.8, -4.8)]:
        lv.site(x, z)
    lv.decor += [shape("Rock", "Sphere", (4.0, 0.25, -6.9), (1.0, 0.6, 0.9), "Stone"),
                 shape("Bush", "Sphere", (-4.0, 0.35, -6.7), (0.9, 0.8, 0.9), "Grass")]
    lv.write(game_config(spawn_delay_initial=3.0, spawn_delay_waves=9.0))


if __name__ == "__main__":
    tutorial1()
    level4()
    level5()
