#!/usr/bin/env python3
"""A small map to try chests and lockers: one room with a chest, a locker against the north
wall, a shield locker and a weapon chest.

Run from the project root: python3 tests/data/scenes/chests_map.py [--start C,R] [--out FILE]
(default tests/data/scenes/Chests.tmj; --start moves the player's start cell).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--start", default="6,7")
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "Chests.tmj"))
args = parser.parse_args()
start = tuple(float(v) for v in args.start.split(","))

L = Level("Chests", 24, 14)
L.room(2, 2, 20, 11)
L.systems(start, 1, "Level2", "Chests", ((5, 50, 3), (10, 100, 1)))
# A chest on open floor (a free cell round it), lockers standing on the row under the wall face.
L.obj("pickups/Chest", 8, 7, "Chest")
L.obj("pickups/Locker", 11, 3, "Locker")
L.obj("pickups/Locker", 14, 3, "ShieldLocker", {"Armadietto.Scudo": True})
L.obj("pickups/Chest", 16, 8, "WeaponChest", {"Baule.BauleConArma": True})

doc = L.build()
# The map lives under tests/data/scenes: point it at the shipped tileset.
doc["tilesets"][0]["source"] = "../../../assets/tilesets/station.tsj"
with open(args.out, "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote", args.out)
