#!/usr/bin/env python3
"""Writes the screens of the local game services: "ui/AchievementNotice" (the unlock banner) and
"ui/Leaderboard" (the best scores, ten rows of rank, player and score).

Run from the project root: python3 tools/templates/make_service_screens.py
"""
from templatefiles import json_writer, output_root

ROWS = 10


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def text(size, alignment, color="#ffffffff", bold=False, outline=0, best_fit=False):
    t = {"text": "", "fontSize": size, "alignment": alignment, "color": color,
         "raycastTarget": False}
    if bold:
        t["fontStyle"] = 1
    if outline:
        t["outlineWidth"] = outline
    if best_fit:
        t.update({"resizeTextForBestFit": True, "resizeTextMinSize": 18,
                  "resizeTextMaxSize": size})
    return t


# The banner sits at the top centre under the HUD's top row and its centred prize button (which
# ends 188 units down), between the hearts and bars on the left and the coins and weapon panel
# on the right (which starts 590 units in from the right edge), never over the controls at the
# bottom. It sits high and slim enough that two notices stacked downwards still end above the
# player's head (some 430 units down while he stands in the middle of the screen).
NOTICE_SIZE = (600, 112)  # the banner art is drawn 600 x 120
NOTICE_TOP = 190
NOTICE_GAP = 6


def notice():
    w, h = NOTICE_SIZE
    return {
        "// ": "The banner of a newly unlocked achievement: it fades in at the top centre below "
               "the HUD, stays three seconds and goes; notices that come together stack "
               "downwards. It runs on real time, so it also shows over a paused game.",
        "name": "AchievementNotice",
        "components": {
            "RectTransform": {},
            # Over the HUD (20) and the controls (10), under every panel the player answers
            # (layout choice 50, message 55, special weapon 60, leaderboard 70).
            "Canvas": {"sortingOrder": 45},
            "CanvasGroup": {"alpha": 0, "interactable": False, "blocksRaycasts": False},
            "AchievementNotice": {"Titolo": "@Panel/Heading", "Nome": "@Panel/Name",
                                  "Pannello": "@Panel", "Riga": -(h + NOTICE_GAP)},
            "Animator": {"controller": "anim:notice", "updateMode": 1},
            "AudioSource": {"volume": 0.7, "spatial": False},
            "SelectJoypadAnimatoreEvent": {"Sources": "@", "Clip": "sound:notice"},
            "DestroyDaAnimazione": {},
        },
        "children": [{
            "name": "Panel",
            "components": {
                "RectTransform": rect(NOTICE_SIZE, (0, -NOTICE_TOP - h / 2), (0.5, 1)),
                "Image": {"sprite": "sprite:hud_notice", "raycastTarget": False},
            },
            "children": [
                {"name": "Trophy",
                 "components": {"RectTransform": rect((84, 84), (60, 0), (0, 0.5)),
                                "Image": {"sprite": "sprite:hud_trophy", "raycastTarget": False}}},
                {"name": "Heading",
                 "components": {"RectTransform": rect((w - 140, 40), (116, -11), (0, 1), (0, 1)),
                                "Text": text(26, 3, "#ffffd36b", bold=True, outline=2)}},
                {"name": "Name",
                 "components": {"RectTransform": rect((w - 140, 52), (116, -51), (0, 1), (0, 1)),
                                "Text": text(36, 3, bold=True, outline=2, best_fit=True)}},
            ],
        }],
    }


def leaderboard():
    rows = []
    for i in range(ROWS):
        y = -150 - i * 56
        rows += [
            {"name": f"Rank{i}",
             "components": {"RectTransform": rect((90, 50), (70, y), (0, 1), (0, 1)),
                            "Text": text(34, 5, bold=True)}},
            {"name": f"Player{i}",
             "components": {"RectTransform": rect((430, 50), (180, y), (0, 1), (0, 1)),
                            "Text": text(34, 3, best_fit=True)}},
            {"name": f"Score{i}",
             "components": {"RectTransform": rect((220, 50), (-70, y), (1, 1), (1, 1)),
                            "Text": text(34, 5, bold=True)}},
        ]
    return {
        "// ": "The local leaderboard: the best scores kept on this device. The game stands still "
               "while it is open; the close button gives it back.",
        "name": "Leaderboard",
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": 70},
            "CanvasGroup": {"alpha": 0},
            "LeaderboardPanel": {
                "Titolo": "@Panel/Title", "Vuoto": "@Panel/Empty",
                "TestoChiudi": "@Panel/Close/Label",
                "Posizioni": [f"@Panel/Rank{i}" for i in range(ROWS)],
                "Nomi": [f"@Panel/Player{i}" for i in range(ROWS)],
                "Punteggi": [f"@Panel/Score{i}" for i in range(ROWS)],
            },
            "Animator": {"controller": "anim:leaderboard_open", "updateMode": 1},
            "AudioSource": {"volume": 0.6, "spatial": False},
            "SelectJoypadAnimatoreEvent": {"Sources": "@", "Clip": "sound:ui_panel_open"},
        },
        "children": [
            {"name": "Dim",
             "components": {"RectTransform": stretch(), "Image": {"color": [0, 0.02, 0.05, 0.7]}}},
            {"name": "Panel",
             "components": {"RectTransform": rect((900, 820)),
                            "Image": {"sprite": "sprite:panel_layout"}},
             "children": [
                 {"name": "Title",
                  "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                   "sizeDelta": [-200, 90],
                                                   "anchoredPosition": [0, -70]},
                                 "Text": text(52, 4, "#ffd8f4ff", bold=True)}},
                 {"name": "Empty",
                  "components": {"RectTransform": rect((700, 80)),
                                 "Text": text(36, 4, "#ffb8c8d8")}},
                 *rows,
                 {"name": "Close",
                  "components": {"RectTransform": rect((300, 90), (0, 60), (0.5, 0), (0.5, 0)),
                                 "Image": {"sprite": "sprite:button_plain"},
                                 "Button": {"onClick": [{"target": "@", "op": "Chiudi"}]}},
                  "children": [{"name": "Label",
                                "components": {"RectTransform": stretch(),
                                               "Text": text(36, 4, bold=True)}}]},
             ]},
        ],
    }


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/ui/AchievementNotice.json", notice())
write("assets/templates/ui/Leaderboard.json", leaderboard())
