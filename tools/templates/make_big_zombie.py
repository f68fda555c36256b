#!/usr/bin/env python3
"""Writes the giant zombie of the first arena: its template "BigZombie", the finale's beam
"TeleportBig_Zombie" that brings it in, and the animation controllers of its upper body
(big_zombie) and legs (big_zombie_legs).

The giant is a heavy body on layer 10 with a path agent, a destination setter (off while it
arrives) and its brain New_BigZomby; its "GFX" child carries the upper body's look, animation,
hit flash and the relay (AnimationDext) whose events hold and release it, spit its heavy shot
from the turning "Muzzle" and play its sounds; "GFX/Legs" walks on its own animator; the melee
zones "GFX/Slam" and "GFX/Sweep" (tagged "HitPlayer") grow for the frames a fist lands. Its
health bar ("Bar", a world canvas) always shows above it. The look comes from
assets/sprites/big_zombie.json, the sounds from assets/sounds/big_zombie.json.

Run from the project root: python3 tools/templates/make_big_zombie.py
"""
from templatefiles import json_writer, output_root

write = json_writer(output_root(__doc__))

KINEMATIC = {"bodyType": 1}
# Seconds of one shooting stop: the spit's clip lasts as long, so the giant is released as the
# stop ends.
SHOT_STOP = 1.5


def strike(zone, start, end):
    """Curves that grow a melee zone from nothing for the frames a fist lands."""
    keys = [[0, 0], [start, 0], [start, 1], [end, 1], [end, 0]]
    return [{"path": zone, "property": "active", "keys": [[0, 1]]},
            {"path": zone, "property": "scale.x", "keys": keys},
            {"path": zone, "property": "scale.y", "keys": keys}]


def shut(zone):
    return [{"path": zone, "property": "scale.x", "keys": [[0, 0]]},
            {"path": zone, "property": "scale.y", "keys": [[0, 0]]}]


def hold(clip_length, events):
    """The giant stands still from the first frame of an attack and walks on at its end. The
    release comes a frame's time before the end: the way out of the state (exit time 1) may
    leave a hair before the clip's last instant, and an event on that instant would be lost."""
    return ([{"time": 0.0, "function": "StopBigZ"}] + events +
            [{"time": round(clip_length - 0.02, 3), "function": "StartBigZ"}])


body_controller = {
    "parameters": {"active": "bool", "run": "bool", "dex": "bool", "attak1": "trigger",
                   "attak2": "trigger", "attak3": "trigger", "hit": "trigger"},
    "clips": {
        # It lands hunched, straightens and roars (the relay's first roar comes 1 s in).
        "arrive": {"frames": ["giant_arrive_0", "giant_arrive_0", "giant_arrive_1",
                              "giant_arrive_2", "giant_arrive_3", "giant_arrive_2",
                              "giant_arrive_3", "giant_arrive_2", "giant_arrive_1"],
                   "fps": 4, "loop": False},
        "idle": {"frames": "giant_idle_0..1", "fps": 2.5, "loop": True},
        "walk": {"frames": "giant_walk_0..5", "fps": 7, "loop": True,
                 "events": [{"time": 0.0, "function": "BigAudoS"},
                            {"time": 0.43, "function": "BigAudoS"}]},
        # The overhead slam: both fists come down in front of it.
        "attack1": {"frames": ["giant_attack1_0", "giant_attack1_1", "giant_attack1_2",
                               "giant_attack1_3", "giant_attack1_4", "giant_attack1_4",
                               "giant_attack1_5"],
                    "fps": 8, "loop": False, "length": 1.0,
                    "events": hold(1.0, [{"time": 0.25, "function": "AudoHit"},
                                         {"time": 0.375, "function": "BigAudoS"}]),
                    "curves": strike("Slam", 0.375, 0.55) + shut("Sweep")},
        # The sweep: the big arm swings back, then through everything in front of it.
        "attack2": {"frames": "giant_attack2_0..5", "fps": 8, "loop": False, "length": 0.9,
                    "events": hold(0.9, [{"time": 0.2, "function": "AudoHit"}]),
                    "curves": strike("Sweep", 0.3, 0.5) + shut("Slam")},
        # The spit: it rears back, its belly swells and the acid glob leaves its mouth.
        "shoot": {"frames": ["giant_shoot_0", "giant_shoot_1", "giant_shoot_1", "giant_shoot_2",
                             "giant_shoot_3", "giant_shoot_4"],
                  "fps": 5, "loop": False, "length": SHOT_STOP,
                  "events": hold(SHOT_STOP, [{"time": 0.6, "function": "ShootBigZ"}]),
                  "curves": shut("Slam") + shut("Sweep")},
        # It falls on its back; the legs are drawn with the fall.
        "death": {"frames": "giant_death_0..5", "fps": 7, "loop": False,
                  "events": [{"time": 0.0, "function": "AudoDex"}],
                  "curves": [{"path": "Legs", "property": "active", "keys": [[0, 0]]}] +
                  shut("Slam") + shut("Sweep")},
    },
    "states": {"Arrive": {"clip": "arrive"}, "Idle": {"clip": "idle"}, "Walk": {"clip": "walk"},
               "Attack1": {"clip": "attack1"}, "Attack2": {"clip": "attack2"},
               "Shoot": {"clip": "shoot"}, "Death": {"clip": "death"}},
    "default": "Arrive",
    "transitions": [
        {"from": "Any", "to": "Death", "when": [["dex", "true"]]},
        {"from": "Arrive", "to": "Idle", "exitTime": 1.0},
    ] + [
        {"from": s, "to": to, "when": [[trigger]]}
        for s in ("Idle", "Walk")
        for trigger, to in (("attak1", "Attack1"), ("attak2", "Attack2"), ("attak3", "Shoot"))
    ] + [
        {"from": s, "to": "Idle", "exitTime": 1.0} for s in ("Attack1", "Attack2", "Shoot")
    ] + [
        {"from": "Idle", "to": "Walk", "when": [["run", "true"]]},
        {"from": "Walk", "to": "Idle", "when": [["run", "false"]]},
    ],
}

legs_controller = {
    "parameters": {"run": "bool"},
    "clips": {"idle": {"frames": ["giant_legs_idle"], "fps": 1, "loop": True},
              "walk": {"frames": "giant_legs_walk_0..5", "fps": 7, "loop": True}},
    "states": {"Idle": {"clip": "idle"}, "Walk": {"clip": "walk"}},
    "default": "Idle",
    "transitions": [{"from": "Idle", "to": "Walk", "when": [["run", "true"]]},
                    {"from": "Walk", "to": "Idle", "when": [["run", "false"]]}],
}


def melee_zone(name, at, radius):
    # Hidden until its first swing shows it for good; between swings it is scaled to nothing.
    return {"name": name, "tag": "HitPlayer", "layer": 10, "active": False,
            "transform": {"position": at}, "components": {
                "Rigidbody2D": KINEMATIC,
                "CircleCollider2D": {"radius": radius, "isTrigger": True}}}


big_zombie = {
    "// ": "The giant zombie: arrives standing, follows the player after 3 s, slams or sweeps "
           "him at close range, stops and spits a heavy acid glob (Bullet/E10) when he keeps "
           "at the edge of its reach; its death counts a zombie and ends the arena.",
    "name": "BigZombie", "layer": 10,
    "components": {
        "Rigidbody2D": {"constraints": 4, "linearDrag": 8, "mass": 40},
        "BoxCollider2D": {"size": [1.5, 0.8], "offset": [0, 0.4]},
        "AIPath": {"maxSpeed": 1.8, "repathRate": 0.5, "canMove": False,
                   "endReachedDistance": 0.8, "slowdownDistance": 1.0},
        "AIDestinationSetter": {"ai": "@", "SeguiPlayer": True},
        "New_BigZomby": {"Nemico": "@", "aiPath": "@", "anim": "@GFX", "Flash": "@GFX",
                         "HelthBar": "@Bar/Fill", "EnemyMark": "@Mark",
                         "GambeAnim": "@GFX/Legs", "DestinationZombi": "@",
                         "Health": 100, "Danno": 1, "DistanzaLook": 30, "DistanzaAttacco": 2.2,
                         "DistanzaShoot": 7, "TempoDiSparo": SHOT_STOP},
    },
    "children": [
        {"name": "Mark", "tag": "Enemy", "layer": 10, "components": {
            "Rigidbody2D": KINEMATIC,
            "CircleCollider2D": {"radius": 0.9, "offset": [0, 1.2], "isTrigger": True}}},
        {"name": "GFX", "components": {
            "SpriteRenderer": {"sprite": "sprite:giant_arrive_0", "sortingLayer": "Default",
                               "sortingOrder": 2},
            "Animator": {"controller": "anim:big_zombie"},
            "SimpleFlash": {"duration": 0.1},
            "AudioSource": {"volume": 0.6},
            "AnimationDext": {"Monster": "@", "SoundStep": "@GFX", "BigScript": "@",
                              "ShootPosBigZ": "@GFX/Muzzle", "AttivaSoundMonster": True,
                              "Sources2": "@GFX/Roar",
                              "Sound": ["sound:big_zombie_step", "sound:big_zombie_death",
                                        "sound:big_zombie_spit", "sound:big_zombie_swing",
                                        "sound:big_zombie_roar"]}},
         "children": [
             {"name": "Legs", "components": {
                 "SpriteRenderer": {"sprite": "sprite:giant_legs_idle", "sortingLayer": "Default",
                                    "sortingOrder": 1},
                 "Animator": {"controller": "anim:big_zombie_legs"},
                 "SimpleFlash": {"duration": 0.1}}},
             # The mouth as it leans into the spit; it turns toward the player all the time.
             {"name": "Muzzle", "transform": {"position": [0.85, 2.0, 0]},
              "components": {"EnemyPointShoot": {"SpeedRotation": 8}}},
             {"name": "Roar", "components": {"AudioSource": {"volume": 0.8}}},
             melee_zone("Slam", [1.35, 0.3, 0], 0.9),
             melee_zone("Sweep", [0.8, 0.5, 0], 1.4),
         ]},
        {"name": "Bar", "transform": {"position": [0, 3.3, 0], "scale": [0.01, 0.01, 1]},
         "components": {"RectTransform": {"sizeDelta": [200, 20]}, "Canvas": {"renderMode": 2},
                        "Image": {"sprite": "sprite:hud_health_bar_frame",
                                  "raycastTarget": False}},
         "children": [{"name": "Fill", "components": {
             "RectTransform": {"sizeDelta": [190, 12]},
             "Image": {"sprite": "sprite:hud_health_bar_fill", "fillMethod": 0,
                       "raycastTarget": False}}}]},
    ],
}

teleport = {
    "// ": "The first arena's finale: a tall beam whose flash places the giant zombie "
           "(BigZombie) where the beam stands; the beam goes at the end of its animation.",
    "name": "TeleportBig_Zombie",
    "transform": {"scale": [2.4, 2.4, 1]},
    "components": {
        "Rigidbody2D": {"bodyType": 1},
        "CircleCollider2D": {"isTrigger": True, "radius": 0.3},
        "SpriteRenderer": {"sprite": "sprite:teleport_flash_0", "sortingLayer": "Effects"},
        "Animator": {"controller": "anim:teleport"},
        "AudioSource": {"clip": "sound:teleport_in", "volume": 0.6, "playOnAwake": True},
        "Teleport": {"MonsterSpown": False, "OggettoDaSpawnare": "template:BigZombie"},
    },
}

for path, doc in (("assets/templates/BigZombie.json", big_zombie),
                  ("assets/templates/TeleportBig_Zombie.json", teleport),
                  ("assets/anims/big_zombie.json", body_controller),
                  ("assets/anims/big_zombie_legs.json", legs_controller)):
    write(path, doc)
    print("wrote", path)
