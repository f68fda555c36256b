#!/usr/bin/env python3
"""Level3, the laboratory floor (a stand-in): the lift brings the player into the labs' lobby,
where a notice says the floor is still being built and the story goes on here in a later
version. A few walkers and coins keep it a floor to play in meanwhile.

Run from the project root: python3 tools/maps/level3.py (writes assets/scenes/Level3.tmj).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from mapgen import DOOR, LIGHT, Level, output_root  # noqa: E402

L = Level("Level3", 30, 18, seed=23)

L.room(2, 2, 14, 14)    # the lobby, the start
L.room(15, 7, 18, 9)    # a corridor to the labs, closed off further on
L.room(19, 4, 27, 13)   # the first lab

L.paint(LIGHT, 8, 3, 8, 13)
L.paint(DOOR, 15, 7, 15, 9)

for c, r, kind in [(3, 3, "locker"), (4, 3, "locker"), (13, 13, "crate"), (12, 13, "barrel"),
                   (20, 5, "console"), (21, 5, "console"), (26, 12, "debris"), (25, 5, "cables")]:
    L.put(kind, c, r)

L.systems((4, 8), 3, "Level4", "Laboratory", ((4, 10, 3), (6, 20, 1)))

# The notice right by the lift, where the player cannot miss it.
L.obj("story/Sign", 7, 6, "UnderConstruction", {"Label/TranslatedLabel.Key": "PlaceholderFloor"})
# The player arrives by the same hatch he left the floor above by.
for c in (10, 11, 12):
    L.obj("Coin", c, 10)
L.obj("pickups/Heart", 3, 13)
L.obj("Checkpoint", 17, 8)
L.obj("Zombie1L", 23, 6)
L.obj("Zombie1L", 25, 11)

root = output_root(__doc__)
L.write(os.path.join(root, "assets", "scenes", "Level3.tmj"))
print("wrote assets/scenes/Level3.tmj")
