#!/usr/bin/env python3
"""Two small maps for the companion drone, in one open room 24 cells wide and 12 high:
DroneField.tmj holds only the floor's systems, with the player standing in the middle (the
drone tests place what they need), and DroneFight.tmj adds a drone pickup two cells east of the
player and three zombies at the room's east end, for trying the drone by hand.

Run from the project root: python3 tests/data/scenes/drone_map.py [--out DIR]
(default tests/data/scenes).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.dirname(__file__))
args = parser.parse_args()


def room(name, fight):
    L = Level(name, 26, 14, seed=11)
    L.room(1, 1, 24, 12)  # row 1 is the north wall's face
    start = (6, 7) if fight else (12, 7)
    L.systems(start, 1, "Level2", name, ((1, 1, 1), (2, 2, 0)))
    if fight:
        L.obj("pickups/DronePickup", 8, 7, "DronePickup")
        L.obj("Zombie1L", 19, 4, "Zombie1")
        L.obj("Zombie3L", 21, 8, "Zombie2")
        L.obj("Zombie1L", 20, 11, "Zombie3")
    out = os.path.join(args.out, name + ".tmj")
    L.write(out)
    # The maps sit outside assets/scenes: point them at the game's tileset from here.
    with open(out, encoding="utf-8") as f:
        text = f.read()
    with open(out, "w", encoding="utf-8") as f:
        f.write(text.replace('"../tilesets/station.tsj"', '"../../../assets/tilesets/station.tsj"'))
    print("wrote", out)


room("DroneField", False)
room("DroneFight", True)
