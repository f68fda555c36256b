#!/usr/bin/env python3
"""Arena3 with its whole wave at once, for timing the arena at its busiest: the floor of
tools/maps/arena.py's Arena3 with every enemy one wave places standing at the wave's spawn
points from the start (the first horde and the five that kills release, nine each but the first
with eight, and the two delayed ones: 71), the first two hordes of its basic zombie, the rest
drawn from the wave's list as the arena draws them.

Run from the project root: python3 tests/data/scenes/arena_crowd_map.py [--out FILE]
(default tests/data/scenes/Arena3Crowd.tmj). Time it with Arena3's walkthrough:
  build/hullbreach --headless --scene tests/data/scenes/Arena3Crowd.tmj --seed 1 --frames 1800 \\
      --input tests/walkthroughs/Arena3.input --store /tmp/s --bench
"""
import argparse
import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "maps"))
import arena  # noqa: E402

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "Arena3Crowd.tmj"))
args = parser.parse_args()

L = arena.arena3()
waves = next(o for o in L.objects if o["type"] == "Arena/ArenaWaves")
props = {p["name"]: p["value"] for p in waves["properties"]}
spawns = [next(o for o in L.objects if o["id"] == props[f"ArenaScript.SpawnPoint[{i}]"])
          for i in range(6)]
enemies = [props[f"ArenaScript.EnemyPrefabs[{i}]"][len("template:"):] for i in range(4)]
rng = random.Random(3)
# Hordes: 5 basic + 3 (the wave's first), 5 basic + 4, then 5 drawn + 4 for four more, and two
# delayed hordes of 5 drawn + 4.
hordes = [(5, 3, True), (5, 4, True)] + [(5, 4, False)] * 6
for basic, more, first in hordes:
    picks = [enemies[0] if first else rng.choice(enemies) for _ in range(basic)]
    picks += [rng.choice(enemies) for _ in range(more)]
    for t in picks:
        at = rng.choice(spawns)
        L.obj(t, at["x"] / 64 - 0.5 + rng.uniform(-0.3, 0.3), at["y"] / 64 - 0.5 + rng.uniform(-0.3, 0.3))
doc = L.build()
doc["tilesets"][0]["source"] = "../../../assets/tilesets/station.tsj"
with open(args.out, "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote", args.out, sum(1 for o in L.objects if o["type"].startswith("Arena/Zombie")), "enemies")
