#!/usr/bin/env python3
"""Writes the story's zones and figures: the monologue zone "story/DialogueZone", the doctor's
zone "story/DoctorZone", the two employees "story/EmployeeWoman" (floor 3) and
"story/EmployeeMan" (floor 7), the secret room's wall "story/SecretWall" with its blast
"ExplosionSA" and the zone inside the room "story/SecretAreaZone", the escape ship
"story/Ship" and the teleport pad "story/TeleportPad", and their animation controllers.

Run from the project root: python3 tools/templates/make_story.py
"""
from templatefiles import json_writer, output_root

TALK_RADIUS = 1.6  # the employee notices the player this close
WALK_SPEED = 2.5  # the employee walking off, world units a second
SHIP_RISE = 4.0  # seconds the take-off takes from the engines' start to the ship gone
SHIP_ENGINES = 1.4  # the engines run this far into the take-off
PAD_RADIUS = 0.6


def zone(name, note, component, size=(2, 2)):
    """An invisible trigger box; a map rectangle sizes it."""
    return {"// ": note, "name": name,
            "components": {"BoxCollider2D": {"isTrigger": True, "size": list(size)}, component: {}}}


def subtitle():
    """The employee's subtitle above his head, drawn like the player's."""
    return {"name": "DialogueText", "transform": {"position": [0, 1.9, 0]},
            "children": [{"name": "Backdrop", "transform": {"scale": [0.01, 0.01, 1]},
                          "components": {
                              "RectTransform": {"sizeDelta": [200, 60], "pivot": [0.5, 0]},
                              "Canvas": {"renderMode": 2, "sortingOrder": 9},
                              "Image": {"color": [0.02, 0.03, 0.06, 0.72],
                                        "raycastTarget": False}}},
                         {"name": "Label", "transform": {"scale": [0.01, 0.01, 1]},
                          "components": {
                              "RectTransform": {"sizeDelta": [760, 220], "pivot": [0.5, 0]},
                              "Canvas": {"renderMode": 2, "sortingOrder": 10},
                              "Text": {"fontSize": 34, "fontStyle": 1, "alignment": 7,
                                       "color": [1, 0.93, 0.72, 1],
                                       "outlineColor": [0.02, 0.03, 0.06, 0.9],
                                       "outlineWidth": 3, "raycastTarget": False},
                              # The player's subtitle size and background.
                              "SubtitleStyle": {"Sfondo": "@DialogueText/Backdrop"}}}]}


def employee(name, kind, woman):
    who = "the frightened lab technician hiding on floor 3" if woman else \
        "the gardener hiding on floor 7"
    return {
        "// ": f"The employee: {who}. The player reaching him starts their talk (the camera on "
               "them, the player held, the talk's music); at its end he walks off to the map "
               "object named by AIDestinationSetter.target and is gone 7 s later.",
        "name": name,
        "components": {
            "Rigidbody2D": {"bodyType": 1},
            "CircleCollider2D": {"isTrigger": True, "radius": TALK_RADIUS, "offset": [0, 0.4]},
            "SpriteRenderer": {"sprite": f"sprite:employee_{kind}_idle_0", "sortingLayer": "Player"},
            "Animator": {"controller": f"anim:employee_{kind}"},
            "AudioSource": {"clip": "sound:employee_talk", "volume": 0.8},
            "AIPath": {"canMove": False, "maxSpeed": WALK_SPEED},
            "AIDestinationSetter": {},
            "Dipendente_Script": {"AnimDip": "@", "Path": "@", "PointCam": "@PointCam",
                                  "SoundTrack": "@Music", "Dialogue": "@DialogueText/Label",
                                  "Donna1": woman, "Uomo": not woman},
        },
        "children": [
            # The camera looks a little above his feet during the talk.
            {"name": "PointCam", "transform": {"position": [0, 0.6, 0]}},
            # A little over the floor's own music (0.35 of a louder track), which plays on.
            {"name": "Music", "components": {"AudioSource": {
                "clip": "sound:music_talk", "loop": True, "bus": 1, "volume": 0.5,
                "spatial": False}}},
            subtitle(),
        ],
    }


def employee_anim(kind):
    return {
        "parameters": {"walk": "bool"},
        "clips": {"idle": {"frames": f"employee_{kind}_idle_0..3", "fps": 8, "loop": True},
                  "walk": {"frames": f"employee_{kind}_walk_0..5", "fps": 12, "loop": True}},
        "states": {"Idle": {"clip": "idle"}, "Walk": {"clip": "walk"}},
        "default": "Idle",
        "transitions": [{"from": "Idle", "to": "Walk", "when": [["walk", "true"]]},
                        {"from": "Walk", "to": "Idle", "when": [["walk", "false"]]}],
    }


def secret_wall():
    return {
        "// ": "A cracked wall, 1 x 2 units, closing off a secret room: shots wear it down "
               "(SecretAreaScript.Health 500, each shot the weapon's damage plus "
               "SecretAreaScript.Danno); it blows up and shows the room the map names with "
               "SecretAreaScript.SecretAreaOBJ.",
        "name": "SecretWall",
        "components": {
            "SpriteRenderer": {"sprite": "sprite:secret_wall", "sortingLayer": "Default"},
            "BoxCollider2D": {"size": [1, 2]},
            "SecretAreaScript": {},
        },
    }


def explosion_sa():
    return {
        "// ": "The secret wall's blast: fire and smoke only; the sound manager plays the bang "
               "as the room opens.",
        "name": "ExplosionSA",
        "transform": {"scale": [1.6, 1.6, 1]},
        "components": {
            "SpriteRenderer": {"sprite": "sprite:explosion_0", "sortingLayer": "Effects"},
            "Animator": {"controller": "anim:explosion_sa"},
            "DestroyDaAnimazione": {},
        },
    }


def explosion_sa_anim():
    return {"parameters": {},
            "clips": {"blast": {"frames": "explosion_0..7", "fps": 12, "loop": False,
                                "events": [{"time": 0.7, "function": "Dext"}]}},
            "states": {"Blast": {"clip": "blast"}}, "default": "Blast", "transitions": []}


def ship():
    hull = "Hull"
    return {
        "// ": "The escape ship, 3.5 units wide: the player walking into its boarding zone goes "
               "aboard, the HUD goes and it takes off (the animation calls Accensione, Engines "
               "and Dex). ShipAnimationEvent.TitoliDiCoda names the end titles, where the floor "
               "has them.",
        "name": "Ship",
        "tag": "ship",
        "components": {
            "BoxCollider2D": {"isTrigger": True, "size": [2.4, 1.2], "offset": [0, -0.4]},
            "Animator": {"controller": "anim:ship"},
            "ShipAnimationEvent": {"SoundEngineAcceso": "@EngineStart", "Engine": "@EngineRun"},
        },
        "children": [
            {"name": "Shadow", "transform": {"position": [0, -0.55, 0]}, "components": {
                "SpriteRenderer": {"sprite": "sprite:ship_shadow", "sortingLayer": "Floor",
                                   "sortingOrder": 2}}},
            {"name": hull, "components": {
                "SpriteRenderer": {"sprite": "sprite:escape_ship", "sortingLayer": "Player",
                                   "sortingOrder": 5}},
             "children": [{"name": "Flame", "active": False,
                           "transform": {"position": [0, -0.33, 0]},
                           "components": {
                               "SpriteRenderer": {"sprite": "sprite:ship_flame_0",
                                                  "sortingLayer": "Player", "sortingOrder": 4},
                               "Animator": {"controller": "anim:ship_flame"}}}]},
            {"name": "EngineStart", "components": {"AudioSource": {
                "clip": "sound:ship_engine_start", "volume": 0.9, "spatial": False}}},
            {"name": "EngineRun", "components": {"AudioSource": {
                "clip": "sound:ship_engine_loop", "volume": 0.7, "loop": True, "spatial": False}}},
        ],
    }


def ship_anim():
    t0, t1 = SHIP_ENGINES, SHIP_ENGINES + SHIP_RISE
    shake = [[t, 0.04 * (1 if i % 2 else -1)] for i, t in
             enumerate([x * 0.1 for x in range(0, int(t0 * 10) + 1)])]
    return {
        "parameters": {"start": "bool"},
        "clips": {
            "parked": {"loop": False, "curves": [
                {"path": "Hull", "property": "position.y", "keys": [[0, 0]]},
                {"path": "Hull", "property": "scale.x", "keys": [[0, 1]]},
                {"path": "Hull", "property": "scale.y", "keys": [[0, 1]]},
                {"path": "Shadow", "property": "color.a", "keys": [[0, 1]]}]},
            # The engines catch and shake the hull, then it climbs away and shrinks as it goes.
            "takeoff": {"loop": False, "length": t1 + 0.5, "curves": [
                {"path": "Hull", "property": "position.x", "keys": shake + [[t0 + 0.1, 0]]},
                {"path": "Hull", "property": "position.y",
                 "keys": [[0, 0], [t0, 0], [t0 + 1.0, 0.8], [t1, 14]]},
                {"path": "Hull", "property": "scale.x", "keys": [[0, 1], [t0, 1], [t1, 0.45]]},
                {"path": "Hull", "property": "scale.y", "keys": [[0, 1], [t0, 1], [t1, 0.45]]},
                {"path": "Hull/Flame", "property": "active",
                 "keys": [[0, 0], [t0, 0], [t0, 1], [t1, 1], [t1, 0]]},
                {"path": "Hull", "property": "color.a", "keys": [[0, 1], [t1 - 0.6, 1], [t1, 0]]},
                # The shadow stays on the floor and thins out as the ship climbs.
                {"path": "Shadow", "property": "color.a", "keys": [[0, 1], [t0, 1], [t0 + 2.0, 0]]}],
                "events": [{"time": 0.0, "function": "Accensione"},
                           {"time": t0, "function": "Engines"},
                           {"time": t1, "function": "Dex"}]},
            "gone": {"loop": False, "curves": [
                {"path": "Hull", "property": "position.y", "keys": [[0, 14]]},
                {"path": "Shadow", "property": "color.a", "keys": [[0, 0]]},
                {"path": "Hull", "property": "color.a", "keys": [[0, 0]]}]},
        },
        "states": {"Parked": {"clip": "parked"}, "TakeOff": {"clip": "takeoff"},
                   "Gone": {"clip": "gone"}},
        "default": "Parked",
        "transitions": [{"from": "Parked", "to": "TakeOff", "when": [["start", "true"]]},
                        {"from": "TakeOff", "to": "Gone", "exitTime": 1}],
    }


def teleport_pad():
    return {
        "// ": "A teleport pad: the player stepping on it is beamed to the map object named by "
               "TeleportPlayer.TeleportPoint (put that point away from any pad).",
        "name": "TeleportPad",
        "components": {
            "SpriteRenderer": {"sprite": "sprite:teleport_pad_0", "sortingLayer": "Floor"},
            "Animator": {"controller": "anim:teleport_pad"},
            "CircleCollider2D": {"isTrigger": True, "radius": PAD_RADIUS},
            "TeleportPlayer": {},
        },
    }


def loop_anim(frames, fps):
    return {"parameters": {}, "clips": {"loop": {"frames": frames, "fps": fps, "loop": True}},
            "states": {"Loop": {"clip": "loop"}}, "default": "Loop", "transitions": []}


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/story/DialogueZone.json", zone(
    "DialogueZone", "A zone where the player thinks aloud once: Dialogo_Collider.Equipaggiati "
    "(equipping himself) or Dialogo_Collider.Serra (the greenhouse). A map rectangle sizes it.",
    "Dialogo_Collider"))
write("assets/templates/story/DoctorZone.json", zone(
    "DoctorZone", "A zone that calls the doctor over, once: one of "
    "ColliderDialogo_AltriSoggetti.DocDialogo1, DocDialogoLevel5, DocDialogoLevel8 or "
    "DocDialogoLevel9; SpawnEnemy and ScreemSound name objects it shows. A map rectangle sizes it.",
    "ColliderDialogo_AltriSoggetti"))
write("assets/templates/story/SecretAreaZone.json", zone(
    "SecretAreaZone", "The zone inside a secret room: \"SECRET AREA\", 500 points and the room "
    "counted, once. A map rectangle sizes it.", "SecretAreaMessage"))
write("assets/templates/story/EmployeeWoman.json", employee("EmployeeWoman", "woman", True))
write("assets/templates/story/EmployeeMan.json", employee("EmployeeMan", "man", False))
write("assets/templates/story/SecretWall.json", secret_wall())
write("assets/templates/ExplosionSA.json", explosion_sa())
write("assets/templates/story/Ship.json", ship())
write("assets/templates/story/TeleportPad.json", teleport_pad())
write("assets/anims/employee_woman.json", employee_anim("woman"))
write("assets/anims/employee_man.json", employee_anim("man"))
write("assets/anims/explosion_sa.json", explosion_sa_anim())
write("assets/anims/ship.json", ship_anim())
write("assets/anims/ship_flame.json", loop_anim("ship_flame_0..3", 16))
write("assets/anims/teleport_pad.json", loop_anim("teleport_pad_0..5", 8))
