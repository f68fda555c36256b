#!/usr/bin/env python3
"""A small map to try the doors and terminals: a room with key card 1, a door it unlocks, a
room with a terminal whose game unlocks the door to the south and a hand terminal for the door
to the east.

Run from the project root: python3 tests/data/scenes/devices_map.py [--start C,R] [--out FILE]
(default tests/data/scenes/Devices.tmj; --start moves the player's start cell).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import DOOR, Level, Ref  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--start", default="5,6")
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "Devices.tmj"))
args = parser.parse_args()
start = tuple(float(v) for v in args.start.split(","))

L = Level("Devices", 40, 28)
L.room(2, 2, 10, 10)    # A: the start, with the key card
L.room(11, 5, 16, 7)    # A -> B, a left-right corridor: two walkable rows under its wall face
L.room(17, 2, 27, 12)   # B: the terminals
L.room(21, 13, 23, 17)  # B -> C, an up-down corridor three columns wide
L.room(18, 18, 27, 24)  # C
L.room(28, 8, 32, 10)   # B -> D
L.room(33, 4, 37, 14)   # D
L.paint(DOOR, 13, 6, 13, 7)
L.paint(DOOR, 30, 9, 30, 10)

L.systems(start, 1, "Level2", "Devices", ((5, 50, 3), (10, 100, 1)))
# Doors sit on the line between the two walkable rows of a left-right corridor (r + 0.5), or
# in the middle cell of an up-down one.
card_door = L.obj("devices/Door", 13, 6.5, "CardDoor",
                  {"Door.ChiusaAChiave": True, "Door.NumeroChiave": 1})
terminal_door = L.obj("devices/DoorH", 22, 15, "TerminalDoor",
                      {"Door.ChiusaAChiave": True, "Door.NumeroChiave": 5})
small_door = L.obj("devices/Door", 30, 9.5, "SmallTerminalDoor",
                   {"Door.ChiusaAChiave": True, "Door.NumeroChiave": 5})
L.obj("pickups/KeyCard1", 9, 6, "Card", {"Inventary_Oggetto.Markatore": Ref(card_door)})
L.obj("devices/Terminal", 22, 4, "Terminal", {"PressGameDoor.Markatore": Ref(terminal_door)})
L.obj("devices/TerminalSmall", 25, 10, "SmallTerminal",
      {"PressGameDoor.Markatore": Ref(small_door)})

doc = L.build()
# The map lives under tests/data/scenes: point it at the shipped tileset.
doc["tilesets"][0]["source"] = "../../../assets/tilesets/station.tsj"
with open(args.out, "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote", args.out)
