#!/usr/bin/env python3
"""Small maps to try the one-time hints and the credits.

Credits.tmj: a last floor in small. The player starts in the south of a hall; a step to the
east lies the zone hint, the weapon fingers wait for the second weapon lying two steps south, and north of the start
stands the escape ship with the end titles (which hide the HUD and the controls while they run).
CreditsMenu.tmj: the main menu's credits alone, shown from the start, to look at them.

Run from the project root: python3 tests/data/scenes/credits_map.py [--out DIR]
(default tests/data/scenes).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level, Ref  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.dirname(__file__))
args = parser.parse_args()


def write(level, name):
    doc = level.build()
    # The maps live under tests/data/scenes: point them at the shipped tileset.
    doc["tilesets"][0]["source"] = "../../../assets/tilesets/station.tsj"
    with open(os.path.join(args.out, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.join(args.out, name))


def by_name(level, name):
    return next(o["id"] for o in level.objects if o["name"] == name)


L = Level("Credits", 24, 20)
L.room(2, 2, 21, 17)
L.systems((6, 14), 10, "Menu", "Credits", ((5, 50, 3), (10, 100, 1)))
L.obj("tutorial/ZoneHint", 10, 14, "ZoneHint", w=2, h=3)
L.obj("tutorial/WeaponFinger", 1, 5, "WeaponFinger", anywhere=True)
# A second weapon two steps south of the start, for the weapon fingers.
L.obj("pickups/FloorWeapon", 6, 16, "SecondWeapon", props={"WeaponTrigger.NumeroArma": 3})
titles = L.obj("story/TitoliDiCoda", 6, 7, "TitoliDiCoda", props={
    "CreditiScript.OggettiDaDisattivare[0]": Ref(by_name(L, "HUD")),
    "CreditiScript.OggettiDaDisattivare[1]": Ref(by_name(L, "Controls"))})
L.obj("story/Ship", 6, 7, "Ship", props={"ShipAnimationEvent.TitoliDiCoda": Ref(titles),
                                        "ShipAnimationEvent.PlayerShip": True})
write(L, "Credits.tmj")

M = Level("CreditsMenu", 12, 8)
M.room(1, 1, 10, 6)
M.obj("GameManager", 1, 1, "GameManager", {"GameManager.Level": 0}, anywhere=True)
M.obj("LevelServices", 1, 2, "LevelServices", anywhere=True)
M.obj("MainCamera", 6, 4, "MainCamera", anywhere=True)
M.obj("menu/Credits", 6, 4, "Credits", {"active": True})
write(M, "CreditsMenu.tmj")
