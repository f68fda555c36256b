#!/usr/bin/env python3
"""Writes the enemy shot templates and their animation controllers.

Aimed shots ("EnemyBullet", "EnemyBulletL") fly with EnemyBulletScript toward the spot where the
player stood when they were fired; their aim point is a child, so they fly on straight through
it. The others fly straight along their rotation with Bullet2: the six random turret and camera
shots "Bullet/E1".."E6", the giant zombie's "Bullet/E10", the plant and final boss's spores
"Bullet/PL1".."PL3" and the bosses' rocket "Bullet/RazzoFBoss" (the enemy rocket's look). Every
shot is solid on layer 7 (never meets player projectiles, layer 6) and tagged "EnemyBullet", the
rocket "EnemyRazzo" on the rocket layer 12. Looks come from assets/sprites/enemy_shots.json.
Run from the project root: python3 tools/templates/make_enemy_shots.py
"""
import argparse
import json
import os

LAYER = 7
RANGE = 12.0  # world units a straight shot flies before it stops by itself

# name: (sprite, frames, speed, radius, impact sprite, firing sound, boss)
STRAIGHT = {
    "E1": ("eshot_e1", 2, 7, 0.10, "impact_plasma", "enemy_shot", False),
    "E2": ("eshot_e2", 2, 8, 0.10, "impact_plasma", "enemy_shot", False),
    "E3": ("eshot_e3", 2, 9, 0.09, "impact_plasma", "enemy_shot", False),
    "E4": ("eshot_e4", 2, 10, 0.08, "impact_small", "enemy_shot", False),
    "E5": ("eshot_e5", 2, 11, 0.08, "impact_small", "enemy_shot", False),
    "E6": ("eshot_e6", 2, 6, 0.12, "impact_plasma", "enemy_shot", False),
    "E10": ("eshot_e10", 3, 5, 0.25, "impact_heavy", "enemy_shot_heavy", False),
    "PL1": ("eshot_pl1", 4, 6, 0.12, "impact_electric", "enemy_shot_heavy", True),
    "PL2": ("eshot_pl2", 4, 7, 0.10, "impact_electric", "enemy_shot_heavy", True),
    "PL3": ("eshot_pl3", 4, 5, 0.14, "impact_electric", "enemy_shot_heavy", True),
}

# name: (sprite, speed, radius, impact sprite)
AIMED = {
    "EnemyBullet": ("enemy_bullet", 6, 0.12, "impact_plasma"),
    "EnemyBulletL": ("enemy_bullet_l", 8, 0.10, "impact_electric"),
}

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                    help="the folder to write assets/ under (default: the project root)")
root = parser.parse_args().out


def write(path, data):
    path = os.path.join(root, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def controller(fly, impact, events):
    return {
        "parameters": {"dex": "bool"},
        "clips": {
            "fly": {"frames": fly, "fps": 12, "loop": True},
            "impact": {"frames": f"{impact}_0..5", "fps": 24, "loop": False, "events": events},
        },
        "states": {"Fly": {"clip": "fly"}, "Impact": {"clip": "impact"}},
        "default": "Fly",
        "transitions": [{"from": "Fly", "to": "Impact", "when": [["dex", "true"]]}],
    }


def body():
    return {"bodyType": 0, "mass": 0.05, "isBullet": True, "constraints": 4}


for name, (sprite, frames, speed, radius, impact, sound, boss) in STRAIGHT.items():
    flight = round(RANGE / speed, 3)
    write(f"assets/templates/Bullet/{name}.json", {
        "// ": f"Enemy shot {name}: flies along its rotation, stops at its first solid contact or "
               "at the end of its flight, plays its impact and goes.",
        "name": f"EnemyShot{name}",
        "tag": "EnemyBullet",
        "layer": LAYER,
        "components": {
            "Rigidbody2D": body(),
            "CircleCollider2D": {"radius": radius},
            "SpriteRenderer": {"sprite": f"sprite:{sprite}_0", "sortingLayer": "Effects"},
            "Animator": {"controller": f"anim:enemy_shots/{name}"},
            "AudioSource": {"clip": "sound:impact_small", "volume": 0.3},
            "Bullet2": {"SoundShot": f"sound:{sound}", "ProiettileNemico": True, "BulletBoss": boss,
                        "Speed": speed, "bulletLifeTime": round(flight + 1.0, 3), "Timer_": flight,
                        "body": "@", "anim": "@", "colid": "@", "Render": "@"},
        },
    })
    write(f"assets/anims/enemy_shots/{name}.json", controller(
        f"{sprite}_0..{frames - 1}", impact,
        [{"time": 0.0, "function": "Play"}, {"time": 0.25, "function": "Destroy"}]))

for name, (sprite, speed, radius, impact) in AIMED.items():
    write(f"assets/templates/{name}.json", {
        "// ": "Aimed enemy shot: flies toward where the player stood when it was fired and on "
               "through that spot; stops at any solid contact, goes in a BulletCamera zone and "
               "after 3 s at the latest.",
        "name": name,
        "tag": "EnemyBullet",
        "layer": LAYER,
        "components": {
            "Rigidbody2D": body(),
            "CircleCollider2D": {"radius": radius},
            "SpriteRenderer": {"sprite": f"sprite:{sprite}_0", "sortingLayer": "Effects"},
            "Animator": {"controller": f"anim:enemy_shots/{name}"},
            "AudioSource": {"clip": "sound:impact_small", "volume": 0.3},
            "EnemyBulletScript": {"Speed": speed, "body": "@", "anim": "@", "colid": "@",
                                  "Render": "@", "Target": "@Aim"},
        },
        "children": [{"name": "Aim"}],
    })
    write(f"assets/anims/enemy_shots/{name}.json", controller(
        f"{sprite}_0..1", impact,
        [{"time": 0.0, "function": "Play"}, {"time": 0.25, "function": "Destroy"}]))

write("assets/templates/Bullet/RazzoFBoss.json", {
    "// ": "A boss's rocket: the enemy rocket's look and blast, fired as a boss shot.",
    "name": "RazzoFBoss",
    "tag": "EnemyRazzo",
    "layer": 12,
    "components": {
        "Rigidbody2D": {"bodyType": 0, "mass": 0.1, "isBullet": True, "constraints": 4},
        "BoxCollider2D": {"size": [0.5, 0.18]},
        "SpriteRenderer": {"sprite": "sprite:rocket_0", "sortingLayer": "Effects"},
        "Animator": {"controller": "anim:rocket"},
        "AudioSource": {"clip": "sound:rocket_explode", "volume": 0.8},
        "Bullet2": {"SoundShot": "sound:rocket_launch", "ProiettileNemico": True,
                    "RazzoNemico": True, "BulletBoss": True, "Speed": 7, "bulletLifeTime": 6,
                    "Timer_": 2.5, "body": "@", "anim": "@", "colid": "@", "Render": "@",
                    "AudioS": "@"},
    },
})
print("wrote", len(STRAIGHT) + len(AIMED) + 1, "enemy shot templates")
