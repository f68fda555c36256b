#!/usr/bin/env python3
"""Writes the level devices: the sliding doors "devices/Door" (across a corridor that runs
left-right) and "devices/DoorH" (across one that runs up-down), the terminals "devices/Terminal"
and "devices/TerminalSmall", the timing game "PressGame" they place, and their animation
controllers.

Run from the project root: python3 tools/templates/make_devices.py
"""
from templatefiles import json_writer, output_root

# Door openings in world units: a left-right corridor of three floor rows keeps two walkable
# rows under its north wall face; an up-down corridor of three columns keeps all three.
DOOR_GAP = 2.0
DOOR_H_GAP = 3.0
LEAF_CLOSED, LEAF_OPEN = 1.0, 0.06  # a leaf's length scale, shut and drawn into the wall
SLIDE = 0.3  # seconds the leaves take to open or close
ZONE_DEPTH = 4.0  # the zone reaches two units out on each side, so the door opens in time
LEAF_THICK = 0.4


def leaf(name, pos, rotation, length, sprite):
    """A leaf hangs from its wall end and reaches `length` units towards the door's middle;
    the door's animation shrinks it into the wall, collider and all. Its body is kinematic: it
    blocks bodies while shut, but the path-finding grid (static colliders only) keeps the
    doorway open, so enemies can follow the player through an open door."""
    return {"name": name,
            "transform": {"position": [pos[0], pos[1], 0], "rotation": rotation},
            "components": {
                "SpriteRenderer": {"sprite": sprite, "sortingLayer": "Default"},
                "Rigidbody2D": {"bodyType": 1},
                "BoxCollider2D": {"size": [LEAF_THICK, length], "offset": [0, -length / 2]},
            }}


def post(name, pos):
    return {"name": name, "transform": {"position": [pos[0], pos[1], 0]},
            "components": {"SpriteRenderer": {"sprite": "sprite:door_post",
                                              "sortingLayer": "Default", "sortingOrder": 1}}}


def door(name, across_x):
    """across_x: the leaves line up along y (a door in a left-right corridor)."""
    gap = DOOR_GAP if across_x else DOOR_H_GAP
    half = gap / 2
    sprite = "sprite:door_leaf" if half <= 1.0 else "sprite:door_leaf_long"
    if across_x:
        leaves = [leaf("Leaf1", (0, half), 0, half, sprite), leaf("Leaf2", (0, -half), 180, half, sprite)]
        posts = [post("Post1", (0, half)), post("Post2", (0, -half))]
        zone = [ZONE_DEPTH, gap - 0.2]
        marker = [-1.2, 0]
    else:
        leaves = [leaf("Leaf1", (-half, 0), 90, half, sprite), leaf("Leaf2", (half, 0), -90, half, sprite)]
        posts = [post("Post1", (-half, 0)), post("Post2", (half, 0))]
        zone = [gap - 0.2, ZONE_DEPTH]
        marker = [0, -1.2]
    return {
        "// ": f"A sliding door for an opening {gap:g} units wide. Open for anyone who comes close "
               "unless the map locks it (Door.ChiusaAChiave, Door.NumeroChiave: the key card, or "
               "a number no item has for a door that only a terminal opens).",
        "name": name.split("/")[-1],
        "components": {
            "BoxCollider2D": {"isTrigger": True, "size": zone},
            "Door": {"Audio": ["sound:door_open", "sound:door_close"], "KeySprite": "@Lock",
                     "Markatore": "@Marker"},
            "Animator": {"controller": "anim:door"},
            "AudioSource": {"volume": 0.7},
        },
        "children": leaves + posts + [
            {"name": "Lock", "active": False, "transform": {"position": [0, 0.2, 0]},
             "components": {"SpriteRenderer": {"sprite": "sprite:door_lock",
                                               "sortingLayer": "Effects"}}},
            # The map marker goes once anything walks through it.
            {"name": "Marker", "transform": {"position": [marker[0], marker[1], 0]},
             "components": {"ObjectivePosition": {},
                            "CircleCollider2D": {"isTrigger": True, "radius": 0.35}}},
        ],
    }


def door_anim():
    def hold(value):
        return [{"path": p, "property": "scale.y", "keys": [[0, value]]} for p in ("Leaf1", "Leaf2")]

    def slide(a, b):
        return [{"path": p, "property": "scale.y", "keys": [[0, a], [SLIDE, b]]}
                for p in ("Leaf1", "Leaf2")]

    return {
        "parameters": {"open": "bool"},
        "clips": {
            "closed": {"loop": False, "curves": hold(LEAF_CLOSED)},
            "opening": {"loop": False, "curves": slide(LEAF_CLOSED, LEAF_OPEN),
                        "events": [{"time": 0, "function": "OpenSound"}]},
            "open": {"loop": False, "curves": hold(LEAF_OPEN)},
            "closing": {"loop": False, "curves": slide(LEAF_OPEN, LEAF_CLOSED),
                        "events": [{"time": 0, "function": "ClosedSound"}]},
        },
        "states": {"Closed": {"clip": "closed"}, "Opening": {"clip": "opening"},
                   "Open": {"clip": "open"}, "Closing": {"clip": "closing"}},
        "default": "Closed",
        "transitions": [
            {"from": "Closed", "to": "Opening", "when": [["open", "true"]]},
            {"from": "Opening", "to": "Open", "exitTime": 1},
            {"from": "Open", "to": "Closing", "when": [["open", "false"]]},
            {"from": "Closing", "to": "Closed", "exitTime": 1},
        ],
    }


def loop_anim(frames, fps):
    return {"parameters": {}, "clips": {"loop": {"frames": frames, "fps": fps, "loop": True}},
            "states": {"Loop": {"clip": "loop"}}, "default": "Loop", "transitions": []}


def sweep_anim(start, period):
    """Slides its object along x from start to -start and back, over and over."""
    return {"parameters": {},
            "clips": {"sweep": {"loop": True, "length": period, "curves": [
                {"path": "", "property": "position.x",
                 "keys": [[0, start], [period / 2, -start], [period, start]]}]}},
            "states": {"Sweep": {"clip": "sweep"}}, "default": "Sweep", "transitions": []}


def terminal():
    return {
        "// ": "A console: standing at it, the fire input or the action starts the timing game "
               "once. PressGameDoor.Markatore names the door the game unlocks.",
        "name": "Terminal",
        "components": {
            "CircleCollider2D": {"isTrigger": True, "radius": 1.3},
            "Terminalescript": {},
            "PressGameDoor": {},
            "SpriteRenderer": {"sprite": "sprite:terminal_0", "sortingLayer": "Default"},
            "Animator": {"controller": "anim:terminal"},
        },
        "children": [{"name": "Body", "transform": {"position": [0, 0.2, 0]},
                      "components": {"BoxCollider2D": {"size": [0.85, 0.45]}}}],
    }


def terminal_small():
    return {
        "// ": "A hand terminal on the floor: used once, then gone. Its marker shows within six "
               "units. PressGameDoor.Markatore names the door the game unlocks.",
        "name": "TerminalSmall",
        "components": {
            "CircleCollider2D": {"isTrigger": True, "radius": 0.8},
            "Terminalescript": {"TermilalePiccolo": True, "segnalatore": "@Marker"},
            "PressGameDoor": {},
            "SpriteRenderer": {"sprite": "sprite:terminal_small_0", "sortingLayer": "Default"},
            "Animator": {"controller": "anim:terminal_small"},
        },
        "children": [{"name": "Marker", "active": False, "transform": {"position": [0, 0.7, 0]},
                      "components": {
                          "SpriteRenderer": {"sprite": "sprite:pickup_marker_0",
                                             "sortingLayer": "Effects"},
                          "Animator": {"controller": "anim:pickup_marker"}}}],
    }


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def label(key, size, pos, font, color="#ffffffff", bold=False):
    t = {"text": "", "fontSize": font, "alignment": 4, "color": color, "raycastTarget": False,
         "resizeTextForBestFit": True, "resizeTextMinSize": 18, "resizeTextMaxSize": font}
    if bold:
        t["fontStyle"] = 1
    return {"TranslatedLabel": {"Key": key}, "RectTransform": rect(size, pos), "Text": t}


TRACK = (1000, 56)
BAR_REACH = 350  # the widest bar (0.3 of the track) stays on it
CURSOR_REACH = 490


def press_game():
    cursor = "@Panel/Track/CursorSlide/Cursor"
    return {
        "// ": "The timing game a terminal places: a white bar slides and stops, a cursor "
               "sweeps; pressing while the cursor is on the bar unlocks the terminal's door. The "
               "press button takes touches and clicks; Space and a controller's A press it too.",
        "name": "PressGame",
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": 50},
            "AudioSource": {"clip": "sound:terminal_open", "playOnAwake": True, "volume": 0.6,
                            "spatial": False},
        },
        "children": [
            {"name": "Dim",
             "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                               "sizeDelta": [0, 0]},
                            "Image": {"color": [0, 0.02, 0.05, 0.45], "raycastTarget": False}}},
            {"name": "Panel",
             "components": {"RectTransform": rect((1160, 520), (0, 40)),
                            "Image": {"sprite": "sprite:panel_layout"}},
             "children": [
                 {"name": "Title", "components": label("PressGameTitle", (1000, 80), (0, 190),
                                                       56, "#ffd8f4ff", bold=True)},
                 {"name": "Hint", "components": label("PressGameHint", (1000, 60), (0, 115),
                                                      36)},
                 {"name": "Track",
                  "components": {"RectTransform": rect(TRACK, (0, 10)),
                                 "Image": {"color": "#15404cff"}},
                  "children": [
                      {"name": "Slide", "transform": {"position": [-BAR_REACH, 0, 0]},
                       "components": {"Animator": {"controller": "anim:press_bar"}},
                       "children": [{"name": "WhiteBar", "tag": "BarraBianca", "components": {
                           "RectTransform": rect(TRACK),
                           "Image": {"color": "#ffffffff", "raycastTarget": False},
                           "BoxCollider2D": {"isTrigger": True, "size": list(TRACK)}}}]},
                      {"name": "CursorSlide", "transform": {"position": [CURSOR_REACH, 0, 0]},
                       "components": {"Animator": {"controller": "anim:press_cursor"}},
                       "children": [{"name": "Cursor", "components": {
                           "RectTransform": rect((24, 128)),
                           "Image": {"sprite": "sprite:press_cursor", "raycastTarget": False},
                           "BoxCollider2D": {"isTrigger": True, "size": [8, 100]},
                           "PressGame": {"GamePress": "@", "WhiteBarr": "@Panel/Track/Slide/WhiteBar",
                                         "AnimatorWhitebar": "@Panel/Track/Slide"}}}]},
                  ]},
                 {"name": "Press",
                  "components": {"RectTransform": rect((420, 120), (0, -165)),
                                 "Image": {"sprite": "sprite:button_plain"},
                                 "Button": {"onClick": [{"target": cursor, "op": "Button"}]}},
                  "children": [{"name": "Label",
                                "components": label("PressGameButton", (380, 100), (0, 0), 48,
                                                    bold=True)}]},
             ]},
        ],
    }


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/devices/Door.json", door("devices/Door", True))
write("assets/templates/devices/DoorH.json", door("devices/DoorH", False))
write("assets/templates/devices/Terminal.json", terminal())
write("assets/templates/devices/TerminalSmall.json", terminal_small())
write("assets/templates/PressGame.json", press_game())
write("assets/anims/door.json", door_anim())
write("assets/anims/terminal.json", loop_anim("terminal_0..3", 6))
write("assets/anims/terminal_small.json", loop_anim("terminal_small_0..1", 3))
# The bar sets off from the left and the cursor from the right (where the template puts them
# before their animations first run), so the game never opens on a hit.
write("assets/anims/press_bar.json", sweep_anim(-BAR_REACH, 1.4))
write("assets/anims/press_cursor.json", sweep_anim(CURSOR_REACH, 1.7))
