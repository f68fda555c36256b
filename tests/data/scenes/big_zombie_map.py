#!/usr/bin/env python3
"""A small arena floor for the giant zombie: a closed hall with the player on its east side and
the finale's beam eight cells west of him, which brings the giant in. Standing still, the player
sees it land, roar, come on and stop at the edge of its reach to spit; stepping up to it brings
its fists.

Run from the project root: python3 tests/data/scenes/big_zombie_map.py [--out FILE]
(default tests/data/scenes/BigZombieArena.tmj).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "BigZombieArena.tmj"))
args = parser.parse_args()

L = Level("BigZombieArena", 28, 18, seed=11)
L.room(2, 2, 25, 15)
L.systems((17, 9), 21, "Arena2", "BigZombieArena", ((1, 1, 1), (2, 2, 0)))
L.obj("TeleportBig_Zombie", 9, 9, "Finale")
L.write(args.out)
# The map sits outside assets/scenes: point it at the game's tileset from here.
with open(args.out, encoding="utf-8") as f:
    text = f.read()
with open(args.out, "w", encoding="utf-8") as f:
    f.write(text.replace('"../tilesets/station.tsj"', '"../../../assets/tilesets/station.tsj"'))
print("wrote", args.out)
