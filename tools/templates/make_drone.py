#!/usr/bin/env python3
"""Writes the companion drone: the template "Drone", its projectile "Bullet/Drone/1" (also the
allies' projectile family), the drone pickup "pickups/DronePickup" and their animation
controllers.

The drone flies after the "PointDrone" point the player carries, on the path agent (no body of
its own: nothing pushes it and shots pass through it), shoots the closest enemy within 6 units
and drains the HUD's battery bar by Resistenza a shot. Its look faces left: unmirrored it looks
left, as DroneScript turns it.

Run from the project root: python3 tools/templates/make_drone.py
"""
from templatefiles import json_writer, output_root

write_file = json_writer(output_root(__doc__))


def write(path, data):
    write_file(path, data)
    print("wrote", path)


SHOT_SPEED = 12.0     # world units a second
SHOT_RANGE = 7.0      # a shot stops by itself past the lock range (6)
SHOT_EVERY = 0.45     # seconds between two shots
BATTERY_A_SHOT = 0.01  # a full battery lasts a hundred shots
GUN_HEIGHT = 0.42     # the gun's pivot above the drone's shadow, world units
MUZZLE = 0.45         # the muzzle ahead of the gun's pivot

write("assets/templates/Drone.json", {
    "// ": "The companion drone: follows the player's PointDrone on the path agent, shoots the closest enemy in range, drains the HUD's battery a shot; its breakdown ends in soundDex.",
    "name": "Drone",
    "tag": "Drone",
    "components": {
        "SpriteRenderer": {"sprite": "sprite:drone_idle_0", "sortingLayer": "Foreground"},
        "Animator": {"controller": "anim:drone"},
        "AudioSource": {"volume": 0.55},
        # A little quicker than the player (5 units a second), so it keeps up and catches up.
        "AIPath": {"maxSpeed": 6.5, "repathRate": 0.3, "endReachedDistance": 0.35,
                   "slowdownDistance": 1.2},
        "AIDestinationSetter": {"ai": "@"},
        "DroneScript": {
            "Anim": "@",
            "PointWeaponFollow": "@Marker",
            "PointShoot": "@Weapon/Muzzle",
            "Weapon": "@Weapon",
            "ShootTempo": SHOT_EVERY,
            "TipoBullet": 1,
            "Destination": "@",
            "aiPath": "@",
            "Sound": "@",
            "Clip": ["sound:drone_shot", "sound:drone_destroyed"],
            "Resistenza": BATTERY_A_SHOT,
        },
    },
    "children": [
        {"name": "Weapon", "transform": {"position": [0, GUN_HEIGHT, 0], "rotation": 180, "scale": [1, -1, 1]},
         "children": [
             {"name": "Gun", "components": {
                 "SpriteRenderer": {"sprite": "sprite:drone_gun", "sortingLayer": "Foreground",
                                    "sortingOrder": 1}}},
             {"name": "Muzzle", "tag": "DronePointShoot", "transform": {"position": [MUZZLE, 0, 0]},
              "children": [
                  {"name": "Flash", "components": {
                      "SpriteRenderer": {"sprite": "sprite:drone_muzzle_0",
                                         "sortingLayer": "Foreground", "sortingOrder": 2},
                      "Animator": {"controller": "anim:drone_muzzle"}}},
              ]},
         ]},
        {"name": "Marker"},
    ],
})

write("assets/anims/drone.json", {
    "parameters": {"run": "bool", "dex": "bool"},
    "clips": {
        "idle": {"frames": "drone_idle_0..3", "fps": 8, "loop": True},
        "run": {"frames": "drone_run_0..3", "fps": 12, "loop": True},
        # It shudders and sparks for 0.6 s, then blows up; the gun goes with the blast.
        "death": {"frames": "drone_death_0..11", "fps": 10, "loop": False,
                  "curves": [{"path": "Weapon", "property": "active", "keys": [[0, 1], [0.6, 1], [0.6, 0]]}],
                  "events": [{"time": 0.6, "function": "soundDex"}]},
    },
    "states": {"Idle": {"clip": "idle"}, "Run": {"clip": "run"}, "Death": {"clip": "death"}},
    "default": "Idle",
    "transitions": [
        {"from": "Any", "to": "Death", "when": [["dex", "true"]]},
        {"from": "Idle", "to": "Run", "when": [["run", "true"]]},
        {"from": "Run", "to": "Idle", "when": [["run", "false"]]},
    ],
})

write("assets/anims/drone_muzzle.json", {
    "parameters": {"shoot": "trigger"},
    "clips": {
        "off": {"length": 0.1, "loop": True,
                "curves": [{"property": "enabled", "keys": [[0, 0]]}]},
        "flash": {"frames": "drone_muzzle_0..2", "fps": 30, "loop": False,
                  "curves": [{"property": "enabled", "keys": [[0, 1]]}]},
    },
    "states": {"Off": {"clip": "off"}, "Flash": {"clip": "flash"}},
    "default": "Off",
    "transitions": [
        {"from": "Any", "to": "Flash", "when": [["shoot"]]},
        {"from": "Flash", "to": "Off", "exitTime": 1.0},
    ],
})

flight = round(SHOT_RANGE / SHOT_SPEED, 3)
write("assets/templates/Bullet/Drone/1.json", {
    "// ": "The drone's shot (and the allies'): tagged BulletAltri, which enemies take as a hit; flies along its rotation, stops at its first solid contact or at the end of its flight, plays its impact and goes 2 s later.",
    "name": "BulletDrone",
    "tag": "BulletAltri",
    "layer": 6,
    "components": {
        "Rigidbody2D": {"bodyType": 0, "projectile": True, "constraints": 4},
        "CircleCollider2D": {"radius": 0.08},
        "SpriteRenderer": {"sprite": "sprite:drone_shot_0", "sortingLayer": "Effects"},
        "Animator": {"controller": "anim:shots/drone_1"},
        "AudioSource": {"clip": "sound:impact_small", "volume": 0.3},
        "BulletDrone": {"Speed": SHOT_SPEED, "bulletLifeTime": round(flight + 2.5, 3),
                        "Timer_": flight, "body": "@", "anim": "@", "colid": "@", "Render": "@"},
    },
})

write("assets/anims/shots/drone_1.json", {
    "parameters": {"dex": "bool"},
    "clips": {
        "fly": {"frames": "drone_shot_0..1", "fps": 14, "loop": True},
        # The impact fades out; the shot itself goes 2 s after its Destroy.
        "impact": {"frames": "impact_electric_0..5", "fps": 24, "loop": False,
                   "curves": [{"property": "color.a", "keys": [[0, 1], [0.2, 1], [0.25, 0]]}],
                   "events": [{"time": 0.0, "function": "Play"},
                              {"time": 0.25, "function": "Destroy"}]},
    },
    "states": {"Fly": {"clip": "fly"}, "Impact": {"clip": "impact"}},
    "default": "Fly",
    "transitions": [{"from": "Fly", "to": "Impact", "when": [["dex", "true"]]}],
})

write("assets/templates/pickups/DronePickup.json", {
    "// ": "A drone on its charging pad, found in a level: taken when the player walks over it without a drone of his own (RaccogliDrone); it stays while he has one.",
    "name": "DronePickup",
    "layer": 7,
    "components": {
        "CircleCollider2D": {"isTrigger": True, "radius": 0.45},
        "SpriteRenderer": {"sprite": "sprite:drone_pickup_0", "sortingLayer": "Default"},
        "Animator": {"controller": "anim:drone_pickup"},
        "RaccogliDrone": {},
    },
})

write("assets/anims/drone_pickup.json", {
    "parameters": {},
    "clips": {"loop": {"frames": "drone_pickup_0..3", "fps": 6, "loop": True}},
    "states": {"Loop": {"clip": "loop"}},
    "default": "Loop",
    "transitions": [],
})
