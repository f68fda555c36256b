#!/usr/bin/env python3
"""A small map to try the camera cuts: walking east from the start, the corridor's zone shows
the special-weapon station in the far corner of the next room; walking south, the corridor's
zone reveals the zombie feeding in the room below.

Run from the project root: python3 tests/data/scenes/camera_map.py [--out FILE]
(default tests/data/scenes/CameraCuts.tmj).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level, Ref  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "CameraCuts.tmj"))
args = parser.parse_args()

L = Level("CameraCuts", 40, 26)
L.room(2, 2, 12, 10)    # A: the start
L.room(13, 5, 20, 7)    # A -> B, left-right: two walkable rows under its wall face
L.room(21, 2, 35, 12)   # B: the station in its far corner
L.room(6, 11, 8, 15)    # A -> C, up-down, three columns wide
L.room(2, 16, 16, 23)   # C: the zombie

L.systems((5, 6), 1, "Level2", "Camera cuts", ((5, 50, 3), (10, 100, 1)))

# The station the corridor's zone announces: special weapon 1 (weapon 15), so the zone is gone
# once the player owns it.
station = L.obj("pickups/SpecialStation15", 33, 11, "Station")
L.obj("camera/ColliderCamera", 17, 6, "StationZone", w=1, h=3,
      props={"ColliderCamera.Object": Ref(station), "ColliderCamera.SpecialArma": 1})
# The feeding zombie stays put until the player walks up to it; the reveal shows it first.
zombie = L.obj("Zombie1L", 14, 21, "FirstZombie", {"Ai_Zombie.ZombieAttivo": False})
L.obj("camera/FollowCameraZombieIntro", 7, 13, "ZombieReveal", w=3, h=1,
      props={"FollowCameraZombieIntro.Zombie": Ref(zombie)})

doc = L.build()
# The map lives under tests/data/scenes: point it at the shipped tileset.
doc["tilesets"][0]["source"] = "../../../assets/tilesets/station.tsj"
with open(args.out, "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote", args.out)
