#!/usr/bin/env python3
"""A small map to try the shops: one room with the gun shop's and the power-up shop's kiosks
against its north wall, the player a few steps south of the gun shop's, on a purse of 600 coins.

Run from the project root: python3 tests/data/scenes/shops_map.py [--out FILE]
(default tests/data/scenes/Shops.tmj). --arena makes it an arena (every offer on sale).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "Shops.tmj"))
parser.add_argument("--arena", action="store_true")
args = parser.parse_args()

L = Level("Shops", 20, 14)
L.room(2, 2, 17, 11)
L.systems((7, 6), 3, "Level4", "Shops", ((5, 50, 3), (10, 100, 1)))
if args.arena:
    for o in L.objects:
        if o.get("name") == "GameManager":
            o["properties"].append({"name": "GameManager.InArena", "type": "bool", "value": True})
# Both stand on the floor row under the north wall's face; the player walks up to them.
L.obj("shops/GunShopTerminal", 7, 3.4, "GunShop")
L.obj("shops/PowerUpTerminal", 12, 3.4, "PowerUpShop")
# A purse to spend, picked up where the player starts.
L.obj("Coin", 7, 6, "Purse", props={"Coin.QuantitaCoin": 600})

doc = L.build()
doc["tilesets"][0]["source"] = "../../../assets/tilesets/station.tsj"
with open(args.out, "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote", args.out)
