#!/usr/bin/env python3
"""Writes the level-end screens: "menu/EndLevel" (a finished floor: the stars, the timed rows
of coins, kills and deaths, the coins earned and the purse, continue, restart and the advert
bonus) and "menu/EndLevel_Arena" (the same screen, whose continue leads to the next arena),
with the animations of the stars, the rows, the coin counter, the bonus button and the coin
reward that pays the bonus.

Run from the project root: python3 tools/templates/make_end_level.py
"""
from templatefiles import json_writer, output_root

# Over the HUD (20), the controls (10) and the achievement notices (45), under the loading
# screen (100) that the continue places.
SORTING_ORDER = 62
PANEL = (1200, 820)
STAR_X = (-230, 0, 230)
STAR_Y = (228, 248, 228)
STAR_SIZE = (150, 170, 150)
ROW_Y = {"Coin": 86, "Enemy": 10, "Skull": -66}
BUTTON_Y = -325
BUTTON_SIZE = (360, 96)


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def text(size, alignment, color="#ffffffff", bold=False, outline=0, value=""):
    t = {"text": value, "fontSize": size, "alignment": alignment, "color": color,
         "raycastTarget": False, "horizontalOverflow": 1}
    if bold:
        t["fontStyle"] = 1
    if outline:
        t["outlineWidth"] = outline
    return t


def image(name, sprite, size, pos=(0, 0), **extra):
    return {"name": name,
            "components": {"RectTransform": rect(size, pos),
                           "Image": {"sprite": f"sprite:{sprite}", "raycastTarget": False,
                                     "preserveAspect": True}},
            **extra}


def label(name, size, pos, font, alignment, color="#ffffffff", bold=False, outline=0, key=None,
          value=""):
    comps = {"RectTransform": rect(size, pos), "Text": text(font, alignment, color, bold,
                                                             outline, value)}
    if key:
        comps["TranslatedLabel"] = {"Key": key}
    return {"name": name, "components": comps}


def fit(node, smallest=24):
    """A label that shrinks to fit its box: a long word in another language stays inside."""
    t = node["components"]["Text"]
    t.update({"horizontalOverflow": 0, "resizeTextForBestFit": True,
              "resizeTextMinSize": smallest, "resizeTextMaxSize": t["fontSize"]})
    return node


def star(i):
    w = STAR_SIZE[i]
    return {"name": f"Slot{i + 1}",
            "components": {"RectTransform": rect((w, w), (STAR_X[i], STAR_Y[i])),
                           "Image": {"sprite": "sprite:endlevel_star_slot", "raycastTarget": False}},
            "children": [{"name": "Star",
                          "components": {"RectTransform": stretch(),
                                         "Image": {"sprite": "sprite:endlevel_star",
                                                   "raycastTarget": False},
                                         "Animator": {"controller": "anim:endlevel_star"}}}]}


def row(name, icon, caption_key, value_name):
    """A row of the count: icon, caption and number; it fades and stretches in when shown."""
    caption = fit(label("Caption", (560, 64), (-90, 0), 40, 3, "#ffd8f4ff", bold=True,
                        outline=2, key=caption_key))
    return {"name": name,
            "components": {"RectTransform": rect((900, 70), (0, ROW_Y[name])),
                           "CanvasGroup": {"alpha": 1, "interactable": False,
                                           "blocksRaycasts": False},
                           "Animator": {"controller": "anim:endlevel_row"}},
            "children": [
                {"name": "Band", "components": {"RectTransform": stretch(),
                                                "Image": {"color": "#3023c4bb",
                                                          "raycastTarget": False}}},
                image("Icon", icon, (60, 60), (-410, 0)),
                caption,
                label(value_name, (240, 64), (320, 0), 48, 5, "#ffffffff", bold=True, outline=2,
                      value="0"),
            ]}


def button(name, pos, key, op, extra_children=(), extra_components=None):
    comps = {"RectTransform": rect(BUTTON_SIZE, pos),
             "Image": {"sprite": "sprite:button_plain"},
             "Button": {"onClick": [{"target": "@", "op": op}]}}
    comps.update(extra_components or {})
    return {"name": name, "components": comps,
            "children": [fit(label("Label", (320, 80), (0, 0), 38, 4, bold=True, outline=2,
                                   key=key)),
                         *extra_children]}


def ads_button():
    """The advert bonus: shown when the count is done; it pops in and lights its halo."""
    halo = {"name": "Halo", "components": {"RectTransform": rect((420, 130)),
                                           "Image": {"sprite": "sprite:endlevel_halo",
                                                     "raycastTarget": False}}}
    plus = label("Plus", (180, 60), (80, 0), 44, 3, "#ffffd36b", bold=True, outline=2,
                 value="+0")
    comps = {"RectTransform": rect(BUTTON_SIZE, (380, BUTTON_Y)),
             "Image": {"sprite": "sprite:button_plain"},
             "Button": {"onClick": [{"target": "@", "op": "ADSRaddoppia"}]},
             "Animator": {"controller": "anim:endlevel_ads"},
             "EndLevelRaddoppiaText": {"Texto": "@Panel/ButtonAds/Plus",
                                       "ButtonActive": "@Panel/ButtonAds/Halo"}}
    return {"name": "ButtonAds", "components": comps,
            "children": [halo,
                         image("Video", "endlevel_video", (60, 60), (-120, 0)),
                         image("Coin", "hud_coin", (48, 48), (-40, 0)),
                         label("Label", (360, 40), (0, 72), 26, 4, "#ffffd36b", bold=True,
                               outline=2, key="EndLevelBonus"),
                         plus]}


def coin_reward():
    """The coin reward that pays the bonus: a big coin and "+N" pop up over the panel."""
    return {"name": "CoinReward",
            "components": {"RectTransform": rect((400, 300), (0, 20)),
                           "Animator": {"controller": "anim:coin_reward"},
                           "AudioSource": {"clip": "sound:coin_reward", "volume": 0.8,
                                           "spatial": False},
                           "AnimatorCoinRicompensa": {}},
            "children": [{"name": "Burst", "active": False,
                          "components": {"RectTransform": stretch()},
                          "children": [
                              # A dark plate, so the reward reads over the rows under it.
                              {"name": "Back",
                               "components": {"RectTransform": stretch(),
                                              "Image": {"color": "#f8050a10",
                                                        "raycastTarget": False}}},
                              image("Coin", "hud_coin", (170, 170), (0, 40)),
                              label("Amount", (400, 90), (0, -90), 72, 4, "#ffffd36b", bold=True,
                                    outline=3, value="+0"),
                          ]}]}


def screen(arena):
    name = "EndLevel_Arena" if arena else "EndLevel"
    rows = [row("Coin", "hud_coin", None, "Value"),
            row("Enemy", "endlevel_kills", None, "Value"),
            row("Skull", "endlevel_skull", "EndLevelSkull", "Value")]
    earned = {"name": "Earned",
              "components": {"RectTransform": rect((700, 110), (-60, -168))},
              "children": [
                  label("Caption", (420, 60), (-140, 0), 36, 5, "#ffb8c8d8", bold=True,
                        key="EndLevelEarned"),
                  image("Coin", "hud_coin", (64, 64), (120, 0)),
                  {"name": "Counter",
                   # Pivot on its left end: a pulse grows it away from the coin.
                   "components": {"RectTransform": rect((220, 100), (160, 0), pivot=(0, 0.5)),
                                  "Text": text(72, 3, "#ffffd36b", True, 3, "0"),
                                  "Animator": {"controller": "anim:endlevel_counter"}}},
              ]}
    purse = {"name": "Purse",
             "components": {"RectTransform": rect((320, 70), (-30, -30), (1, 1), (1, 1))},
             "children": [
                 label("Caption", (320, 30), (0, 22), 22, 5, "#ffb8c8d8", bold=True,
                       key="EndLevelPurse"),
                 image("Coin", "hud_coin", (40, 40), (40, -16)),
                 label("Value", (180, 44), (150, -16), 36, 3, bold=True, outline=2, value="0"),
             ]}
    badge = image("StarSkull", "endlevel_badge", (120, 120), (515, -66))
    badge["components"]["Animator"] = {"controller": "anim:endlevel_star"}
    tap = button("TapButton", (0, BUTTON_Y), "EndLevelNextArena" if arena else "EndLevelContinue",
                 "ProssimaArena" if arena else "ADS")
    restart = button("Restart", (-380, BUTTON_Y), "EndLevelRestart", "Restart")
    panel = {"name": "Panel",
             "components": {"RectTransform": rect(PANEL),
                            "Image": {"sprite": "sprite:endlevel_panel", "raycastTarget": False}},
             "children": [
                 label("Title", (820, 70), (-40, 355), 48, 4, "#ffd8f4ff", bold=True, outline=2),
                 purse,
                 *[star(i) for i in range(3)],
                 *rows,
                 badge,
                 earned,
                 restart,
                 tap,
                 ads_button(),
                 coin_reward(),
             ]}
    return {
        "// ": ("The end screen of an arena: as a floor's, but its continue leads to the next "
                "arena." if arena else
                "The level-end screen of a finished floor: the player stands still while it rates "
                "the floor with stars and counts the coins earned row by row; then continue (also "
                "Space or a controller's A), restart (after an advert) or the advert coin bonus."),
        "name": name,
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": SORTING_ORDER},
            "AudioSource": {"volume": 0.8, "spatial": False},
            "EndLevelScript": {
                "Star": [f"@Panel/Slot{i + 1}/Star" for i in range(3)],
                "TextTitolo": "@Panel/Title",
                "Coin": "@Panel/Coin", "CoinText": "@Panel/Coin/Caption",
                "CoinLevel": "@Panel/Coin/Value",
                "Enemy": "@Panel/Enemy", "TextTitoloNemici": "@Panel/Enemy/Caption",
                "TextQuantitaNemici": "@Panel/Enemy/Value",
                "Clip": ["sound:endlevel_star", "sound:endlevel_row", "sound:endlevel_close"],
                "Source": "@",
                "TapButton": "@Panel/TapButton",
                "Skull": "@Panel/Skull", "TextNumeroMorti": "@Panel/Skull/Caption",
                "TextConteggioMorte": "@Panel/Skull/Value",
                "StarSkull": "@Panel/StarSkull",
                "ITuoiCoin": "@Panel/Purse/Value",
                "TextCounterCoin": "@Panel/Earned/Counter",
                "AnimCoinGuadagnati": "@Panel/Earned/Counter",
                "raddoppio": 250,
                "RaddoppiaText": "@Panel/ButtonAds/Plus",
                "ButtonAds": "@Panel/ButtonAds",
                "CoinRicompense": "@Panel/CoinReward",
                "RicompensaText": "@Panel/CoinReward/Burst/Amount",
            },
        },
        "children": [
            # Covers the floor and takes every touch, so the joysticks under it stay still.
            {"name": "Dim", "components": {"RectTransform": stretch(),
                                           "Image": {"color": [0.0, 0.02, 0.05, 0.72]}}},
            panel,
        ],
    }


def pop(name, peak=1.25, length=0.35):
    """A one-shot pop-in: from nothing to a little past full size and back."""
    keys = [[0, 0], [length * 0.6, peak], [length, 1]]
    return {"clips": {name: {"length": length, "loop": False,
                             "curves": [{"property": "scale.x", "keys": keys},
                                        {"property": "scale.y", "keys": keys}]}},
            "states": {"Pop": {"clip": name}}, "default": "Pop"}


def row_in():
    return {"clips": {"in": {"length": 0.25, "loop": False,
                             "curves": [{"property": "alpha", "keys": [[0, 0], [0.25, 1]]},
                                        {"property": "scale.x", "keys": [[0, 0.7], [0.25, 1]]}]}},
            "states": {"In": {"clip": "in"}}, "default": "In"}


def counter():
    keys = [[0, 1], [0.08, 1.3], [0.25, 1]]
    return {"parameters": {"on": "trigger"},
            "clips": {"pulse": {"length": 0.25, "loop": False,
                                "curves": [{"property": "scale.x", "keys": keys},
                                           {"property": "scale.y", "keys": keys}]}},
            "states": {"Idle": {}, "Pulse": {"clip": "pulse"}},
            "default": "Idle",
            "transitions": [{"from": "Any", "to": "Pulse", "when": [["on"]],
                             "canTransitionToSelf": True},
                            {"from": "Pulse", "to": "Idle", "exitTime": 1}]}


def ads():
    anim = pop("in", 1.15, 0.4)
    anim["clips"]["in"]["events"] = [{"time": 0.4, "function": "Selected"}]
    return anim


def reward():
    keys = [[0, 0], [0.25, 1.2], [0.4, 1], [1.2, 1], [1.5, 0]]
    return {"parameters": {"attiva": "bool"},
            "clips": {"idle": {"length": 0.1, "loop": True,
                               "curves": [{"path": "Burst", "property": "active",
                                           "keys": [[0, 0]]}]},
                      "pay": {"length": 1.5, "loop": False,
                              "curves": [{"path": "Burst", "property": "active",
                                          "keys": [[0, 1], [1.5, 0]]},
                                         {"path": "Burst", "property": "scale.x", "keys": keys},
                                         {"path": "Burst", "property": "scale.y", "keys": keys}],
                              "events": [{"time": 0, "function": "SoundOn"},
                                         {"time": 1.5, "function": "Disattiva"}]}},
            "states": {"Idle": {"clip": "idle"}, "Pay": {"clip": "pay"}},
            "default": "Idle",
            "transitions": [{"from": "Idle", "to": "Pay", "when": [["attiva", "true"]]},
                            {"from": "Pay", "to": "Idle", "when": [["attiva", "false"]]}]}


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/menu/EndLevel.json", screen(False))
write("assets/templates/menu/EndLevel_Arena.json", screen(True))
write("assets/anims/endlevel_star.json", pop("pop"))
write("assets/anims/endlevel_row.json", row_in())
write("assets/anims/endlevel_counter.json", counter())
write("assets/anims/endlevel_ads.json", ads())
write("assets/anims/coin_reward.json", reward())
