#!/usr/bin/env python3
"""Writes the player's projectile templates "Bullet/N" and their animation controllers.

Each template number of the weapon table gets its look (shot_N, drawn by tools/ from
assets/sprites/shots.json), its firing sound, its speed and size, and an impact that plays when
it stops. Run from the project root: python3 tools/templates/make_bullets.py
"""
import argparse
import json
import os

FRAMES = {0: 2, 1: 2, 2: 2, 4: 3, 8: 2, 10: 2, 11: 2, 12: 2, 16: 3, 17: 3, 18: 3, 19: 4, 20: 4,
          21: 4, 22: 2, 23: 2, 24: 3, 25: 2, 26: 2, 30: 4, 31: 4, 32: 2, 33: 4, 34: 4, 38: 2,
          39: 2, 40: 4}

# family: (numbers, sound, speed in units/s, collider radius, impact sprite, impact sound)
FAMILIES = [
    ([0], "shot_blaster", 14, 0.10, "impact_small", "impact_small"),
    ([1, 2], "shot_pistol", 16, 0.08, "impact_small", "impact_small"),
    ([4], "shot_shotgun", 13, 0.12, "impact_small", "impact_small"),
    ([8], "shot_shotgun", 15, 0.10, "impact_small", "impact_small"),
    ([10], "shot_smg", 18, 0.06, "impact_small", "impact_small"),
    ([11, 12], "shot_flechette", 20, 0.06, "impact_small", "impact_small"),
    ([16, 17, 18], "shot_ion", 15, 0.10, "impact_electric", "impact_small"),
    ([19, 20, 21], "shot_arc", 12, 0.12, "impact_electric", "impact_small"),
    ([22, 23, 24, 25], "shot_cannon", 11, 0.14, "impact_heavy", "impact_heavy"),
    ([26], "shot_rifle", 22, 0.06, "impact_small", "impact_small"),
    ([30, 31, 32, 33, 34], "shot_plasma", 12, 0.16, "impact_plasma", "impact_small"),
    ([38], "shot_rail", 30, 0.08, "impact_heavy", "impact_heavy"),
    ([39], "shot_laser", 26, 0.07, "impact_small", "impact_small"),
    ([40], "shot_m1", 14, 0.20, "impact_heavy", "impact_heavy"),
]

RANGE = 11.0  # world units a shot flies before it stops by itself

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                    help="the folder to write assets/ under (default: the project root)")
root = parser.parse_args().out
for numbers, sound, speed, radius, impact, impact_sound in FAMILIES:
    for n in numbers:
        flight = round(RANGE / speed, 3)
        template = {
            "// ": f"Player projectile {n}: flies along its rotation, stops at its first solid "
                   "contact or at the end of its flight, plays its impact and goes.",
            "name": "Bullet",
            "tag": "Bullet",
            "layer": 6,
            "components": {
                # A projectile body: its shape is cast along each step's motion, so no speed
                # carries it through a wall or an enemy, and thousands in flight stay cheap.
                "Rigidbody2D": {"bodyType": 0, "projectile": True, "constraints": 4},
                "CircleCollider2D": {"radius": radius},
                "SpriteRenderer": {"sprite": f"sprite:shot_{n}", "sortingLayer": "Effects"},
                "Animator": {"controller": f"anim:shots/{n}"},
                "AudioSource": {"clip": f"sound:{impact_sound}", "volume": 0.35},
                "Bullet2": {"SoundShot": f"sound:{sound}", "Speed": speed,
                            "bulletLifeTime": round(flight + 1.0, 3), "Timer_": flight,
                            "body": "@", "anim": "@", "colid": "@", "Render": "@"},
            },
        }
        path = os.path.join(root, "assets", "templates", "Bullet", f"{n}.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(template, f, indent=2)
            f.write("\n")
        frames = FRAMES[n]
        anim = {
            "parameters": {"dex": "bool"},
            "clips": {
                "fly": {"frames": f"shot_{n}_0..{frames - 1}", "fps": 14, "loop": True},
                "impact": {"frames": f"{impact}_0..5", "fps": 24, "loop": False,
                           "events": [{"time": 0.0, "function": "Play"},
                                      {"time": 0.25, "function": "Destroy"}]},
            },
            "states": {"Fly": {"clip": "fly"}, "Impact": {"clip": "impact"}},
            "default": "Fly",
            "transitions": [{"from": "Fly", "to": "Impact", "when": [["dex", "true"]]}],
        }
        path = os.path.join(root, "assets", "anims", "shots", f"{n}.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(anim, f, indent=2)
            f.write("\n")
print("wrote", sum(len(f[0]) for f in FAMILIES), "projectile templates")
