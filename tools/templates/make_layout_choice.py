#!/usr/bin/env python3
"""Writes "menu/SelectJoypad", the first-time choice of the control layout: the two pictures,
each named in words below it, and the close button. The game stands still while it is open.

Run from the project root: python3 tools/templates/make_layout_choice.py
"""
import argparse
import json
import os


def choice(name, sprite, x):
    return {"name": name,
            "components": {"RectTransform": {"sizeDelta": [320, 200], "anchoredPosition": [x, 10]},
                           "Image": {"sprite": sprite}, "Button": {}}}


def words(name, key, x):
    """The choice's name under its picture (two lines at most in every language)."""
    return {"name": name,
            "components": {"RectTransform": {"sizeDelta": [380, 96], "anchoredPosition": [x, -150]},
                           "TranslatedLabel": {"Key": key},
                           "Text": {"text": "", "fontSize": 32, "fontStyle": 1, "alignment": 1,
                                    "color": "#fff1dcff", "raycastTarget": False}}}


def panel():
    return {
        "// ": "The first-time choice of the control layout. The game stands still while it "
               "is open.",
        "name": "SelectJoypad",
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": 50},
            "NavigationGroup": {"firstSelected": ["@Panel/OneStick"], "cancel": "@Panel/Close"},
            "Menu_SelectJoypadJoypad": {"JoypadTipo1": "@Panel/OneStick",
                                        "JoypadTipo2": "@Panel/TwoSticks",
                                        "ExitB": "@Panel/Close"},
            "Animator": {"controller": "anim:panel_open", "updateMode": 1},
            "AudioSource": {"volume": 0.6, "spatial": False},
            "SelectJoypadAnimatoreEvent": {"Sources": "@", "Clip": "sound:ui_panel_open"},
        },
        "children": [
            {"name": "Dim",
             "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                              "sizeDelta": [0, 0]},
                            "Image": {"color": [0, 0.02, 0.05, 0.6]}}},
            {"name": "Panel",
             "components": {"RectTransform": {"sizeDelta": [900, 560]},
                            "Image": {"sprite": "sprite:panel_layout"}},
             "children": [
                 {"name": "Title",
                  "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                   "sizeDelta": [-80, 90],
                                                   "anchoredPosition": [0, -70]},
                                 "TranslatedLabel": {"Key": "Controls"},
                                 "Text": {"text": "CONTROLS", "fontSize": 52, "fontStyle": 1,
                                          "alignment": 4, "color": "#ffd8f4ff"}}},
                 choice("OneStick", "sprite:layout_one_stick", -200),
                 choice("TwoSticks", "sprite:layout_two_sticks", 200),
                 words("OneStickName", "LayoutOneStick", -200),
                 words("TwoSticksName", "LayoutTwoSticks", 200),
                 {"name": "Close",
                  "components": {"RectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                                                   "sizeDelta": [96, 96],
                                                   "anchoredPosition": [-40, -40]},
                                 "Image": {"sprite": "sprite:button_close"}, "Button": {}}},
             ]},
        ],
    }


parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                    help="the folder to write assets/ under (default: the project root)")
root = parser.parse_args().out
path = os.path.join(root, "assets/templates/menu/SelectJoypad.json")
os.makedirs(os.path.dirname(path), exist_ok=True)
with open(path, "w", encoding="utf-8") as f:
    json.dump(panel(), f, indent=1, ensure_ascii=False)
    f.write("\n")
