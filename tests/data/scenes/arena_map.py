#!/usr/bin/env python3
"""A short arena for the waves' tests: one room, two spawn points, standing training targets as
the enemies (they never move, and the test counts the kills itself), no shop stand and no object
set, a four-second preparation, and the wave counter starting at 0, so two waves come before the
finale. Its number is 2: the finale ends the arena at once.

Run from the project root: python3 tests/data/scenes/arena_map.py [--out FILE]
(default tests/data/scenes/ArenaWaves.tmj).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
from mapgen import Level, Ref  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "ArenaWaves.tmj"))
args = parser.parse_args()

L = Level("ArenaWaves", 24, 16)
L.room(2, 2, 21, 13)
L.systems((4, 8), 0, "", "Test arena", ((0, 0, 0), (0, 0, 0)))
a = L.obj("", 19, 4, "SpawnA")
b = L.obj("", 19, 11, "SpawnB")
L.obj("Arena/ArenaWaves", 12, 8, "ArenaWaves", {
    "ArenaScript.NumeroArena": 2, "ArenaScript.Ondata": 0, "ArenaScript.Shoop": "",
    "ArenaScript.InstanziaOggetti": False, "ArenaScript.TimerPreparazione": 4.0,
    "ArenaScript.temporespaw": 1000.0, "ArenaScript.SpawnPoint[0]": Ref(a),
    "ArenaScript.SpawnPoint[1]": Ref(b), "ArenaScript.EnemyPrefabs[0]": "template:Target"})

doc = L.build()
doc["tilesets"][0]["source"] = "../../../assets/tilesets/station.tsj"
with open(args.out, "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote", args.out)
