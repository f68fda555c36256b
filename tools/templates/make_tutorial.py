#!/usr/bin/env python3
"""Writes the one-time hints: "TutoMap" (the map tutorial the map view places the first time it
closes), "tutorial/ZoneHint" (a zone whose panel shows the first time the player walks in),
"tutorial/WeaponFinger" (the two fingers that teach the weapon switch once the player carries a
second weapon) and "tutorial/MapFinger" (the finger on the map button), with the pulse of the
ring round what a finger points at (it pulses on real time, as the game stands still under it).

Each holds the game still while it waits for its press, and each is remembered in the store, so
it shows once per installation.

Run from the project root: python3 tools/templates/make_tutorial.py
"""
from templatefiles import json_writer, output_root

# Over the HUD (20), the controls (10) and the achievement notices (45), under the level-end
# screen (62) and the loading screen (100). The fingers sit under the panels.
FINGER_ORDER, PANEL_ORDER = 46, 47
WHITE, GOLD = "#ffffffff", "#ffffd36b"

# The HUD's weapon button and, with the switch open, the other weapon (from the top-right
# corner, canvas units).
WEAPON = ((-170, -180), (200, 120))
RESERVE = ((-440, -180), (150, 80))
# Where the map button is to stand on the HUD (a floor may move the finger with the object
# property "Dito1/RectTransform.anchoredPosition").
MAP_BUTTON = ((-70, -295), (100, 100))


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def label(name, size, pos, font, key, alignment=4, color=WHITE, anchor=(0.5, 0.5),
          pivot=(0.5, 0.5), bold=True):
    t = {"text": "", "fontSize": font, "alignment": alignment, "color": color,
         "raycastTarget": False, "horizontalOverflow": 0, "resizeTextForBestFit": True,
         "resizeTextMinSize": max(20, font * 2 // 3), "resizeTextMaxSize": font,
         "outlineWidth": 3, "outlineColor": "#e0000000"}
    if bold:
        t["fontStyle"] = 1
    return {"name": name, "components": {"RectTransform": rect(size, pos, anchor, pivot),
                                         "Text": t, "TranslatedLabel": {"Key": key}}}


def ok_button(target):
    return {"name": "Ok",
            "components": {"RectTransform": rect((360, 96), (0, -150)),
                           "Image": {"sprite": "sprite:button_plain"},
                           "Button": {"onClick": [{"target": target, "op": "Exit"}]}},
            "children": [label("Label", (320, 80), (0, 0), 38, "TutoOk")]}


def panel(text_node, target, icon=None):
    """A dark screen with a box, its text and its button; it pops in on real time."""
    box_children = [text_node, ok_button(target)]
    if icon:
        box_children.insert(0, {"name": "Icon", "components": {
            "RectTransform": rect((110, 110), (0, 140)),
            "Image": {"sprite": f"sprite:{icon}", "raycastTarget": False,
                      "preserveAspect": True}}})
    return [
        # Takes every touch: the game stands still until the button.
        {"name": "Dim", "components": {"RectTransform": stretch(),
                                       "Image": {"color": [0.0, 0.02, 0.05, 0.6]}}},
        {"name": "Box",
         "components": {"RectTransform": rect((1100, 460)),
                        "Image": {"sprite": "sprite:endlevel_panel", "raycastTarget": False},
                        "Animator": {"controller": "anim:tuto_pop", "updateMode": 1}},
         "children": box_children},
    ]


def tuto_map():
    text = label("Text", (960, 190), (0, 40), 44, "TutoZona")
    del text["components"]["TranslatedLabel"]  # its words come from the dialogue manager
    return {"// ": "The map tutorial: placed the first time the map view closes; the game stands "
                   "still until its button (or Space, Enter, a controller's A).",
            "name": "TutoMap",
            "components": {"RectTransform": {}, "Canvas": {"sortingOrder": PANEL_ORDER},
                           "TutorialScript": {"MappaTuto": "@", "Testo": "@Box/Text"}},
            "children": panel(text, "@")}


def zone_hint():
    text = label("Text", (960, 190), (0, 20), 44, "TutoZona")
    return {"// ": "A zone (a map rectangle sizes it) whose hint shows the first time the player "
                   "walks in, once per installation (store \"Diasttiva\"); the game stands still "
                   "until the hint's button.",
            "name": "ZoneHint",
            "components": {"BoxCollider2D": {"isTrigger": True, "size": [2, 2]},
                           "AttivaTutorial": {"TutoDaAttivare": "@Panel"}},
            "children": [{"name": "Panel", "active": False,
                          "components": {"RectTransform": {},
                                         "Canvas": {"sortingOrder": PANEL_ORDER},
                                         "TutorialScript": {"MappaTuto": "@Panel"}},
                          "children": panel(text, "@Panel", icon="action_button")}]}


def finger(name, target, op, key, active=True):
    """A touch area over a HUD button, a ring pulsing round it, a finger under it pointing up
    and the caption under the finger."""
    (x, y), (w, h) = target
    ring = max(w, h) + 24
    return {"name": name, "active": active,
            "components": {"RectTransform": rect((w, h), (x, y), (1, 1)),
                           "Image": {"color": [0, 0, 0, 0]},
                           "Button": {"onClick": [{"target": "@", "op": op}]}},
            "children": [
                {"name": "Ring", "components": {
                    "RectTransform": rect((ring, ring)),
                    "Image": {"sprite": "sprite:tuto_ring", "raycastTarget": False},
                    "Animator": {"controller": "anim:tuto_pulse", "updateMode": 1}}},
                {"name": "Finger", "components": {
                    "RectTransform": rect((84, 112), (0, -h / 2 - 16), (0.5, 0.5), (0.5, 1)),
                    "Image": {"sprite": "sprite:tuto_finger", "raycastTarget": False,
                              "preserveAspect": True}}},
                label("Caption", (640, 60), (-60 - x, -h / 2 - 170), 34, key,
                      alignment=5, color=GOLD, pivot=(1, 0.5)),
            ]}


def weapon_finger():
    return {"// ": "The weapon switch's fingers: once the player carries a second weapon the "
                   "first points at his weapon; its press opens the switch with the game still, "
                   "the second points at the other weapon and its press switches and lets the "
                   "game go on. Shown once per installation (store \"intSaveTutoWeapon\").",
            "name": "WeaponFinger",
            "components": {"RectTransform": {}, "Canvas": {"sortingOrder": FINGER_ORDER},
                           "Dito_Tutorial": {"TutoWeapon": True, "Dito1": "@Dito1",
                                             "Dito2": "@Dito2"}},
            "children": [finger("Dito1", WEAPON, "PressWeapon", "TutoDitoArma1", False),
                         finger("Dito2", RESERVE, "PressWeapon2", "TutoDitoArma2", False)]}


def map_finger():
    return {"// ": "The map button's finger: the game stands still under it until the finger's "
                   "press, which lets the game go on and opens the map (Dito_Tutorial.Map names "
                   "the map's holder). Shown once per installation (store \"TutoDitoMappa\").",
            "name": "MapFinger",
            "components": {"RectTransform": {}, "Canvas": {"sortingOrder": FINGER_ORDER},
                           "Dito_Tutorial": {"TutoWeapon": False, "Dito1": "@Dito1"}},
            "children": [{"name": "Dim", "components": {
                              "RectTransform": stretch(),
                              "Image": {"color": [0.0, 0.02, 0.05, 0.45]}}},
                         finger("Dito1", MAP_BUTTON, "Press", "TutoDitoMappa")]}


def pulse():
    keys = [[0, 1], [0.5, 1.08], [1.0, 1]]
    return {"parameters": {},
            "clips": {"pulse": {"length": 1.0, "loop": True,
                                "curves": [{"path": "", "property": "scale.x", "keys": keys},
                                           {"path": "", "property": "scale.y", "keys": keys}]}},
            "states": {"Pulse": {"clip": "pulse"}}, "default": "Pulse", "transitions": []}


def pop():
    keys = [[0, 0.8], [0.18, 1.04], [0.25, 1]]
    return {"parameters": {},
            "clips": {"pop": {"length": 0.25, "loop": False,
                              "curves": [{"path": "", "property": "scale.x", "keys": keys},
                                         {"path": "", "property": "scale.y", "keys": keys}]}},
            "states": {"Pop": {"clip": "pop"}}, "default": "Pop", "transitions": []}


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/TutoMap.json", tuto_map())
write("assets/templates/tutorial/ZoneHint.json", zone_hint())
write("assets/templates/tutorial/WeaponFinger.json", weapon_finger())
write("assets/templates/tutorial/MapFinger.json", map_finger())
write("assets/anims/tuto_pulse.json", pulse())
write("assets/anims/tuto_pop.json", pop())
