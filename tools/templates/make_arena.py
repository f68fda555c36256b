#!/usr/bin/env python3
"""Writes the arena's templates: "Arena/ArenaWaves" (the waves with their display: the
preparation countdown and its caption, the kills and wave counters, the 3-2-1 count and its
sounds, and the blast that sweeps the floor), "ADS_Ricompensa" (the help panel offered after a
death), "Arena/ShopStand" (the shop kiosk with its weapon spot), "Arena/CleanUpZone" (what sweeps
a dropped weapon off the walls and outside), "Fadestart" (the flash a finale starts with), the
object sets "Arena/_Arena_OggettiScena", "Arena/_Arena2_OggettiScena" and
"Arena/_Arena3_OggettiScena", and their animations.

Run from the project root: python3 tools/templates/make_arena.py
"""
import copy
import json
import os
import sys

from templatefiles import json_writer, output_root

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "maps"))
from arena_layouts import ARENAS, offset  # noqa: E402

# The waves' display sits over the HUD (20) and under the panels the player answers; the help
# panel is over the controls and the achievement notices (45), under the end screen (62).
WAVES_ORDER = 22
HELP_ORDER = 55
BLAST_LAYER = 14  # meets the enemies, never the player's body (14-8)
MUSIC_BUS = 1
# Wave music 0-5, finale music 6-8.
TRACKS = ["music_arena", "music_arena", "music_arena", "music_floors_b", "music_floors_c",
          "music_arena", "music_boss", "music_boss", "music_final"]


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def label(name, size, pos, font, color="#ffffffff", key=None, value="", anchor=(0.5, 0.5),
          alignment=4, active=True):
    comps = {"RectTransform": rect(size, pos, anchor),
             "Text": {"text": value, "fontSize": font, "alignment": alignment, "color": color,
                      "raycastTarget": False, "fontStyle": 1, "outlineWidth": 2,
                      "horizontalOverflow": 0, "resizeTextForBestFit": True,
                      "resizeTextMinSize": 18, "resizeTextMaxSize": font}}
    if key:
        comps["TranslatedLabel"] = {"Key": key}
    node = {"name": name, "components": comps}
    if not active:
        node["active"] = False
    return node


def image(name, sprite, size, pos=(0, 0), anchor=(0.5, 0.5), active=True, children=(), **extra):
    node = {"name": name,
            "components": {"RectTransform": rect(size, pos, anchor),
                           "Image": {"sprite": f"sprite:{sprite}", "raycastTarget": False,
                                     "preserveAspect": True}, **extra}}
    if not active:
        node["active"] = False
    if children:
        node["children"] = list(children)
    return node


def sound(name, clip, volume=0.8):
    """An object whose sound plays each time it is shown."""
    return {"name": name, "active": False,
            "components": {"AudioSource": {"clip": f"sound:{clip}", "volume": volume,
                                           "playOnAwake": True, "spatial": False}}}


def waves():
    top = (0.5, 1)
    # The preparation's time with its caption above it: both show only while it counts down.
    prep = label("Prep", (300, 80), (0, -300), 64, "#ffffd36b", value="10.0", anchor=top,
                 active=False)
    prep["children"] = [label("Caption", (560, 56), (0, 70), 40, "#ffd8f4ff")]
    # Each counter with its icon, shown and hidden with it.
    count = label("Count", (120, 60), (-100, -170), 44, value="0", anchor=top, active=False)
    count["children"] = [image("Icon", "endlevel_kills", (56, 56), (-80, 0))]
    wave = label("Wave", (120, 60), (140, -170), 44, "#ff6ef6ff", value="1", anchor=top)
    wave["children"] = [image("Icon", "menu_tape", (56, 56), (-80, 0))]
    icons = []
    countdown = {"name": "Countdown", "active": False,
                 "components": {"RectTransform": rect((240, 300), (0, 120))},
                 "children": [image("Digit", "arena_count_blank", (200, 260))]}
    canvas = {"name": "Canvas",
              "components": {"RectTransform": {}, "Canvas": {"sortingOrder": WAVES_ORDER}},
              "children": [prep, count, wave, *icons, countdown]}
    blast = {"name": "Blast", "tag": "Explosion", "layer": BLAST_LAYER, "active": False,
             "components": {"BoxCollider2D": {"isTrigger": True, "size": [40, 30]}},
             # Two blasts in one: an enemy caught takes a blast's damage from each, so the
             # toughest walkers fall too.
             "children": [{"name": "Second", "tag": "Explosion", "layer": BLAST_LAYER,
                           "components": {"BoxCollider2D": {"isTrigger": True,
                                                            "size": [40, 30]}}},
                          {"name": "Flash", "transform": {"scale": [4000, 4000, 1]},
                           "components": {"SpriteRenderer": {"sprite": "sprite:fade_white",
                                                             "color": [1, 0.85, 0.55, 0],
                                                             "sortingLayer": "UI"},
                                          "Animator": {"controller": "anim:arena_blast"}}}]}
    c = "@Canvas/"
    return {
        "// ": ("An arena's waves: shop stand, preparation, 3-2-1, hordes released by kills, next "
                "wave or finale. A map sets ArenaScript.NumeroArena, the spawn points, the enemy "
                "templates, the stand's point and the finale's points, and sizes the blast."),
        "name": "ArenaWaves",
        "components": {
            # The track comes from SoundTrack at each preparation and fades in with the wave.
            "AudioSource": {"bus": MUSIC_BUS, "loop": True, "volume": 0, "playOnAwake": False,
                            "spatial": False},
            "ArenaScript": {
                "Shoop": "template:Arena/ShopStand",
                "Conteggio": c + "Count",
                "ExplodeCollider": "@Blast",
                "AudioTrack": "@",
                "SoundTrack": [f"sound:{t}" for t in TRACKS],
                "NumberIMG": ["sprite:arena_count_blank", "sprite:arena_count_3",
                              "sprite:arena_count_2", "sprite:arena_count_1"],
                "NumberRendr": c + "Countdown/Digit",
                "TimerGameobject": c + "Countdown",
                "SoundTree": "@Three", "SoundTwo": "@Two", "SoundOne": "@One",
                "SoundStar": "@Go",
                "timerTempoLancio": c + "Prep",
                "ProssimaOndataTXT": c + "Prep/Caption",
                "NumeroOrdeUccise": c + "Wave",
                "InstanziaOggetti": True,
            },
        },
        "children": [canvas, blast, sound("Three", "arena_count"), sound("Two", "arena_count"),
                     sound("One", "arena_count"), sound("Go", "arena_go", 0.9)],
    }


def button(name, pos, op, sprite, size=(260, 260), children=()):
    return {"name": name,
            "components": {"RectTransform": rect(size, pos),
                           "Image": {"sprite": f"sprite:{sprite}"},
                           "Button": {"onClick": [{"target": "@", "op": op}]}},
            "children": list(children)}


def reward(name, sprite, event):
    """A reward's picture: it pops up over its button and its animation hands the reward over."""
    return {"name": name, "active": False,
            "components": {"RectTransform": rect((200, 200)),
                           "Image": {"sprite": f"sprite:{sprite}", "raycastTarget": False,
                                     "preserveAspect": True},
                           "Animator": {"controller": f"anim:arena_reward_{event}",
                                        "updateMode": 1},
                           "AudioSource": {"clip": "sound:arena_reward", "volume": 0.8,
                                           "spatial": False},
                           "Ads_Ric_Anim": {"AiutoS": "@", "Sound": f"@Panel/{name}"}}}


def help_panel():
    heart = button("Heart", (-200, -40), "CuireADS", "arena_help_slot", children=[
        image("Icon", "hud_heart_plus", (150, 150)),
        image("Video", "endlevel_video", (56, 56), (90, -90)),
        image("Check", "arena_check", (90, 90), (90, 90), active=False),
        reward("RewardHeart", "hud_heart_plus", "heart"),
    ])
    # Reward pictures are the panel's, so their paths from the root are Panel/NAME.
    heart["children"].pop()
    weapon = button("Weapon", (200, -40), "WeaponADS", "arena_help_slot", children=[
        image("Icon", "weapon_15", (200, 150)),
        image("Video", "endlevel_video", (56, 56), (90, -90)),
        image("Check", "arena_check", (90, 90), (90, 90), active=False),
    ])
    close = {"name": "Close",
             "components": {"RectTransform": rect((300, 90), (0, -240)),
                            "Image": {"sprite": "sprite:button_plain"},
                            "Button": {"onClick": [{"target": "@", "op": "Exit"}]}},
             "children": [label("Label", (260, 70), (0, 0), 36, key="Close")]}
    reward_heart = reward("RewardHeart", "hud_heart_plus", "heart")
    reward_heart["components"]["RectTransform"] = rect((200, 200), (-200, -40))
    reward_weapon = reward("RewardWeapon", "weapon_15", "weapon")
    reward_weapon["components"]["RectTransform"] = rect((240, 180), (200, -40))
    panel = {"name": "Panel",
             "components": {"RectTransform": stretch()},
             "children": [
                 {"name": "Dim", "components": {"RectTransform": stretch(),
                                                "Image": {"color": [0.0, 0.02, 0.05, 0.7]}}},
                 image("Frame", "arena_help_panel", (1000, 620)),
                 label("Tip", (880, 100), (0, 210), 40, "#ffffd36b"),
                 heart, weapon, close, reward_heart, reward_weapon,
                 # Weapon 20 is every player's: the generator's button never shows, one of the
                 # two video badges does.
                 image("Generator", "hud_trophy", (90, 90), (-455, 275)),
                 image("VideoA", "endlevel_video", (64, 64), (-455, 275), active=False),
                 image("VideoB", "endlevel_video", (64, 64), (455, 275), active=False),
             ]}
    p = "@Panel/"
    return {
        "// ": ("The help after a death in an arena: the HUD's prize button opens it and the game "
                "stands still behind it; each reward comes after an advert (one heart container "
                "more, a strong weapon), and with both taken the panel goes."),
        "name": "ADS_Ricompensa",
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": HELP_ORDER},
            "Animator": {"controller": "anim:arena_help", "updateMode": 1},
            "Aiuto_Arena": {
                "SpriteImage": p + "Weapon/Icon",
                "ArmaImg": [f"sprite:weapon_{n}" for n in (10, 15, 16, 17, 18, 19)],
                "ButtonCuore": p + "Heart", "ButtonWeapon": p + "Weapon",
                "CuoreSpunta": p + "Heart/Check", "WeaponSpunta": p + "Weapon/Check",
                "RicompensaC": p + "RewardHeart", "RicompensaW": p + "RewardWeapon",
                "ConsiglioText": p + "Tip",
                "ButtonGeneratoreS": p + "Generator",
                "ButtonR": [p + "VideoA", p + "VideoB"],
            },
        },
        "children": [panel],
    }


def shop_stand():
    return {
        "// ": ("The arena's shop kiosk, placed 3 s after the start and after each wave and gone "
                "in the last seconds of the preparation; two times in five a weapon is for sale "
                "beside it."),
        "name": "ShopStand",
        "components": {"SpriteRenderer": {"sprite": "sprite:arena_shop_stand",
                                          "sortingLayer": "Default"}},
        "children": [{"name": "Spot",
                      "components": {"PoinShoop_Arena": {
                          "Weapon": "template:pickups/WeaponShopStand",
                          "PositionWeapons": ["@Spot/Left", "@Spot/Right"]}},
                      "children": [{"name": "Left", "transform": {"position": [-1.8, -0.2, 0]}},
                                   {"name": "Right", "transform": {"position": [1.8, -0.2, 0]}}]}],
    }


def clean_up():
    return {"// ": ("Sweeps a dropped weapon that lands in a wall or outside the floor and has the "
                    "arena drop another. A map rectangle sizes it."),
            "name": "CleanUpZone", "tag": "DestroyWeapon",
            "components": {"BoxCollider2D": {"isTrigger": True, "size": [1, 1]}}}


def fade_start():
    return {"// ": "The flash over the screen as an arena's finale begins; it removes itself.",
            "name": "Fadestart", "transform": {"scale": [4000, 4000, 1]},
            "components": {"SpriteRenderer": {"sprite": "sprite:fade_white",
                                              "color": [1, 1, 1, 0], "sortingLayer": "UI"},
                           "Animator": {"controller": "anim:arena_fadestart"},
                           "DestroyDaAnimazione": {}}}


def object_set(n):
    a = ARENAS[n]
    cells = [("H", c) for c in a["hearts"]] + [("C", c) for c in a["coins"]] + \
        [("X", c) for c in a["extras"]]
    points = [{"name": f"{kind}{i}", "transform": {"position": offset(n, cell)}}
              for i, (kind, cell) in enumerate(cells)]

    def picks(name, templates, kind):
        return {"name": name,
                "components": {"RandomizzaOggettiArena": {
                    "OggettodaSpawnare": [f"template:{t}" for t in templates],
                    "PointSpawn": [f"@Points/{p['name']}" for p in points
                                   if p["name"].startswith(kind)]}}}

    return {"// ": (f"Arena {n}'s object set, placed at the arena's centre at each preparation: a "
                    "heart or a heart fragment, three coins and an extra at points drawn from its "
                    "lists."),
            "name": os.path.basename(NAMES[n]),
            "children": [{"name": "Points", "children": points},
                         picks("Heart", ["pickups/Heart", "pickups/HeartFragment"], "H"),
                         picks("Coin1", ["Coin"], "C"), picks("Coin2", ["Coin"], "C"),
                         picks("Coin3", ["Coin"], "C"),
                         picks("Extra", ["pickups/EmpPickup", "pickups/HeartFragment", "Coin"],
                               "X")]}


NAMES = {1: "Arena/_Arena_OggettiScena", 2: "Arena/_Arena2_OggettiScena",
         3: "Arena/_Arena3_OggettiScena"}


def scale_keys(keys):
    return [{"path": "Panel", "property": "scale.x", "keys": keys},
            {"path": "Panel", "property": "scale.y", "keys": keys}]


def help_anim():
    return {"parameters": {"on": "bool", "dex": "bool"},
            "clips": {
                "hidden": {"length": 0.1, "loop": False, "curves": scale_keys([[0, 0]]),
                           "events": [{"time": 0.05, "function": "AttivaButtonP"}]},
                "open": {"length": 0.35, "loop": False,
                         "curves": scale_keys([[0, 0], [0.25, 1.08], [0.35, 1]]),
                         "events": [{"time": 0.02, "function": "DisattivaBPremio"}]},
                "shown": {"length": 0.1, "loop": True, "curves": scale_keys([[0, 1]])},
                "close": {"length": 0.25, "loop": False, "curves": scale_keys([[0, 1], [0.25, 0]])},
                "leave": {"length": 0.3, "loop": False, "curves": scale_keys([[0, 1], [0.3, 0]]),
                          "events": [{"time": 0.3, "function": "Destroy"}]}},
            "states": {"Hidden": {"clip": "hidden"}, "Open": {"clip": "open"},
                       "Shown": {"clip": "shown"}, "Close": {"clip": "close"},
                       "Leave": {"clip": "leave"}},
            "default": "Hidden",
            "transitions": [
                {"from": "Hidden", "to": "Open", "when": [["on", "true"]]},
                {"from": "Open", "to": "Shown", "exitTime": 1},
                {"from": "Shown", "to": "Leave", "when": [["dex", "true"]]},
                {"from": "Shown", "to": "Close", "when": [["on", "false"]]},
                {"from": "Close", "to": "Hidden", "exitTime": 1},
                {"from": "Hidden", "to": "Leave", "when": [["dex", "true"]]}]}


def reward_anim(event):
    keys = [[0, 0], [0.3, 1.35], [0.5, 1], [1.0, 1], [1.3, 0.2]]
    return {"clips": {"give": {"length": 1.3, "loop": False,
                               "curves": [{"property": "scale.x", "keys": keys},
                                          {"property": "scale.y", "keys": keys}],
                               "events": [{"time": 1.0, "function": event}]}},
            "states": {"Give": {"clip": "give"}}, "default": "Give"}


def flash(peak, length, events=()):
    return {"clips": {"flash": {"length": length, "loop": False,
                                "curves": [{"path": "", "property": "color.a",
                                            "keys": [[0, 0], [length * 0.2, peak], [length, 0]]}],
                                "events": list(events)}},
            "states": {"Flash": {"clip": "flash"}}, "default": "Flash"}


# The zombies hunt the player across the whole arena: as the floors' zombies (written by
# make_enemies.py), with a look distance past any arena's size.
ARENA_LOOK = 60
ZOMBIES = ("Zombie1L", "Zombie2L", "Zombie3L")


def arena_zombie(name):
    here = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "templates")
    with open(os.path.join(here, f"{name}.json"), encoding="utf-8") as f:
        doc = copy.deepcopy(json.load(f))
    doc["// "] = (f"{name} of the floors with a look distance of {ARENA_LOOK}: in an arena it "
                  "hunts the player wherever he is.")
    doc["components"]["Ai_Zombie"]["DistanzaLook"] = ARENA_LOOK
    return doc


root = output_root(__doc__)
write = json_writer(root)
for z in ZOMBIES:
    write(f"assets/templates/Arena/{z}.json", arena_zombie(z))
write("assets/templates/Arena/ArenaWaves.json", waves())
write("assets/templates/ADS_Ricompensa.json", help_panel())
write("assets/templates/Arena/ShopStand.json", shop_stand())
write("assets/templates/Arena/CleanUpZone.json", clean_up())
write("assets/templates/Fadestart.json", fade_start())
for n, name in NAMES.items():
    write(f"assets/templates/{name}.json", object_set(n))
write("assets/anims/arena_help.json", help_anim())
write("assets/anims/arena_reward_heart.json", reward_anim("RicompensaCuore"))
write("assets/anims/arena_reward_weapon.json", reward_anim("RicompensaW"))
write("assets/anims/arena_blast.json", flash(0.45, 0.9))
write("assets/anims/arena_fadestart.json",
      flash(0.95, 1.2, [{"time": 1.2, "function": "Dext"}]))
