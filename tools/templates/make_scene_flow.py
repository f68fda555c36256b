#!/usr/bin/env python3
"""Writes the templates of saving and loading: the save station "SaveStation" with its overlay
animation, and the loading screen "LoadingBar" that every scene change shows.

Run from the project root: python3 tools/templates/make_scene_flow.py
"""
from templatefiles import json_writer, output_root

# The station's zone, in world units: a little larger than its 2 x 2 pad, so the player saves
# as he steps onto it.
STATION_ZONE = [1.6, 1.6]


def save_station():
    return {
        "// ": "A save station: walking onto it saves the floor in the save slot and makes it the "
               "respawn point (tag \"SavedPoint\"). Its overlay hums until it saves, then beams up "
               "with a chime and goes.",
        "name": "SaveStation",
        "tag": "SavedPoint",
        "components": {
            "BoxCollider2D": {"isTrigger": True, "size": STATION_ZONE},
            "SpriteRenderer": {"sprite": "sprite:save_station", "sortingLayer": "Floor",
                               "sortingOrder": 6},
            "SavedCollider": {"AnimaFaded": "@Overlay"},
        },
        "children": [
            {"name": "Overlay",
             "components": {
                 "SpriteRenderer": {"sprite": "sprite:save_station_idle_0",
                                    "sortingLayer": "Floor", "sortingOrder": 7},
                 "Animator": {"controller": "anim:save_station"},
             },
             "children": [
                 {"name": "Chime", "active": False,
                  "components": {"AudioSource": {"clip": "sound:save_game", "playOnAwake": True,
                                                 "volume": 0.8}}},
             ]},
        ],
    }


def save_station_anim():
    return {
        "parameters": {"salva": "bool"},
        "clips": {
            "idle": {"frames": "save_station_idle_0..3", "fps": 5, "loop": True},
            "save": {"frames": "save_station_beam_0..7", "fps": 10, "loop": True,
                     "curves": [{"path": "Chime", "property": "active", "keys": [[0, 1]]}]},
        },
        "states": {"Idle": {"clip": "idle"}, "Save": {"clip": "save"}},
        "default": "Idle",
        "transitions": [{"from": "Idle", "to": "Save", "when": [["salva", "true"]]}],
    }


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def bar(name, x, origin):
    """One of the two bars that grow out from the middle of the screen: the right one fills
    from its left end, the left one from its right end."""
    return {"name": name,
            "components": {"RectTransform": rect((700, 40), (x, -120)),
                           "Image": {"sprite": "sprite:hud_bar_frame", "raycastTarget": False}},
            "children": [{"name": "Fill",
                          "components": {
                              "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                "sizeDelta": [-8, -8]},
                              "Image": {"sprite": "sprite:hud_bar_fill_teal", "fillMethod": 0,
                                        "fillOrigin": origin, "fillAmount": 0,
                                        "raycastTarget": False}}}]}


def loading_bar():
    return {
        "// ": "The loading screen of a scene change: it covers the running scene (and catches "
               "its touches) while the next one loads; the two bars show the progress.",
        "name": "LoadingBar",
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": 100},
            "LoadingBar": {"LoadingScreen": "@Screen", "Barradestra": "@Screen/Right/Fill",
                           "Barrasinistra": "@Screen/Left/Fill"},
        },
        "children": [
            {"name": "Screen",
             "components": {
                 "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 "Image": {"color": "#ff070b12"},  # "#aarrggbb"
             },
             "children": [
                 {"name": "Title",
                  "components": {
                      "RectTransform": rect((1200, 120), (0, 60)),
                      "Text": {"text": "LOADING", "fontSize": 72, "fontStyle": 1, "alignment": 4,
                               "color": "#ffbdf4ff", "outlineWidth": 2, "raycastTarget": False},
                      "TranslatedLabel": {"Key": "Loading"},
                  }},
                 bar("Right", 354, 0),
                 bar("Left", -354, 1),
             ]},
        ],
    }


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/SaveStation.json", save_station())
write("assets/anims/save_station.json", save_station_anim())
write("assets/templates/LoadingBar.json", loading_bar())
