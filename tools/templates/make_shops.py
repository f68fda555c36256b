#!/usr/bin/env python3
"""Writes the shops: the two shop terminals a floor places ("shops/GunShopTerminal" and
"shops/PowerUpTerminal", a kiosk whose zone opens its shop with the action button), the gun
shop's screen "WeaponStore" (weapon offers for sale, the special weapons and the drone among
them once found) and the power-up shop's screen "PowerUpStore" (one card per power-up with its
description), and the kiosks' animations.

Run from the project root: python3 tools/templates/make_shops.py
"""
from templatefiles import json_writer, output_root

SORTING_ORDER = 52  # over the weapon offers (50), under the message popup (55) and the pause menu


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def text(size, alignment, color="#ffffffff", bold=True, outline=2, low=14):
    t = {"text": "", "fontSize": size, "alignment": alignment, "color": color,
         "raycastTarget": False, "resizeTextForBestFit": True, "resizeTextMinSize": low,
         "resizeTextMaxSize": size}
    if bold:
        t["fontStyle"] = 1
    if outline:
        t["outlineWidth"] = outline
    return t


def image(name, size, pos, sprite, aspect=True):
    return {"name": name,
            "components": {"RectTransform": rect(size, pos),
                           "Image": {"sprite": f"sprite:{sprite}", "preserveAspect": aspect,
                                     "raycastTarget": False}}}


def backdrop(sprite):
    return {"name": "Bg", "components": {"RectTransform": stretch(),
                                         "Image": {"sprite": f"sprite:{sprite}",
                                                   "raycastTarget": False}}}


def lit(sprite):
    """The picked card's rim, shown by the shelf over the card."""
    return {"name": "Selected", "active": False,
            "components": {"RectTransform": stretch(),
                           "Image": {"sprite": f"sprite:{sprite}", "raycastTarget": False}}}


def buy(pos, target, op):
    """The price plate that buys: a coin and the price the card writes into it."""
    return {"name": "Buy",
            "components": {"RectTransform": rect((250, 72), pos),
                           "Image": {"sprite": "sprite:shop_buy"},
                           "Button": {"onClick": [{"target": target, "op": op}]}},
            "children": [
                image("Coin", (50, 50), (-70, 0), "hud_coin"),
                {"name": "Price", "components": {"RectTransform": rect((140, 60), (30, 0)),
                                                 "Text": text(40, 3, "#ffffd36b")}},
            ]}


def badge():
    """A special weapon's or the drone's companion: the star in the card's corner."""
    return image("Badge", (60, 60), (128, 103), "shop_badge_special")


def stat(name, y, flag, fill):
    """One stat row of a weapon card: its word beside a thin bar whose fill the offer sets."""
    return {"name": name,
            "components": {"RectTransform": rect((290, 26), (0, y))},
            "children": [
                {"name": "Label", "components": {"RectTransform": rect((112, 26), (-89, 0)),
                                                 "Text": text(19, 3, low=11),
                                                 "TraduzioneGunShop": {flag: True}}},
                {"name": "Bar", "components": {"RectTransform": rect((172, 18), (58, 0)),
                                               "Image": {"sprite": "sprite:hud_bar_frame",
                                                         "raycastTarget": False}},
                 "children": [{"name": "Fill",
                               "components": {"RectTransform": stretch(2),
                                              "Image": {"sprite": f"sprite:{fill}",
                                                        "fillMethod": 0, "fillAmount": 0.5,
                                                        "raycastTarget": False}}}]},
            ]}


def weapon_card(number, price, special):
    name = f"W{number}"
    me = f"@Panel/Grid/{name}"
    children = [
        backdrop("shop_card"),
        image("Weapon", (270, 96), (0, 72), f"weapon_{number}"),
        # The damage bar's word is in Resistenza and the durability bar's in Danno.
        stat("DamageRow", 4, "Resistenza", "hud_bar_fill_red"),
        stat("SpeedRow", -26, "Velocita", "hud_bar_fill_teal"),
        stat("DurabilityRow", -56, "Danno", "hud_bar_fill_shield"),
        buy((0, -100), me, "Acquista"),
        lit("shop_card_lit"),
    ]
    if special:
        children.insert(-1, badge())
    return {"name": name,
            "components": {
                "RectTransform": rect((320, 270)),
                "WeaponRaccogli": {
                    "Shoop": True, "numeroArma": number, "Costo": price, "ShoopOBJ": "@",
                    "PrezzoTxt": f"{me}/Buy/Price", "PointTestoNegativo": "@Panel/NegativePoint",
                    "Render": f"{me}/Weapon", "Danno": f"{me}/DamageRow/Bar/Fill",
                    "Velocita": f"{me}/SpeedRow/Bar/Fill",
                    "Resistenza": f"{me}/DurabilityRow/Bar/Fill"},
            },
            "children": children}


def power_card(name, parent, size, icon, op, price, flag, coins=None, bg="shop_card_wide",
               special=False):
    """A power-up card: its picture, its description and the price plate that buys it."""
    me = f"@Panel/{parent}/{name}"
    w, h = size
    item = {"Costo": price, "ShoopOBJ": "@", "PointTestoNegativo": "@Panel/NegativePoint",
            "PrezzoTxt": f"{me}/Buy/Price"}
    if coins:
        item["CoinSTxt"] = coins
    children = [
        backdrop(bg),
        image("Icon", (h * 0.36, h * 0.36), (0, h / 2 - h * 0.24), icon),
        {"name": "Description",
         "components": {"RectTransform": rect((w - 40, h * 0.3), (0, -h * 0.08)),
                        "Text": text(26 if w > 350 else 22, 4, "#ffd8f4ff", outline=0, low=12),
                        "PowerUpDescrizioneScript": {flag: True}}},
        buy((0, -h / 2 + 48), me, op),
    ]
    if special:
        children.append(badge())
    children.append(lit(f"{bg}_lit"))
    return {"name": name,
            "components": {"RectTransform": rect(size), "PowerUpShoopScript": item},
            "children": children}


def store(name, title_key, entries, columns, step, centre, close_target, extra):
    """A shop screen: a dim that takes every touch, the frame, the title, the coins, the close
    button, the point of the not-enough-coins text and the shelf of entries."""
    parent = "Grid" if name == "WeaponStore" else "Items"
    components = {
        "RectTransform": {},
        "Canvas": {"sortingOrder": SORTING_ORDER},
        "AudioSource": {"clip": "sound:shop_open", "playOnAwake": True, "volume": 0.7,
                        "spatial": False},
        "ShopNavigator": {"Voci": [f"@Panel/{parent}/{e['name']}" for e in entries],
                          "Colonne": columns, "Passo": list(step), "Chiudi": "@Panel/Close"},
    }
    components.update(extra)
    return {
        "name": name,
        "components": components,
        "children": [
            {"name": "Dim", "components": {"RectTransform": stretch(),
                                           "Image": {"color": [0.01, 0.03, 0.05, 0.62]}}},
            {"name": "Panel",
             "components": {"RectTransform": rect((1800, 1040)),
                            "Image": {"sprite": "sprite:shop_panel"}},
             "children": [
                 {"name": "Title",
                  "components": {"RectTransform": rect((1000, 80), (0, 462)),
                                 "Text": text(58, 4, "#ffe8feff", outline=3, low=30),
                                 "TranslatedLabel": {"Key": title_key}}},
                 {"name": "Coins",
                  "components": {"RectTransform": rect((260, 70), (-730, 462))},
                  "children": [
                      image("Coin", (60, 60), (-95, 0), "hud_coin"),
                      {"name": "Count",
                       "components": {"RectTransform": rect((180, 64), (30, 0)),
                                      "Text": text(46, 3, "#ffffd36b", outline=3)}}]},
                 {"name": "Close",
                  "components": {"RectTransform": rect((90, 90), (830, 462)),
                                 "Image": {"sprite": "sprite:button_close"},
                                 "Button": {"onClick": [{"target": close_target,
                                                         "op": "ShopDeactive"}]}}},
                 {"name": "NegativePoint", "components": {"RectTransform": rect((10, 10),
                                                                                (0, 385))}},
                 {"name": parent,
                  "components": {"RectTransform": rect((1700, 860), centre)},
                  "children": entries},
             ]},
        ],
    }


# Weapons always on sale, then the special weapons 15-20 (15-19 once found, 20 for everyone).
ORDINARY = [(3, 150), (6, 200), (9, 250), (10, 300), (12, 350), (14, 400)]
SPECIAL = [(15, 500), (16, 550), (17, 600), (18, 650), (19, 700), (20, 450)]
DRONE_PRICE = 500


def weapon_store():
    cards = [weapon_card(n, p, False) for n, p in ORDINARY]
    cards += [weapon_card(n, p, True) for n, p in SPECIAL]
    cards.append(power_card("Drone", "Grid", (320, 270), "shop_icon_drone", "AcquistaDrone",
                            DRONE_PRICE, "Drone", bg="shop_card", special=True))
    pairs = {f"ArmaSpeciale{i + 1}": [f"@Panel/Grid/W{n}", f"@Panel/Grid/W{n}/Badge"]
             for i, (n, _) in enumerate(SPECIAL)}
    pairs["Drone"] = ["@Panel/Grid/Drone", "@Panel/Grid/Drone/Badge"]
    pairs["Coin"] = "@Panel/Coins/Count"
    doc = store("WeaponStore", "ShopArmi", cards, 5, (335, 282), (0, -60),
                "@Panel/Grid/W3", {"GunShoopPannel": pairs})
    doc["// "] = ("The gun shop: weapon offers sold at full wear; special weapons 15-19 and the "
                  "drone only once found in a level (in an arena always), weapon 20 for "
                  "everyone. Buying one closes the shop; so does the close button.")
    return doc


POWER_UPS = [
    # name, icon, operation, price, description flag
    ("Heart", "hud_heart", "acquistaCuore", 100, "Cuore"),
    ("Drone", "shop_icon_drone", "AcquistaDrone", DRONE_PRICE, "Drone"),
    ("ExtraLife", "hud_heart_plus", "acquistLife", 150, "Extralife"),
    ("Emp", "hud_emp_ready", "AquistaEMP", 150, "EMP"),
    ("Battery", "hud_battery", "droneBattery", 50, "Batteria"),
    ("Shield", "ui_shield", "Scudo", 100, "scudo"),
    ("Recharge", "shop_icon_recharge", "Ricarica", 100, "ModuloRicarica"),
]


def power_up_store():
    cards = [power_card(n, "Items", (400, 330), icon, op, price, flag,
                        coins="@Panel/Coins/Count" if i == 0 else None)
             for i, (n, icon, op, price, flag) in enumerate(POWER_UPS)]
    doc = store("PowerUpStore", "ShopPotenziamenti", cards, 4, (420, 350), (0, -40),
                "@Panel/Items/Heart", {})
    doc["// "] = ("The power-up shop: one card per power-up with its description; a buy the "
                  "power-up cannot take says why and costs nothing. Buying one closes the "
                  "shop; so does the close button.")
    return doc


def terminal(name, sprite, power_up, note):
    shop = {"PowerUP": True} if power_up else {}
    return {
        "// ": note,
        "name": name,
        "components": {
            "CircleCollider2D": {"isTrigger": True, "radius": 1.2, "offset": [0, 0.2]},
            "GunShoop": shop,
            "SpriteRenderer": {"sprite": f"sprite:{sprite}_0", "sortingLayer": "Default"},
            "Animator": {"controller": f"anim:{sprite}"},
        },
        "children": [
            {"name": "Body", "transform": {"position": [0, 0.3, 0]},
             "components": {"BoxCollider2D": {"size": [1.2, 0.5]}}},
            {"name": "Marker", "transform": {"position": [0, 2.25, 0]},
             "components": {"SpriteRenderer": {"sprite": "sprite:pickup_marker_0",
                                               "sortingLayer": "Foreground"},
                            "Animator": {"controller": "anim:pickup_marker"}}},
        ],
    }


def loop_anim(frames, fps):
    return {"parameters": {}, "clips": {"loop": {"frames": frames, "fps": fps, "loop": True}},
            "states": {"Loop": {"clip": "loop"}}, "default": "Loop", "transitions": []}


root = output_root(__doc__)
write = json_writer(root)

write("assets/templates/WeaponStore.json", weapon_store())
write("assets/templates/PowerUpStore.json", power_up_store())
write("assets/templates/shops/GunShopTerminal.json", terminal(
    "GunShopTerminal", "shop_terminal_guns", False,
    "A gun shop kiosk: standing in its zone (1.2 units round its foot), the action button opens "
    "the gun shop \"WeaponStore\". Solid where it stands (1.2 x 0.5 units)."))
write("assets/templates/shops/PowerUpTerminal.json", terminal(
    "PowerUpTerminal", "shop_terminal_powerups", True,
    "A power-up shop kiosk: the same, opening the power-up shop \"PowerUpStore\"."))
write("assets/anims/shop_terminal_guns.json", loop_anim("shop_terminal_guns_0..3", 3))
write("assets/anims/shop_terminal_powerups.json", loop_anim("shop_terminal_powerups_0..3", 3))
