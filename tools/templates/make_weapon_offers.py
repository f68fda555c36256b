#!/usr/bin/env python3
"""Writes the weapon pickups: the floor weapons "pickups/FloorWeapon" and "WeaponRandom" (the
dropped one), the weapon offers "pickups/WeaponOffer" (a case on the floor whose panel opens
with the action button), "pickups/WeaponShopStand" (the same, sold for coins) and
"RiconpensaWeaponBaule" (a chest's or locker's weapon, its panel open at once), and the
floating "TestoNegativo" text of a purchase refused for want of coins.

Run from the project root: python3 tools/templates/make_weapon_offers.py
"""
from templatefiles import json_writer, output_root

# The weapon picture's pivot sits on the grip, a fifth of the way in: its middle is this far to
# the right of the object's position (96 px at 64 px a unit).
WEAPON_MIDDLE_X = 0.45


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def text(size, alignment, color="#ffffffff", bold=True, outline=0):
    t = {"text": "", "fontSize": size, "alignment": alignment, "color": color,
         "raycastTarget": False, "resizeTextForBestFit": True, "resizeTextMinSize": 18,
         "resizeTextMaxSize": size}
    if bold:
        t["fontStyle"] = 1
    if outline:
        t["outlineWidth"] = outline
    return t


def glow(x=0.0, y=-0.1):
    return {"name": "Glow", "transform": {"position": [x, y, 0]},
            "components": {"SpriteRenderer": {"sprite": "sprite:weapon_floor_glow_0",
                                              "sortingLayer": "Default", "sortingOrder": -1},
                           "Animator": {"controller": "anim:weapon_floor_glow"}}}


def floor_weapon(name, note, trigger):
    return {
        "// ": note,
        "name": name,
        "components": {
            "CircleCollider2D": {"isTrigger": True, "radius": 0.55,
                                 "offset": [WEAPON_MIDDLE_X, 0]},
            "SpriteRenderer": {"sprite": "sprite:weapon_2", "sortingLayer": "Default"},
            "WeaponTrigger": trigger,
        },
        "children": [glow(WEAPON_MIDDLE_X)],
    }


def label(flag, size=(360, 40), pos=(0, 0), align=3, font=30):
    """A label in the player's language; the gun-shop words are picked by the flag."""
    return {"RectTransform": rect(size, pos),
            "Text": text(font, align, outline=2),
            "TraduzioneGunShop": {flag: True}}


def bar(name, y, flag, fill):
    """One stat row: its word above a bar whose fill the panel sets."""
    return {"name": name,
            "components": {"RectTransform": rect((360, 84), (210, y))},
            "children": [
                {"name": "Label", "components": label(flag, pos=(0, 22))},
                {"name": "Bar",
                 "components": {"RectTransform": rect((360, 40), (0, -20)),
                                "Image": {"sprite": "sprite:hud_bar_frame",
                                          "raycastTarget": False}},
                 "children": [{"name": "Fill",
                               "components": {"RectTransform": stretch(4),
                                              "Image": {"sprite": f"sprite:{fill}",
                                                        "fillMethod": 0, "fillAmount": 0.5,
                                                        "raycastTarget": False}}}]},
            ]}


def button(name, pos, op, children, sprite="button_plain", size=(300, 90)):
    return {"name": name,
            "components": {"RectTransform": rect(size, pos),
                           "Image": {"sprite": f"sprite:{sprite}"},
                           "Button": {"onClick": [{"target": "@", "op": op}]}},
            "children": children}


def word_button(name, pos, op, flag):
    return button(name, pos, op, [{"name": "Label",
                                   "components": label(flag, (260, 70), align=4, font=38)}])


def panel(kind):
    """The offer panel: picture, wear, three bars and the buttons of its kind."""
    P = "@Canvas/Panel"
    children = [
        {"name": "Weapon",
         "components": {"RectTransform": rect((384, 192), (-215, 60)),
                        "Image": {"sprite": "sprite:weapon_2", "preserveAspect": True,
                                  "raycastTarget": False}}},
        {"name": "Wear",
         "components": {"RectTransform": rect((360, 84), (-215, -90))},
         "children": [
             {"name": "Label", "components": label("Usura", pos=(0, 22))},
             {"name": "Bar",
              "components": {"RectTransform": rect((360, 40), (0, -20)),
                             "Image": {"sprite": "sprite:hud_bar_frame", "raycastTarget": False}},
              "children": [{"name": "Fill",
                            "components": {"RectTransform": stretch(4),
                                           "Image": {"sprite": "sprite:hud_bar_fill_gold",
                                                     "fillMethod": 0, "fillAmount": 0.5,
                                                     "raycastTarget": False}}}]},
         ]},
        # The damage bar's word is in Resistenza and the durability bar's in Danno.
        bar("DamageRow", 130, "Resistenza", "hud_bar_fill_red"),
        bar("SpeedRow", 30, "Velocita", "hud_bar_fill_teal"),
        bar("DurabilityRow", -70, "Danno", "hud_bar_fill_shield"),
        {"name": "NegativePoint", "components": {"RectTransform": rect((10, 10), (0, -135))}},
    ]
    if kind == "shop":
        children += [
            button("Buy", (-170, -205), "Acquista", [
                {"name": "Coin", "components": {"RectTransform": rect((56, 56), (-80, 0)),
                                                "Image": {"sprite": "sprite:hud_coin",
                                                          "raycastTarget": False}}},
                {"name": "Price", "components": {"RectTransform": rect((150, 70), (30, 0)),
                                                 "Text": text(44, 3, "#ffffd36b", outline=2)}},
            ]),
            word_button("Leave", (170, -205), "Abbandona", "Abbandona"),
            button("Close", (405, 235), "ShopDeactive", [], "button_close", (84, 84)),
        ]
    else:
        children += [
            {"name": "Title",
             "components": {"RectTransform": rect((700, 64), (0, 222)),
                            "Text": text(40, 4, "#ffd8f4ff", outline=2),
                            "TranslatedLabel": {"Key": "MessaggioArma"}}},
            word_button("Equip", (-170, -205), "Raccogli", "Equipaggia"),
            word_button("Leave", (170, -205), "Abbandona", "Abbandona"),
        ]
    offer = {
        "Pannello": "@Canvas",
        "Render": f"{P}/Weapon",
        "Danno": f"{P}/DamageRow/Bar/Fill",
        "Velocita": f"{P}/SpeedRow/Bar/Fill",
        "Resistenza": f"{P}/DurabilityRow/Bar/Fill",
        "ResistenzaQuantitaObject": f"{P}/Wear",
        "Usura": f"{P}/Wear/Bar/Fill",
        "Anim": P,
        "PointTestoNegativo": f"{P}/NegativePoint",
    }
    if kind == "shop":
        offer.update({"Shoop": True, "Costo": 100, "numeroArma": 9, "ShoopOBJ": "@",
                      "PrezzoTxt": f"{P}/Buy/Price"})
    else:
        offer["ButtonEquip"] = f"{P}/Equip"
    if kind == "chest":
        offer.update({"ArmaDaBaule": True, "ColliderPosition": "@Zone"})
    canvas = {
        "name": "Canvas",
        "active": kind == "chest",
        "components": {
            "RectTransform": {},
            "Canvas": {"sortingOrder": 50},
            "AudioSource": {"clip": "sound:ui_panel_open", "playOnAwake": True, "volume": 0.7,
                            "spatial": False},
        },
        "children": [{
            "name": "Panel",
            "components": {"RectTransform": rect((900, 560)),
                           "Image": {"sprite": "sprite:panel_layout"},
                           "Animator": {"controller": "anim:weapon_offer"}},
            "children": children,
        }],
    }
    return offer, canvas


def zone(open_at_start):
    return {"name": "Zone",
            "components": {"CircleCollider2D": {"isTrigger": True, "radius": 1.2},
                           "ArmaAbbandonata": {"pannello": "@Canvas",
                                               "Attivapannello": not open_at_start}}}


def world_offer(kind, name, note):
    offer, canvas = panel(kind)
    return {
        "// ": note,
        "name": name,
        "components": {"WeaponRaccogli": offer},
        "children": [
            {"name": "Case",
             "components": {"SpriteRenderer": {"sprite": "sprite:weapon_case",
                                               "sortingLayer": "Default"}},
             "children": [glow(0, 0.05)]},
            {"name": "Marker", "transform": {"position": [0, 0.9, 0]},
             "components": {"SpriteRenderer": {"sprite": "sprite:pickup_marker_0",
                                               "sortingLayer": "Foreground"},
                            "Animator": {"controller": "anim:pickup_marker"}}},
            zone(False),
            canvas,
        ],
    }


def chest_offer():
    offer, canvas = panel("chest")
    return {
        "// ": "A chest's or locker's weapon: the panel is open as soon as it is placed, the wear "
               "drawn (30-69 left) shows on its own bar, and the pick-up zone moves onto the "
               "player, so a player who leaves it can step out and back in and press the action "
               "button to see it again.",
        "name": "RiconpensaWeaponBaule",
        "components": {"WeaponRaccogli": offer},
        "children": [zone(True), canvas],
    }


def testo_negativo():
    return {
        "// ": "The floating 'not enough coins' text a refused purchase places under the panel's "
               "point: it pops up, fades and goes by itself.",
        "name": "TestoNegativo",
        "components": {
            "RectTransform": rect((620, 80)),
            "CanvasGroup": {"alpha": 0, "interactable": False, "blocksRaycasts": False},
            "Animator": {"controller": "anim:testo_negativo"},
            "ShoopTestoNegativo": {},
        },
        "children": [{"name": "Text",
                      "components": {"RectTransform": stretch(),
                                     "Text": text(44, 4, "#ffff5a64", outline=3),
                                     "TranslatedLabel": {"Key": "NotEnoughCoins"}}}],
    }


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/pickups/FloorWeapon.json", floor_weapon(
    "FloorWeapon",
    "A weapon lying in the level, taken by walking over it: the map gives "
    "WeaponTrigger.NumeroArma and WeaponTrigger.ResistenzaQuantita (wear left, 0-100); an arena "
    "sets WeaponTrigger.RandomizzaArena for a one-in-twenty chance of each arena-list weapon.",
    {"NumeroArma": 2, "ResistenzaQuantita": 100}))
write("assets/templates/WeaponRandom.json", floor_weapon(
    "WeaponRandom",
    "A dropped weapon: a random weapon 1-12 with 20-59 wear left, gone in a puff after 5 s.",
    {"Randomizza": True, "timer": 5}))
write("assets/templates/pickups/WeaponOffer.json", world_offer(
    "offer", "WeaponOffer",
    "A weapon case on the floor: the action button in its zone opens the offer (a random weapon "
    "2-12, equipped whole for free); leaving it keeps the case for later."))
write("assets/templates/pickups/WeaponShopStand.json", world_offer(
    "shop", "WeaponShopStand",
    "A shop stand: the same case, its weapon (WeaponRaccogli.numeroArma) sold for "
    "WeaponRaccogli.Costo coins at full wear; close removes the stand, leave keeps it. The "
    "arena's waves wait while it stands."))
write("assets/templates/RiconpensaWeaponBaule.json", chest_offer())
write("assets/templates/TestoNegativo.json", testo_negativo())
