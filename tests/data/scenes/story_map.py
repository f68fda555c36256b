#!/usr/bin/env python3
"""A small map to try the story's zones and figures: the frightened technician a few steps east
of the start, who walks off into the south room after the talk; a teleport pad south of the
start that beams the player into the south room; the cracked wall closing the east corridor
with the secret room behind it; the monologue zone in the corridor to the south room, and the
escape ship there.

Run from the project root: python3 tests/data/scenes/story_map.py [--out FILE]
(default tests/data/scenes/StoryZones.tmj). --start C,R puts the player elsewhere, to try one
thing from close by.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level, Ref  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "StoryZones.tmj"))
parser.add_argument("--start", default="5,6", help="the player's start cell, C,R")
args = parser.parse_args()

L = Level("StoryZones", 32, 24)
L.room(2, 2, 16, 10)    # A: the start
L.room(17, 5, 20, 7)    # A -> B, left-right: two walkable rows under its wall face
L.room(21, 2, 28, 10)   # B: the secret room
L.room(7, 11, 9, 12)    # A -> C, up-down, three columns wide
L.room(2, 13, 16, 21)   # C: the ship

L.systems(tuple(float(v) for v in args.start.split(",")), 3, "Level4", "Story zones", ((5, 50, 3), (10, 100, 1)))

exit_point = L.obj("", 4, 19, "EmployeeExit")
L.obj("story/EmployeeWoman", 9, 6, "Technician",
      props={"AIDestinationSetter.target": Ref(exit_point)})

pad_exit = L.obj("", 13, 16, "PadExit")
L.obj("story/TeleportPad", 5, 9, "Pad", props={"TeleportPlayer.TeleportPoint": Ref(pad_exit)})

room = L.obj("story/SecretAreaZone", 24, 6, "SecretRoom", w=3, h=3)
# Ten shots of the first weapon break it here (a floor's wall takes a hundred).
L.obj("story/SecretWall", 18, 6.5, "CrackedWall",
      props={"SecretAreaScript.SecretAreaOBJ": Ref(room), "SecretAreaScript.Danno": 45})
L.obj("pickups/Heart", 26, 4, "RoomHeart")

L.obj("story/DialogueZone", 8, 11.5, "EquipLines", w=3, h=2,
      props={"Dialogo_Collider.Equipaggiati": True})
L.obj("story/Ship", 10, 18, "Ship")

doc = L.build()
# The map lives under tests/data/scenes: point it at the shipped tileset.
doc["tilesets"][0]["source"] = "../../../assets/tilesets/station.tsj"
with open(args.out, "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote", args.out)
