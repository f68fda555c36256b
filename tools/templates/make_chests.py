#!/usr/bin/env python3
"""Writes the chests and lockers ("pickups/Chest", "pickups/Locker") and the reward panels they
place ("RicompensaCoin", "Ricompensa", "RicompensaRechargeLife", "RicompensaRechargeDrone",
"RicompensaRicarica", "RicompensaScudo"), with the animations of the chest's lid, the
indicator over them, their glow and the reward panel.

Run from the project root: python3 tools/templates/make_chests.py
"""
from templatefiles import json_writer, output_root

# Over the HUD (20) and the controls (10), beside the weapon offer panel (50), under the
# achievement notices (45 is under; they stay readable over the floor) and the pause menu (75).
SORTING_ORDER = 52
UNSCALED = 1  # Animator.updateMode: the shield's panel moves while the game stands still
SIGNS = ["sprite:chest_sign_0", "sprite:chest_sign_1"]


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(size, alignment, color="#ffffffff", outline=2):
    return {"text": "", "fontSize": size, "alignment": alignment, "color": color,
            "fontStyle": 1, "raycastTarget": False, "outlineWidth": outline,
            "resizeTextForBestFit": True, "resizeTextMinSize": 20, "resizeTextMaxSize": size}


def sign(height):
    """The indicator over a chest or a locker, bobbing over its point; its picture is the
    component's."""
    return {"name": "SignPoint", "transform": {"position": [0, height, 0]},
            "children": [{"name": "Sign",
                          "components": {"SpriteRenderer": {"sprite": SIGNS[0],
                                                            "sortingLayer": "Effects"},
                                         "Animator": {"controller": "anim:chest_sign"}}}]}


def glow(y):
    return {"name": "Light", "transform": {"position": [0, y, 0]},
            "components": {"SpriteRenderer": {"sprite": "sprite:chest_glow",
                                              "sortingLayer": "Floor"},
                           "Animator": {"controller": "anim:chest_glow"}}}


# The map screen draws the marker; the level shows nothing of it.
MAP_MARKER = {"name": "MapMarker", "active": False, "components": {"ObjectivePosition": {}}}


def chest():
    return {
        "// ": "A chest: standing at it, the action button (or a tap on it) opens its lid; a "
               "second press, once the lid is up, places the reward drawn when the level "
               "started. Baule.BauleConArma = true makes it always give a weapon offer.",
        "name": "Chest", "tag": "Baule",
        "components": {
            "CircleCollider2D": {"isTrigger": True, "radius": 1.2, "offset": [0, 0.3]},
            "SpriteRenderer": {"sprite": "sprite:chest_0", "sortingLayer": "Default"},
            "Animator": {"controller": "anim:chest"},
            "AudioSource": {"clip": "sound:chest_open", "volume": 0.8},
            "Baule": {"Segnalatare": "@SignPoint/Sign", "SpriteSegnalatore": SIGNS,
                      "SegnalatoreMappa": "@MapMarker", "Light": "@Light"},
        },
        "children": [
            # The chest itself is solid: 1.25 x 0.5 units above its point.
            {"name": "Body", "transform": {"position": [0, 0.25, 0]},
             "components": {"BoxCollider2D": {"size": [1.25, 0.5]}}},
            glow(0.2), sign(1.75), MAP_MARKER,
        ],
    }


def locker():
    return {
        "// ": "A locker: like a chest, its door swings open with the action button and a second "
               "press places the reward. Armadietto.Scudo = true makes it always give shield "
               "points.",
        "name": "Locker", "tag": "Baule",
        "components": {
            "CircleCollider2D": {"isTrigger": True, "radius": 1.1, "offset": [0, 0.2]},
            "SpriteRenderer": {"sprite": "sprite:locker", "sortingLayer": "Default"},
            "AudioSource": {"clip": "sound:locker_open", "volume": 0.8},
            "Armadietto": {"Segnalatare": "@SignPoint/Sign", "SpriteSegnalatore": SIGNS,
                           "ArmadiettoRender": "@", "ArmadiettoApertoSprite": "sprite:locker_open",
                           "SegnalatoreMappa": "@MapMarker", "light": "@Light"},
        },
        "children": [
            # Solid where it stands on the floor: 0.8 x 0.35 units.
            {"name": "Body", "transform": {"position": [0, 0.18, 0]},
             "components": {"BoxCollider2D": {"size": [0.8, 0.35]}}},
            glow(0.1), sign(2.0), MAP_MARKER,
        ],
    }


def button(name, pos, op, label):
    return {"name": name,
            "components": {"RectTransform": rect((300, 90), pos),
                           "Image": {"sprite": "sprite:button_plain"},
                           "Button": {"onClick": [{"target": "@", "op": op}]}},
            "children": [{"name": "Label",
                          "components": {"RectTransform": rect((270, 70)),
                                         "Text": text(38, 4), **label}}]}


def panel(picture, caption, coin):
    P = "@Canvas/Panel"
    children = [
        {"name": "Title",
         "components": {"RectTransform": rect((700, 64), (0, 250)),
                        "Text": text(42, 4, "#ffd8f4ff"),
                        "TranslatedLabel": {"Key": "MessaggioArma"}}},
        {"name": "Rays",
         "components": {"RectTransform": rect((440, 440), (0, 70)),
                        "Image": {"sprite": "sprite:reward_rays", "raycastTarget": False},
                        "RotateRicompensaBackground": {"Imagine": f"{P}/Rays",
                                                       "VelocitadiRotazione": 0.5}}},
        {"name": "Picture",
         "components": {"RectTransform": rect((210, 210), (0, 70)),
                        "Image": {"sprite": f"sprite:{picture}", "preserveAspect": True,
                                  "raycastTarget": False}}},
        {"name": "Caption",
         "components": {"RectTransform": rect((680, 56), (0, -125)),
                        "Text": text(36, 4),
                        "TranslatedLabel": {"Key": caption}}},
        button("Take", (-165, -225), "List", {"TranslatedLabel": {"Key": "ChestTake"}}),
        button("Leave", (165, -225), "Abbandona", {"TranslatedLabel": {"Key": "ChestLeave"}}),
    ]
    if coin:
        children.insert(3, {"name": "Amount",
                            "components": {"RectTransform": rect((300, 80), (0, -50)),
                                           "Text": text(64, 4, "#ffffd36b", 3)}})
    return {
        "name": "Canvas",
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": SORTING_ORDER},
            "AudioSource": {"clip": "sound:ui_panel_open", "playOnAwake": True, "volume": 0.7,
                            "spatial": False},
        },
        "children": [{"name": "Panel",
                      "components": {"RectTransform": rect((780, 600)),
                                     "Image": {"sprite": "sprite:panel_layout"},
                                     "Animator": {"controller": "anim:reward_panel",
                                                  "updateMode": UNSCALED}},
                      "children": children}],
    }


def reward(name, note, flags, picture, caption, zone):
    """A reward panel: the picture on its spinning rays, the caption, take and leave. Flagged
    rewards carry a pick-up zone that is moved onto the player, so one left can be opened
    again by stepping out and back in and pressing the action button."""
    script = {"Render": "@Canvas/Panel/Picture", "SpriteRicompensa": ["sprite:reward_heart"],
              "anim": "@Canvas/Panel", "Pannello": "@Canvas",
              "ButtonEquip": "@Canvas/Panel/Take", **flags}
    children = [panel(picture, caption, flags.get("Coin", False))]
    if flags.get("Coin"):
        script["CoinText"] = "@Canvas/Panel/Amount"
    if zone:
        script["ColliderPosition"] = "@Zone"
        children.insert(0, {"name": "Zone",
                            "components": {"CircleCollider2D": {"isTrigger": True, "radius": 1.2},
                                           "ArmaAbbandonata": {"pannello": "@Canvas",
                                                               "Attivapannello": False}}})
    return {"// ": note, "name": name,
            "components": {"Baule_Ricompensa_Script": script}, "children": children}


def chest_anim():
    return {"parameters": {"open": "bool"},
            "clips": {"shut": {"frames": ["chest_0"], "loop": True},
                      "opening": {"frames": "chest_0..3", "fps": 16, "loop": False}},
            "states": {"Shut": {"clip": "shut"}, "Open": {"clip": "opening"}},
            "default": "Shut",
            "transitions": [{"from": "Shut", "to": "Open", "when": [["open", "true"]]}]}


def sign_anim():
    keys = [[0, 0], [0.4, 0.12], [0.8, 0]]
    return {"clips": {"bob": {"length": 0.8, "loop": True,
                              "curves": [{"property": "position.y", "keys": keys}]}},
            "states": {"Bob": {"clip": "bob"}}, "default": "Bob"}


def glow_anim():
    keys = [[0, 0.55], [0.9, 1], [1.8, 0.55]]
    return {"clips": {"pulse": {"length": 1.8, "loop": True,
                                "curves": [{"property": "color.a", "keys": keys}]}},
            "states": {"Pulse": {"clip": "pulse"}}, "default": "Pulse"}


def panel_anim():
    pop = [[0, 0.6], [0.16, 1.06], [0.24, 1]]
    beat = [[0, 1], [0.3, 1.12], [0.6, 1]]
    grow = [{"property": "scale.x", "keys": pop}, {"property": "scale.y", "keys": pop}]
    return {"parameters": {"coin": "bool"},
            "clips": {"open": {"length": 0.24, "loop": False, "curves": grow},
                      "coin": {"length": 0.6, "loop": True,
                               "curves": [{"path": "Amount", "property": "scale.x", "keys": beat},
                                          {"path": "Amount", "property": "scale.y", "keys": beat}]}},
            "states": {"Open": {"clip": "open"}, "Coin": {"clip": "coin"}},
            "default": "Open",
            "transitions": [{"from": "Open", "to": "Coin", "when": [["coin", "true"]],
                             "exitTime": 1}]}


root = output_root(__doc__)
write = json_writer(root)

write("assets/templates/pickups/Chest.json", chest())
write("assets/templates/pickups/Locker.json", locker())
write("assets/templates/RicompensaCoin.json", reward(
    "RicompensaCoin", "Coins from a chest or a locker: 10, 15, 20, 15 or 30, drawn as it opens.",
    {"Coin": True}, "reward_coins", "ChestCoins", False))
write("assets/templates/Ricompensa.json", reward(
    "Ricompensa", "One health point from a chest or a locker (placed only below full health).",
    {}, "reward_heart", "ChestHeart", False))
write("assets/templates/RicompensaRechargeLife.json", reward(
    "RicompensaRechargeLife", "A tenth of an extra heart container on the HUD's bar.",
    {"herth": True}, "reward_extra_heart", "ChestExtraHeart", True))
write("assets/templates/RicompensaRechargeDrone.json", reward(
    "RicompensaRechargeDrone", "The drone's battery full again, and one health point.",
    {"DroneRechange": True}, "reward_battery", "ChestDrone", True))
write("assets/templates/RicompensaRicarica.json", reward(
    "RicompensaRicarica", "The weapon in hand made whole (wear 100), and one health point.",
    {"Ricarica": True}, "reward_weapon", "ChestWeapon", True))
write("assets/templates/RicompensaScudo.json", reward(
    "RicompensaScudo", "40-70 shield points and one health point; the game stands still until "
    "the player takes or leaves them.",
    {"Scudo": True}, "reward_shield", "ChestShield", True))
write("assets/anims/chest.json", chest_anim())
write("assets/anims/chest_sign.json", sign_anim())
write("assets/anims/chest_glow.json", glow_anim())
write("assets/anims/reward_panel.json", panel_anim())
