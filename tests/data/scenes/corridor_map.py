#!/usr/bin/env python3
"""A small map for a fight by a wall: a left-right corridor three cells high, whose top row is
the north wall's face, so two rows are walkable. The player stands on the upper one near the
east end; a walker stands seven cells west of him on the lower one and comes for him.

Run from the project root: python3 tests/data/scenes/corridor_map.py [--out FILE]
(default tests/data/scenes/Corridor.tmj).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "Corridor.tmj"))
args = parser.parse_args()

L = Level("Corridor", 22, 8, seed=5)
L.room(2, 2, 19, 4)  # row 2 is the wall's face; rows 3 and 4 are walkable
L.systems((15, 3), 1, "Level2", "Corridor", ((1, 1, 1), (2, 2, 0)))
L.obj("Zombie1L", 8, 4, "Walker")
L.write(args.out)
# The map sits outside assets/scenes: point it at the game's tileset from here.
with open(args.out, encoding="utf-8") as f:
    text = f.read()
with open(args.out, "w", encoding="utf-8") as f:
    f.write(text.replace('"../tilesets/station.tsj"', '"../../../assets/tilesets/station.tsj"'))
print("wrote", args.out)
