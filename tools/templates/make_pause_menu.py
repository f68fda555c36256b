#!/usr/bin/env python3
"""Writes the pause menu "MenuPausa" (the HUD's pause button, Escape, a controller's Start and
the window losing its focus place it): a dimmed screen, the panel with the title, the master
volume slider and the choices resume, restart level and main menu, and the confirmation box
that asks before the last two; with its opening, closing and confirmation animations, which run
on real time while the game stands still.

Run from the project root: python3 tools/templates/make_pause_menu.py
"""
from templatefiles import json_writer, output_root

# Over the HUD (20), the controls (10), the achievement notices (45), the weapon offers (50),
# the level-end screen (62) and the leaderboard (70); under the loading screen (100) that
# restart and main menu place.
SORTING_ORDER = 75
PANEL = (860, 800)
BUTTON = (600, 104)
BUTTON_Y = (-40, -165, -290)
DIALOG = (960, 460)
ANSWER = (320, 100)
UNSCALED = 1  # Animator.updateMode: real time, so the menu moves while the game is frozen


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def label(name, size, pos, font, alignment, color="#ffffffff", key=None, bold=True, outline=2,
          fit=True, wrap=False):
    """A text; `fit` shrinks a long word of another language into its box."""
    t = {"text": "", "fontSize": font, "alignment": alignment, "color": color,
         "raycastTarget": False, "horizontalOverflow": 0 if (fit or wrap) else 1}
    if bold:
        t["fontStyle"] = 1
    if outline:
        t["outlineWidth"] = outline
    if fit:
        t.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(18, font // 2),
                  "resizeTextMaxSize": font})
    comps = {"RectTransform": rect(size, pos), "Text": t}
    if key:
        comps["TranslatedLabel"] = {"Key": key}
    return {"name": name, "components": comps}


def image(name, sprite, size, pos=(0, 0)):
    return {"name": name,
            "components": {"RectTransform": rect(size, pos),
                           "Image": {"sprite": f"sprite:{sprite}", "raycastTarget": False,
                                     "preserveAspect": True}}}


def button(name, sprite, size, pos, op, key, icon=None, font=40):
    children = []
    if icon:
        children.append(image("Icon", icon, (64, 64), (-size[0] / 2 + 70, 0)))
        children.append(label("Label", (size[0] - 200, 80), (20, 0), font, 4, key=key))
    else:
        children.append(label("Label", (size[0] - 60, 80), (0, 0), font, 4, key=key))
    return {"name": name,
            "components": {"RectTransform": rect(size, pos),
                           "Image": {"sprite": f"sprite:{sprite}"},
                           "Button": {"onClick": [{"target": "@", "op": op}]}},
            "children": children}


def slider():
    """The master volume, 0-1: the track, the fill up to the value and the round handle."""
    return {"name": "Volume",
            "components": {
                "RectTransform": rect((600, 64), (30, 110)),
                "Slider": {"minValue": 0, "maxValue": 1, "value": 1,
                           "fillRect": "@Panel/Volume/Fill Area/Fill",
                           "handleRect": "@Panel/Volume/Handle Area/Handle",
                           "onValueChanged": [{"target": "@", "op": "SoundBarraV"}]},
                # The slider's own sound; the menu sets its volume when it plays.
                "AudioSource": {"clip": "sound:pause_slider", "spatial": False}},
            "children": [
                {"name": "Background",
                 "components": {"RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
                                                  "sizeDelta": [0, 32]},
                                "Image": {"sprite": "sprite:pause_slider_track"}}},
                {"name": "Fill Area",
                 "components": {"RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
                                                  "sizeDelta": [0, 32]}},
                 "children": [{"name": "Fill",
                               "components": {"RectTransform": {"sizeDelta": [0, 0]},
                                              "Image": {"sprite": "sprite:pause_slider_fill",
                                                        "raycastTarget": False}}}]},
                {"name": "Handle Area",
                 "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                  "sizeDelta": [-56, 0]}},
                 "children": [{"name": "Handle",
                               "components": {"RectTransform": {"sizeDelta": [64, 0]},
                                              "Image": {"sprite": "sprite:pause_slider_handle",
                                                        "preserveAspect": True}}}]},
            ]}


def panel():
    return {"name": "Panel",
            "components": {"RectTransform": rect(PANEL),
                           "Image": {"sprite": "sprite:pause_panel", "raycastTarget": False}},
            "children": [
                image("PauseIcon", "hud_pause", (84, 84), (-300, 343)),
                label("Title", (560, 90), (0, 343), 64, 4, "#ffd8f4ff", key="PausaTitolo",
                      outline=3),
                label("VolumeCaption", (600, 50), (0, 180), 32, 4, "#ffb8c8d8",
                      key="PausaVolume", outline=0),
                image("VolumeIcon", "pause_icon_volume", (64, 64), (-330, 110)),
                slider(),
                button("Resume", "pause_button_lit", BUTTON, (0, BUTTON_Y[0]), "ExitMenu",
                       "PausaRiprendi", "pause_icon_resume"),
                button("Restart", "pause_button", BUTTON, (0, BUTTON_Y[1]), "restartLevel",
                       "PausaRicomincia", "pause_icon_restart"),
                button("MainMenu", "pause_button", BUTTON, (0, BUTTON_Y[2]), "Menu", "PausaMenu",
                       "pause_icon_menu"),
            ]}


def notification():
    """The confirmation: a second dim over the panel, which takes every touch, and the box."""
    box = {"name": "Box",
           "components": {"RectTransform": rect(DIALOG),
                          "Image": {"sprite": "sprite:pause_dialog", "raycastTarget": False},
                          "Animator": {"controller": "anim:pause_dialog",
                                       "updateMode": UNSCALED}},
           "children": [
               label("Title", (760, 80), (0, 178), 50, 4, "#ffffd36b", key="PausaConferma",
                     outline=3),
               # The question comes from the dialogue manager in the game's language.
               {"name": "Question",
                "components": {"RectTransform": rect((820, 150), (0, 40)),
                               "Text": {"text": "", "fontSize": 40, "alignment": 4,
                                        "color": "#ffffffff", "raycastTarget": False,
                                        "horizontalOverflow": 0, "outlineWidth": 2,
                                        "resizeTextForBestFit": True, "resizeTextMinSize": 26,
                                        "resizeTextMaxSize": 40}}},
               button("No", "pause_answer", ANSWER, (-190, -140), "NotificationExit", "PausaNo"),
               button("Yes", "pause_answer_yes", ANSWER, (190, -140), "Selected", "PausaSi"),
           ]}
    return {"name": "Notification",
            "components": {"RectTransform": stretch()},
            "children": [{"name": "Dim",
                          "components": {"RectTransform": stretch(),
                                         "Image": {"color": [0.0, 0.01, 0.03, 0.55]}}},
                         box]}


def menu():
    return {
        "// ": ("The pause menu: the game stands still while it is open (TimeScaled 0). The "
                "master volume is stored on resume; restart and main menu ask first, and store "
                "what the floor holds before the scene changes."),
        "name": "MenuPausa",
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": SORTING_ORDER},
            "CanvasGroup": {"alpha": 1},
            "NavigationGroup": {"firstSelected": ["@Panel/Resume"]},
            "Animator": {"controller": "anim:pause_menu", "updateMode": UNSCALED},
            # The menu's clicks; it opens with the panel sound.
            "AudioSource": {"clip": "sound:ui_panel_open", "playOnAwake": True, "volume": 0.8,
                            "spatial": False},
            "Menu_Pause_Script": {
                "Volumeslider": "@Panel/Volume",
                "TextNotifica": "@Notification/Box/Question",
                "Notification": "@Notification",
                "Clip": ["sound:ui_select", "sound:ui_back"],
                "Sound": "@",
                "SoundBarraVolume": "@Panel/Volume",
                "TimeScaled": 0,
            },
        },
        "children": [
            # Covers the floor and takes every touch, so the joysticks under it stay still.
            {"name": "Dim", "components": {"RectTransform": stretch(),
                                           "Image": {"color": [0.0, 0.02, 0.05, 0.7]}}},
            panel(),
            notification(),
        ],
    }


def pop(length, peak):
    return [[0, 0.85], [length * 0.75, peak], [length, 1]]


def menu_anim():
    """Opens with a pop and a fade in; "chiudi" fades it out and shrinks it on a resume."""
    keys_in = pop(0.25, 1.03)
    keys_out = [[0, 1], [0.3, 0.9]]
    return {"parameters": {"chiudi": "bool"},
            "clips": {
                "open": {"length": 0.25, "loop": False,
                         "curves": [{"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]]},
                                    {"path": "Panel", "property": "scale.x", "keys": keys_in},
                                    {"path": "Panel", "property": "scale.y", "keys": keys_in}]},
                "close": {"length": 0.3, "loop": False,
                          "curves": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0]]},
                                     {"path": "Panel", "property": "scale.x", "keys": keys_out},
                                     {"path": "Panel", "property": "scale.y", "keys": keys_out}]}},
            "states": {"Open": {"clip": "open"}, "Close": {"clip": "close"}},
            "default": "Open",
            "transitions": [{"from": "Open", "to": "Close", "when": [["chiudi", "true"]]}]}


def dialog_anim():
    keys = pop(0.2, 1.05)
    return {"clips": {"pop": {"length": 0.2, "loop": False,
                              "curves": [{"property": "scale.x", "keys": keys},
                                         {"property": "scale.y", "keys": keys}]}},
            "states": {"Pop": {"clip": "pop"}}, "default": "Pop"}


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/MenuPausa.json", menu())
write("assets/anims/pause_menu.json", menu_anim())
write("assets/anims/pause_dialog.json", dialog_anim())
